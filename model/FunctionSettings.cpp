/*
 * Decodes the function-setting and PF1 bytes of an image into the captions and entries the
 * settings window shows. kSettings ties each Setting to its byte offset. inRange reads that byte
 * and replaces any value outside the accepted range with the setting's fallback before SettingText
 * formats it. Texts are translated on every call in the "FunctionSettings" context, so they follow
 * the language in use.
 */
#include "model/FunctionSettings.h"

#include <QCoreApplication>

namespace zr515 {

namespace {
using namespace SettingRange;

// Rows follow the order of the Setting enum, because inRange finds a setting's row through the
// enum's integer value.
const SettingInfo kSettings[SettingCount] = {
    {Setting::TimeOutTimer, "timeOutTimer", ImageMap::TimeOutTimer, false},
    {Setting::TotWarning, "totWarning", ImageMap::TotWarning, false},
    {Setting::SquelchLevel, "squelchLevel", ImageMap::SquelchLevel, false},
    {Setting::VoicePrompt, "voicePrompt", ImageMap::VoicePrompt, false},
    {Setting::BatterySave, "batterySave", ImageMap::BatterySave, true},
    {Setting::ScrambleEnable, "scrambleEnable", ImageMap::ScrambleEnable, true},
    {Setting::VoxFunction, "voxFunction", ImageMap::VoxFunction, true},
    {Setting::VoxLevel, "voxLevel", ImageMap::VoxLevel, false},
};

// Returns the byte only when it lies within lowest..highest; for example, a TotWarning byte of 15
// with highest 10 reads as the fallback 0.
int inRange(const RadioImage &image, Setting setting, int lowest, int highest, int fallback)
{
    const int value = image.at(SettingAt(static_cast<int>(setting)).offset);
    return value >= lowest && value <= highest ? value : fallback;
}

// Zero is the setting's off position, so it is shown as a word instead of "0".
QString offOrNumber(int value)
{
    return value == 0 ? QCoreApplication::translate("FunctionSettings", "Off") : QString::number(value);
}
} // namespace

const SettingInfo &SettingAt(int i)
{
    return kSettings[i];
}

QString SettingCaption(Setting setting)
{
    switch (setting) {
    case Setting::TimeOutTimer:
        return QCoreApplication::translate("FunctionSettings", "Time Out Timer(TOT)[s]");
    case Setting::TotWarning:
        return QCoreApplication::translate("FunctionSettings", "TOT Warning Time[s]");
    case Setting::SquelchLevel:
        return QCoreApplication::translate("FunctionSettings", "Squelch Level");
    case Setting::VoicePrompt:
        return QCoreApplication::translate("FunctionSettings", "Voice Prompt");
    case Setting::BatterySave:
        return QCoreApplication::translate("FunctionSettings", "Battry Save");
    case Setting::ScrambleEnable:
        return QCoreApplication::translate("FunctionSettings", "Scramble Enable");
    case Setting::VoxFunction:
        return QCoreApplication::translate("FunctionSettings", "VOX Function");
    case Setting::VoxLevel:
        return QCoreApplication::translate("FunctionSettings", "VOX Level");
    }
    return {};
}

bool SettingChecked(const RadioImage &image, Setting setting)
{
    switch (setting) {
    case Setting::BatterySave:
        // Battery save counts any non-zero byte as on, while scramble and VOX need exactly 1.
        return image.at(ImageMap::BatterySave) != 0; // any non-zero value is on
    case Setting::ScrambleEnable:
        return image.at(ImageMap::ScrambleEnable) == 1;
    case Setting::VoxFunction:
        return image.at(ImageMap::VoxFunction) == 1;
    default:
        // List settings are never ticked.
        return false;
    }
}

QString SettingText(const RadioImage &image, Setting setting)
{
    switch (setting) {
    case Setting::TimeOutTimer:
        // The byte counts 15-second steps: byte 12 shows "180", and byte 0 or 41 falls back to 12
        // and also shows "180".
        return QString::number(inRange(image, setting, 1, TotSteps, TotDefault) * TotStepSeconds);
    case Setting::TotWarning:
        return offOrNumber(inRange(image, setting, 0, TotWarningMax, 0));
    case Setting::SquelchLevel:
        return QString::number(inRange(image, setting, 0, SquelchMax, SquelchDefault));
    case Setting::VoicePrompt: {
        const QStringList entries{QCoreApplication::translate("FunctionSettings", "Off"),
                                  QCoreApplication::translate("FunctionSettings", "Chinese"),
                                  QCoreApplication::translate("FunctionSettings", "English")};
        // inRange keeps the index within 0..VoiceMax, so it always addresses one of the three
        // entries.
        return entries.at(inRange(image, setting, 0, VoiceMax, VoiceDefault));
    }
    case Setting::VoxLevel:
        return offOrNumber(inRange(image, setting, 0, VoxLevelMax, VoxLevelDefault));
    case Setting::BatterySave:
    case Setting::ScrambleEnable:
    case Setting::VoxFunction:
        return SettingChecked(image, setting) ? QCoreApplication::translate("FunctionSettings", "On")
                                              : QCoreApplication::translate("FunctionSettings", "Off");
    }
    return {};
}

QString KeyCaption()
{
    return QCoreApplication::translate("FunctionSettings", "PF1");
}

QStringList KeyEntries()
{
    return {QCoreApplication::translate("FunctionSettings", "None"),
            QCoreApplication::translate("FunctionSettings", "Monitor"),
            QCoreApplication::translate("FunctionSettings", "Scan")};
}

int KeyIndex(const RadioImage &image)
{
    const uint8_t value = image.at(ImageMap::KeyPf1);
    // Any byte other than the monitor and scan values, including the none value 0xFF, shows as the
    // first entry.
    return value == KeyValue::Monitor ? 1 : value == KeyValue::Scan ? 2 : 0;
}

} // namespace zr515
