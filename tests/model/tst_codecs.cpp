/*
 * Unit tests for the model's text and number helpers: key filtering for frequency and tone entry
 * boxes, bit shifting and BCD packing, decimal parsing with scaled rounding, and option lists
 * whose wording follows the installed language. Most checks are data-driven: each *_data method
 * declares columns and adds named rows, and QTest then runs the matching test method once per row,
 * which fetches the columns by name. The language tests switch the language for their checks and
 * switch back to English afterwards, so every later test sees English lists.
 */
#include "model/Codecs.h"
#include "model/Decimal.h"
#include "model/OptionLists.h"
#include "platform/Language.h"

#include <QTest>

using namespace zr515;

class TestCodecs : public QObject
{
    Q_OBJECT

private slots:
    void filterKeyPress_data();
    void filterKeyPress();
    void toneKeyFilter_data();
    void toneKeyFilter();
    void shiftAndBcd();
    void decimalRounding_data();
    void decimalRounding();
    void optionLists_data();
    void optionLists();
    void toneListShape();
};

void TestCodecs::filterKeyPress_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("selected");
    QTest::addColumn<QChar>("key");
    QTest::addColumn<QChar>("expected");

    // A default-constructed QChar is null, and it is the expected result for a swallowed key, so
    // these rows check that FilterKeyPress returns a null character instead of the key.
    const QChar none;
    QTest::newRow("digit") << "14" << false << QChar(u'5') << QChar(u'5');
    QTest::newRow("first point") << "145" << false << QChar(u'.') << QChar(u'.');
    QTest::newRow("second point swallowed") << "145.0" << false << QChar(u'.') << none;
    QTest::newRow("letter swallowed") << "145" << false << QChar(u'a') << none;
    QTest::newRow("minus swallowed") << "" << false << QChar(u'-') << none;
    // "145.0250" has eight characters, so a ninth is accepted; the next row has nine and refuses a
    // tenth, which puts the cap at nine characters.
    QTest::newRow("ninth character") << "145.0250" << false << QChar(u'1') << QChar(u'1');
    QTest::newRow("tenth character swallowed") << "145.02500" << false << QChar(u'1') << none;
    // Backspace and Enter still pass when the box is full, so the user can always delete or
    // confirm.
    QTest::newRow("backspace when full") << "145.02500" << false << QChar(u'\b') << QChar(u'\b');
    QTest::newRow("enter when full") << "145.02500" << false << QChar(u'\r') << QChar(u'\r');
    // With selected true the key replaces the selection instead of adding a character, so the
    // length cap does not apply.
    QTest::newRow("typing over a selection when full") << "145.02500" << true << QChar(u'3')
                                                      << QChar(u'3');
    // Text already longer than the cap is left as it is, because the filter only decides about the
    // key and never shortens the text.
    QTest::newRow("longer than full is not cut") << "145.025000" << false << QChar(u'\b')
                                                 << QChar(u'\b');
}

void TestCodecs::filterKeyPress()
{
    QFETCH(QString, text);
    QFETCH(bool, selected);
    QFETCH(QChar, key);
    QFETCH(QChar, expected);
    QCOMPARE(FilterKeyPress(text, selected, key), expected);
}

void TestCodecs::toneKeyFilter_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QChar>("key");
    QTest::addColumn<int>("maxLength");
    QTest::addColumn<bool>("rejectLower");
    QTest::addColumn<QChar>("expected");

    const QChar none;
    // The same lower-case d comes back as a capital D when rejectLower is false, and it is
    // swallowed when rejectLower is true.
    QTest::newRow("lower d converted") << "" << QChar(u'd') << 5 << false << QChar(u'D');
    QTest::newRow("lower d rejected") << "" << QChar(u'd') << 5 << true << none;
    QTest::newRow("other letter") << "" << QChar(u'X') << 5 << false << none;
    QTest::newRow("inverted") << "D023" << QChar(u'I') << 5 << false << QChar(u'I');
    // A maxLength of 5 refuses digits once five characters are present, while a maxLength of 0
    // means there is no length limit, as the last row shows.
    QTest::newRow("full box drops digits") << "D023N" << QChar(u'1') << 5 << false << none;
    QTest::newRow("full box keeps backspace") << "D023N" << QChar(u'\b') << 5 << false << QChar(u'\b');
    QTest::newRow("no limit") << "D023N" << QChar(u'1') << 0 << false << QChar(u'1');
}

void TestCodecs::toneKeyFilter()
{
    QFETCH(QString, text);
    QFETCH(QChar, key);
    QFETCH(int, maxLength);
    QFETCH(bool, rejectLower);
    QFETCH(QChar, expected);
    // The selection flag is always false here, so every row goes through the length cap.
    QCOMPARE(FilterToneKey(text, false, key, maxLength, rejectLower), expected);
}

void TestCodecs::shiftAndBcd()
{
    // ShiftLeft yields a byte, so shifting 1 by 8 runs past the eight bits and gives 0, while 3
    // shifted by 2 gives 12.
    QCOMPARE(ShiftLeft(1, 7), uint8_t(0x80));
    QCOMPARE(ShiftLeft(0x5A, 0), uint8_t(0x5A));
    QCOMPARE(ShiftLeft(1, 8), uint8_t(0));
    QCOMPARE(ShiftLeft(3, 2), uint8_t(12));
    // BcdEncode puts the tens digit in the high nibble and the units digit in the low nibble, so
    // decimal 45 becomes 0x45.
    QCOMPARE(BcdEncode(7), uint8_t(0x07));
    QCOMPARE(BcdEncode(45), uint8_t(0x45));
    QCOMPARE(BcdEncode(99), uint8_t(0x99));
}

