#pragma once

#include "model/RadioImage.h"

#include <QString>

namespace zr515 {

// The contents of a data file for people: the band, the 16 channels as the
// grid shows them plus busy lock-out, scramble and scramble type, then the
// function settings and the key setting with their captions.
QString DumpText(const RadioImage &image);

// The same as JSON with English keys and English list entries, whatever
// language is installed.
QString DumpJson(const RadioImage &image);

} // namespace zr515
