#pragma once

namespace zr515 {

// Window geometry is specified in twips; at 96 dpi a pixel is 15 twips.
constexpr int TwipsPerPixel = 15;

constexpr int TwipsToPixels(int twips)
{
    return twips / TwipsPerPixel;
}

} // namespace zr515