void TestCodecs::decimalRounding_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("scale");
    QTest::addColumn<qint64>("expected");

    // scaled(scale) returns the value times ten to the power of scale as an integer, so 145.025 at
    // scale 5 becomes 14502500.
    QTest::newRow("exact") << "145.025" << 5 << qint64(14502500);
    // 0.29 has no exact binary floating-point form, and the expected 29000 requires the parse to
    // stay decimal.
    QTest::newRow("binary trap") << "0.29" << 5 << qint64(29000);
    // Exact halves round to the even neighbour: 145.025005 scales to 14502500.5 and gives
    // 14502500, while 145.025015 scales to 14502501.5 and gives 14502502.
    QTest::newRow("tie to even down") << "145.025005" << 5 << qint64(14502500);
    QTest::newRow("tie to even up") << "145.025015" << 5 << qint64(14502502);
    QTest::newRow("above tie") << "145.0250051" << 5 << qint64(14502501);
    // At scale 1, 88.25 becomes 882.5 and rounds down to the even 882, while 88.35 becomes 883.5
    // and rounds up to 884.
    QTest::newRow("tenths tie down") << "88.25" << 1 << qint64(882);
    QTest::newRow("tenths tie up") << "88.35" << 1 << qint64(884);
    // A point with no digits on one side still parses: ".5" is 0.5, which gives 5, and "7." is 7,
    // which gives 70.
    QTest::newRow("leading point") << ".5" << 1 << qint64(5);
    QTest::newRow("trailing point") << "7." << 1 << qint64(70);
}

void TestCodecs::decimalRounding()
{
    QFETCH(QString, text);
    QFETCH(int, scale);
    QFETCH(qint64, expected);
    const auto value = Decimal::parse(text);
    // The parse result must test true before it is dereferenced, so an unparsable text fails here
    // instead of crashing.
    QVERIFY(value);
    QCOMPARE(value->scaled(scale), expected);
}

void TestCodecs::optionLists_data()
{
    QTest::addColumn<bool>("english");
    QTest::addColumn<QStringList>("busy");
    QTest::addColumn<QStringList>("spacing");
    QTest::addColumn<QStringList>("addDelete");
    QTest::addColumn<QStringList>("power");
    QTest::addColumn<QString>("toneNone");

    QTest::newRow("English") << true << QStringList{"None", "Carrier", "QT/DQT"}
                             << QStringList{"12.5K(Narrow)", "25K(Wide)"} << QStringList{"Add", "Delete"}
                             << QStringList{"Low", "High"} << "None";
    QTest::newRow("Chinese") << false << QStringList{"关", "载波", "QT/DQT"}
                             << QStringList{"12.5K(窄带)", "25K(宽带)"} << QStringList{"添加", "删除"}
                             << QStringList{"低", "高"} << "无";
}

void TestCodecs::optionLists()
{
    QFETCH(bool, english);
    // True installs English and false installs Chinese, as the rows pair the flag with the lists.
    InstallLanguage(english);
    QTEST(FillBusyLockList(), "busy");
    QTEST(FillSpacingList(), "spacing");
    QTEST(FillAddDeleteList(), "addDelete");
    QTEST(FillPowerList(), "power");
    // The number list is the same in both languages, so it is compared with a fixed list instead
    // of a column.
    QCOMPARE(FillNumberList(), (QStringList{"1", "2", "3", "4", "5", "6", "7", "8"}));
    // The first tone entry is checked by the row's data tag, alongside the toneNone column below.
    QCOMPARE(FillToneList().constFirst(), QTest::currentDataTag() == QByteArray("English")
                                              ? QStringLiteral("None")
                                              : QStringLiteral("无"));
    QTEST(ToneNoneText(), "toneNone");
    // English is restored so that the next row and later tests start from the same language.
    InstallLanguage(true);
}

void TestCodecs::toneListShape()
{
    // The list is built under Chinese, and English is installed again at once so the checks and
    // later tests run in English.
    InstallLanguage(false);
    const QStringList tones = FillToneList();
    InstallLanguage(true);
    // The 283 entries are one "none" entry, 50 CTCSS tones at 1 to 50, 116 normal DCS codes at 51
    // to 166, and the same 116 codes inverted at 167 to 282.
    QCOMPARE(tones.size(), 283);
    QCOMPARE(tones.at(0), QStringLiteral("无"));
    QCOMPARE(tones.at(1), QStringLiteral("67.0"));
    QCOMPARE(tones.at(13), QStringLiteral("100.0"));
    QCOMPARE(tones.at(50), QStringLiteral("254.1"));
    QCOMPARE(tones.at(51), QStringLiteral("D017N"));
    QCOMPARE(tones.at(166), QStringLiteral("D765N"));
    QCOMPARE(tones.at(167), QStringLiteral("D017I"));
    QCOMPARE(tones.at(282), QStringLiteral("D765I"));
    QCOMPARE(FillToneList().mid(1), tones.mid(1));  // only entry 0 is translated
}

QTEST_GUILESS_MAIN(TestCodecs)
#include "tst_codecs.moc"
