#pragma once

#include "model/RadioImage.h"

#include <QString>
#include <QStringList>

#include <array>

namespace zr515 {

// The texts of a channel sheet in the current language: the channel table as
// the grid shows it with busy lock-out and scramble added, and the function
// and key settings as their windows show them. Values outside what the
// windows accept show as the value those windows put in their place.
namespace SheetContent {

QStringList ChannelHeaders();

// One row per channel 1..16: number, RX, TX, decode, encode, power, spacing,
// scan, busy lock-out, scramble; an empty channel shows only its number.
std::array<QStringList, ImageMap::ChannelCount> ChannelRows(const RadioImage &image);

struct Setting
{
    QString caption;
    QString value;
};

QList<Setting> FunctionSettings(const RadioImage &image);
Setting KeySetting(const RadioImage &image);

} // namespace SheetContent

} // namespace zr515
