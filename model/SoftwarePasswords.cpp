/*
 * Converts the two six-byte password texts and the checked flag between the software block and
 * AppState, one byte per character. Reading stops at the first 0xFF byte; saving refills the text
 * bytes with 0xFF first, so a shorter text ends in that filler.
 */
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
    // Longer text is cut to six characters, and each character keeps only the low byte of its
    // UTF-16 unit; bytes past the text keep the 0xFF filler.
    const int length = std::min<int>(static_cast<int>(text.size()), SoftwareMap::PasswordSize);
    for (int j = 0; j < length; ++j)
        block[static_cast<std::size_t>(first + j)] = static_cast<uint8_t>(text.at(j).unicode() & 0xFF);
}
} // namespace

void AnalyseSoftwareData(const SoftwareData &software, AppState &state)
{
    state.savedPassword = readText(software, SoftwareMap::Password);
    state.savedNewPassword = readText(software, SoftwareMap::NewPassword);
    state.savedNewPasswordChecked = software[SoftwareMap::NewPasswordFlag] == SoftwareMap::FlagChecked;
}

SoftwareData SaveSoftwareData(const SoftwareData &current, const AppState &state)
{
    SoftwareData software = current;
    // Bytes 0-15 are rewritten; byte 16 keeps what the last file held.
    std::fill(software.begin(), software.begin() + 16, ImageMap::Empty);
    writeText(software, SoftwareMap::Password, state.savedPassword);
    writeText(software, SoftwareMap::NewPassword, state.savedNewPassword);
    // When unchecked, the flag byte stays 0xFF from the fill, so only 0x55 reads back as checked.
    if (state.savedNewPasswordChecked)
        software[SoftwareMap::NewPasswordFlag] = SoftwareMap::FlagChecked;
    return software;
}

} // namespace zr515
