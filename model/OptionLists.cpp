/*
 * Builds the option lists editors fill their choices from, translating each entry when the
 * function runs, so lists built before InstallLanguage keep the old language. The tone list is
 * generated: None, then the CTCSS table, then every DCS code once per polarity.
 */
#include "model/OptionLists.h"

#include <QCoreApplication>

namespace zr515 {

namespace {
// Tenths of a unit, split into whole and tenth for display: 1000 becomes "100.0".
constexpr int kCtcssTenths[CtcssCount] = {
    670,  693,  719,  744,  770,  797,  825,  854,  885,  915,  948,  974,  1000,
    1035, 1072, 1109, 1148, 1188, 1230, 1273, 1318, 1365, 1413, 1462, 1514, 1567,
    1598, 1622, 1655, 1679, 1713, 1738, 1773, 1799, 1835, 1862, 1899, 1928, 1966,
    1995, 2035, 2065, 2107, 2181, 2257, 2291, 2336, 2418, 2503, 2541};

// Octal literals, printed back in base 8 with width 3: 017 becomes "017".
constexpr int kDcsCodes[DcsCount] = {
    017, 023, 025, 026, 031, 032, 036, 043, 047, 050, 051, 053, 054, 055, 065, 071,
    072, 073, 074, 0114, 0115, 0116, 0122, 0125, 0131, 0132, 0134, 0135, 0143, 0145,
    0152, 0155, 0156, 0162, 0165, 0172, 0174, 0205, 0212, 0217, 0223, 0225, 0226, 0243,
    0244, 0245, 0246, 0251, 0252, 0254, 0255, 0261, 0263, 0265, 0266, 0271, 0274, 0305,
    0306, 0311, 0315, 0325, 0331, 0332, 0343, 0345, 0346, 0351, 0356, 0364, 0365, 0371,
    0411, 0412, 0413, 0423, 0425, 0431, 0432, 0445, 0446, 0452, 0454, 0455, 0462, 0464,
    0465, 0466, 0503, 0506, 0516, 0523, 0526, 0532, 0534, 0546, 0565, 0606, 0612, 0624,
    0627, 0631, 0632, 0645, 0654, 0662, 0664, 0703, 0712, 0723, 0731, 0732, 0734, 0743,
    0754, 0765};

} // namespace

QStringList FillBusyLockList()
{
    // The disambiguation text keeps this "None" apart from the tone "None" in the catalogue;
    // "QT/DQT" is never translated.
    return {QCoreApplication::translate("OptionLists", "None", "busy channel lock-out"),
            QCoreApplication::translate("OptionLists", "Carrier"),
            QStringLiteral("QT/DQT")};
}

QStringList FillSpacingList()
{
    return {QCoreApplication::translate("OptionLists", "12.5K(Narrow)"),
            QCoreApplication::translate("OptionLists", "25K(Wide)")};
}

QStringList FillAddDeleteList()
{
    return {QCoreApplication::translate("OptionLists", "Add"),
            QCoreApplication::translate("OptionLists", "Delete")};
}

QStringList FillPowerList()
{
    return {QCoreApplication::translate("OptionLists", "Low"),
            QCoreApplication::translate("OptionLists", "High")};
}

QStringList FillNumberList()
{
    QStringList list;
    for (int i = 1; i <= 8; ++i)
        list << QString::number(i);
    return list;
}

QString ToneNoneText()
{
    return QCoreApplication::translate("OptionLists", "None", "no CTCSS/DCS tone");
}

bool IsToneNoneText(const QString &text)
{
    // Compares with fixed literals rather than ToneNoneText(), so an entry 0 saved under either
    // language still matches.
    return text == QLatin1String("None") || text == QString::fromUtf8("\u65e0");
}

QStringList FillToneList()
{
    QStringList list;
    list.reserve(ToneListSize);
    list << ToneNoneText();
    for (const int tenths : kCtcssTenths)
        list << QStringLiteral("%1.%2").arg(tenths / 10).arg(tenths % 10);
    for (const char polarity : {'N', 'I'})
        for (const int code : kDcsCodes)
            list << QStringLiteral("D%1%2").arg(code, 3, 8, QLatin1Char('0')).arg(QLatin1Char(polarity));
    return list;
}

} // namespace zr515
