#pragma once

#include <QStringList>

namespace zr515 {

// The shared option lists, in the language of the installed translator.
// Editors store and compare list positions, so the order of entries is fixed.
QStringList FillBusyLockList();
QStringList FillSpacingList();
QStringList FillAddDeleteList();
QStringList FillPowerList();
QStringList FillNumberList();  // "1".."8"
QStringList FillToneList();    // 283 entries: None, 50 CTCSS, 116 DCS N, 116 DCS I

// Entry 0 of the tone list in the current language ("None" / its translation).
QString ToneNoneText();
// True for "None" in either language.
bool IsToneNoneText(const QString &text);

constexpr int ToneListSize = 283;
constexpr int CtcssCount = 50;
constexpr int DcsCount = 116;

} // namespace zr515
