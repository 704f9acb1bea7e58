#pragma once

#include "model/RadioImage.h"

#include <QString>
#include <QStringList>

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
