#pragma once

#include "model/RadioImage.h"

#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>

namespace zr515 {

// What the function settings and the PF1 key mean: which byte holds each,
// which values the radio accepts, and the entry the settings window shows.
// A byte outside its accepted range shows as the setting's default.
enum class Setting {
    TimeOutTimer,
    TotWarning,
    SquelchLevel,
    VoicePrompt,
    BatterySave,
    ScrambleEnable,
    VoxFunction,
    VoxLevel,
};

constexpr int SettingCount = 8;

// The values the radio accepts for each list, and what the settings window
// puts in place of a byte outside them.
namespace SettingRange {
constexpr int TotStepSeconds = 15;
constexpr int TotSteps = 40; // 15 s .. 600 s, stored as 1 .. 40
constexpr int TotDefault = 12; // 180 s
constexpr int TotWarningMax = 10;
constexpr int SquelchMax = 9;
constexpr int SquelchDefault = 3;
constexpr int VoiceMax = 2; // off, Chinese, English
constexpr int VoiceDefault = 1; // Chinese
constexpr int VoxLevelMax = 9;
constexpr int VoxLevelDefault = 3;
} // namespace SettingRange

// The PF1 byte of each entry of the key list: none, monitor, scan.
namespace KeyValue {
constexpr uint8_t None = 0xFF;
constexpr uint8_t Monitor = 4;
constexpr uint8_t Scan = 6;
constexpr std::array<uint8_t, 3> ByIndex{None, Monitor, Scan};
} // namespace KeyValue

struct SettingInfo
{
    Setting setting;
    const char *key; // stable English name for machine-readable output
    int offset;
    bool checkBox; // on/off rather than a list
};

// The settings in the order the settings window lists them.
const SettingInfo &SettingAt(int i);

// The caption the settings window gives the setting, in the installed language.
QString SettingCaption(Setting setting);
// The list entry (or "On"/"Off" of a check box) the window shows for the image.
QString SettingText(const RadioImage &image, Setting setting);
// For check boxes: whether the window ticks it.
bool SettingChecked(const RadioImage &image, Setting setting);

// The PF1 key: its caption, entries and the entry the key window shows.
QString KeyCaption();
QStringList KeyEntries();
int KeyIndex(const RadioImage &image);

} // namespace zr515
