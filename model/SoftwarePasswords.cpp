#include "model/SoftwarePasswords.h"

#include <algorithm>

namespace zr515 {

namespace {
QString readText(const SoftwareData &block, int first)
{
    QString text;
    for (int i = first; i < first + SoftwareMap::PasswordSize; ++i) {
        const uint8_t byte = block[static_cast<std::size_t>(i)];
        if (byte == ImageMap::Empty)
            break;
        text.append(QChar::fromLatin1(static_cast<char>(byte)));
    }
    return text;
}

void writeText(SoftwareData &block, int first, const QString &text)
{
    const int length = std::min<int>(static_cast<int>(text.size()), SoftwareMap::PasswordSize);
    for (int j = 0; j < length; ++j)
        block[static_cast<std::size_t>(first + j)] = static_cast<uint8_t>(text.at(j).unicode() & 0xFF);
}
} // namespace

void AnalyseSoftwareData(AppState &state)
{
    state.savedPassword = readText(state.software, SoftwareMap::Password);
    state.savedNewPassword = readText(state.software, SoftwareMap::NewPassword);
    state.savedNewPasswordChecked =
        state.software[SoftwareMap::NewPasswordFlag] == SoftwareMap::FlagChecked;
}

void SaveSoftwareData(AppState &state)
{
    // Bytes 0-15 are rewritten; byte 16 keeps what the last file held.
    std::fill(state.software.begin(), state.software.begin() + 16, ImageMap::Empty);
    writeText(state.software, SoftwareMap::Password, state.savedPassword);
    writeText(state.software, SoftwareMap::NewPassword, state.savedNewPassword);
    if (state.savedNewPasswordChecked)
        state.software[SoftwareMap::NewPasswordFlag] = SoftwareMap::FlagChecked;
}

} // namespace zr515
