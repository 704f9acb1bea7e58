/*
 * Tests the PDF channel sheet and the settings texts it prints. pdfTextHoldsTheSheet writes the
 * sheet under each language, turns the PDF back into text with pdftotext and searches it for
 * expected fragments, then uses pdffonts to check font embedding.
 * settingsShowAsTheirWindowsShowThem writes one raw byte into the fixture image and looks up the
 * caption in the function and key setting lists. unwritablePathIsReported checks that a failed
 * write reports the file and leaves nothing behind. Each test that switches the language sets it
 * back to English before any check can fail.
 */
#include "ExchangeFixture.h"
#include "exchange/ChannelSheet.h"
#include "exchange/SheetContent.h"
#include "platform/Language.h"

#include <QStandardPaths>
#include <QtTest>

using namespace zr515;

class TestChannelSheet : public QObject
{
    Q_OBJECT

private slots:
    void pdfTextHoldsTheSheet_data();
    void pdfTextHoldsTheSheet();
    void settingsShowAsTheirWindowsShowThem_data();
    void settingsShowAsTheirWindowsShowThem();
    void unwritablePathIsReported();
};

namespace {
// The realistic fixture leaves channels 14 and 16 empty, which the PDF test relies on to see rows
// holding only a number.
RadioImage sheetImage()
{
    RadioImage image = exchangefixture::realisticImage();
    // The trailing comments name what the sheet shows for these bytes, matched by "PF1 Monitor"
    // and "Voice Prompt English" in the English row.
    image.set(ImageMap::KeyPf1, 4);       // Monitor
    image.set(ImageMap::VoicePrompt, 2);  // English
    return image;
}

// Runs a poppler tool on a file and returns its standard output.
QString run(const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.start(program, arguments);
    // On a timeout, crash or nonzero exit, the result is a marker in angle brackets instead of
    // output, so the caller's search fails and its message prints the marker.
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        return QStringLiteral("<%1 failed: %2>").arg(program, process.errorString());
    return QString::fromUtf8(process.readAllStandardOutput());
}

// The page text, each line with its runs of blanks made single.
QStringList pdfLines(const QString &path)
{
    QStringList lines;
    static const QRegularExpression blanks(QStringLiteral("\\s+"));
    // With -layout, each table row of the PDF stays on one text line, so a channel becomes one
    // line of single-blank separated cells.
    for (const QString &line : run(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), path, QStringLiteral("-")})
                                   .split(QLatin1Char('\n')))
        lines.append(line.simplified().replace(blanks, QStringLiteral(" ")));
    return lines;
}
} // namespace

void TestChannelSheet::pdfTextHoldsTheSheet_data()
{
    QTest::addColumn<bool>("english");
    QTest::addColumn<QString>("fileName");
    // A fragment passes if any line contains it, so a row need not match a whole line.
    QTest::addColumn<QStringList>("expected");  // each the whole or part of one line

    // The angle brackets and ampersand in the file name must come through as typed in the header
    // line.
    QTest::newRow("English") << true << "plan <north> & co.rdat"
                             << QStringList{
                                    "ZR515 Channel Sheet",
                                    "File: plan <north> & co.rdat Band: UHF 400-470 MHz Date: 2026-12-01",
                                    "1 438.50000 438.50000 None None High 25K(Wide) Add None Off",
                                    "2 446.00625 446.00625 67.0 67.0 Low 12.5K(Narrow) Delete Carrier 3",
                                    "5 462.56250 467.56250 D754I D754N High 25K(Wide) Add None 1",
                                    "7 441.10000 441.10000 D125I 151.4 High 25K(Wide) Delete Carrier Off",
                                    "13 460.12500 67.0 None High 25K(Wide) Add None Off",
                                    "15 400.00000 470.00000 None None High 25K(Wide) Add QT/DQT 8",
                                    "Time Out Timer(TOT)[s] 180",
                                    "Voice Prompt English",
                                    "Battry Save On",
                                    "PF1 Monitor",
                                };
    // Only captions and words change; frequencies, tones and numbers match the English rows, and
    // the voice prompt byte still reads English, now in Chinese.
    QTest::newRow("Chinese") << false << "plan.rdat"
                             << QStringList{
                                    "ZR515 信道表",
                                    "文件：plan.rdat 频段：UHF 400-470 MHz 日期：2026-12-01",
                                    "1 438.50000 438.50000 无 无 高 25K(宽带) 添加 关 关",
                                    "2 446.00625 446.00625 67.0 67.0 低 12.5K(窄带) 删除 载波 3",
                                    "13 460.12500 67.0 无 高 25K(宽带) 添加 关 关",
                                    "15 400.00000 470.00000 无 无 高 25K(宽带) 添加 QT/DQT 8",
                                    "超时定时器(TOT)[秒] 180",
                                    "提示音 英文",
                                    "省电 开",
                                    "PF1 监听",
                                };
}

void TestChannelSheet::pdfTextHoldsTheSheet()
{
    // The PDF is read with poppler's tools, which a Windows build run under
    // wine cannot start: they are Linux programs.
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
        QSKIP("pdftotext (poppler-utils) is not available to this build");
    QFETCH(bool, english);
    QFETCH(QString, fileName);
    QFETCH(QStringList, expected);
    // The temporary folder and the PDF in it are removed when the test returns.
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("sheet.pdf"));

    // The language must be in place before the write, since the sheet's captions are taken at that
    // moment.
    InstallLanguage(english);
    QString error;
    // The fixed date makes the header line predictable.
    const bool written =
        WriteChannelSheetPdf(sheetImage(), {fileName, BandState(), QDate(2026, 12, 1)}, path, &error);
    // English is restored before QVERIFY2, which returns early on failure and would otherwise
    // leave Chinese installed for the tests after it.
    InstallLanguage(true);
    QVERIFY2(written, qPrintable(error));

    const QStringList lines = pdfLines(path);
    for (const QString &want : expected) {
        const bool found = std::any_of(lines.begin(), lines.end(),
                                       [&want](const QString &line) { return line.contains(want); });
        QVERIFY2(found, qPrintable(QStringLiteral("missing \"%1\" in:\n%2").arg(want, lines.join(QLatin1Char('\n')))));
    }
    // The empty channels show their number alone, all 16 rows are there.
    QVERIFY(lines.contains(QStringLiteral("14")));
    QVERIFY(lines.contains(QStringLiteral("16")));

    // Every font is embedded, the one with Chinese glyphs among them.
    const QStringList fonts = run(QStringLiteral("pdffonts"), {path}).split(QLatin1Char('\n')).mid(2);
    // The font able to draw the Chinese glyphs is found by its family name.
    QVERIFY(std::any_of(fonts.begin(), fonts.end(), [](const QString &line) { return line.contains(QLatin1String("WenQuanYi")); }));
    for (const QString &font : fonts) {
        if (font.trimmed().isEmpty())
            continue;
        // Font names and types can contain blanks, so columns are counted from the right: the
        // object number and generation take two columns, then uni and sub, and the emb column is
        // fifth from the end.
        const QStringList columns = font.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        QVERIFY2(columns.size() > 4 && columns.at(columns.size() - 5) == QLatin1String("yes"), qPrintable(font));
    }
}

void TestChannelSheet::settingsShowAsTheirWindowsShowThem_data()
{
    // offset is a raw image address, value the byte stored there, caption the setting to look up
    // and shown the text expected for it.
    QTest::addColumn<int>("offset");
    QTest::addColumn<int>("value");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("shown");

    // Rows probe range ends and just past them: TOT 40 reads 600, while both 0 and 41 read 180.
    QTest::newRow("TOT 0 shows 180") << ImageMap::TimeOutTimer << 0 << "Time Out Timer(TOT)[s]" << "180";
    QTest::newRow("TOT 40 shows 600") << ImageMap::TimeOutTimer << 40 << "Time Out Timer(TOT)[s]" << "600";
    QTest::newRow("TOT 41 shows 180") << ImageMap::TimeOutTimer << 41 << "Time Out Timer(TOT)[s]" << "180";
    QTest::newRow("warning 10") << ImageMap::TotWarning << 10 << "TOT Warning Time[s]" << "10";
    QTest::newRow("warning 11 shows Off") << ImageMap::TotWarning << 11 << "TOT Warning Time[s]" << "Off";
    QTest::newRow("squelch 10 shows 3") << ImageMap::SquelchLevel << 10 << "Squelch Level" << "3";
    QTest::newRow("voice 0 Off") << ImageMap::VoicePrompt << 0 << "Voice Prompt" << "Off";
    QTest::newRow("voice 3 shows Chinese") << ImageMap::VoicePrompt << 3 << "Voice Prompt" << "Chinese";
    QTest::newRow("VOX 1 On") << ImageMap::VoxFunction << 1 << "VOX Function" << "On";
    QTest::newRow("VOX 2 Off") << ImageMap::VoxFunction << 2 << "VOX Function" << "Off";
    QTest::newRow("VOX level 0 Off") << ImageMap::VoxLevel << 0 << "VOX Level" << "Off";
    QTest::newRow("VOX level 10 shows 3") << ImageMap::VoxLevel << 10 << "VOX Level" << "3";
    // 0xFF reads On for battery save but Off for scramble, so each byte has its own meaning.
    QTest::newRow("battery save 0xFF On") << ImageMap::BatterySave << 0xFF << "Battry Save" << "On";
    QTest::newRow("battery save 0 Off") << ImageMap::BatterySave << 0 << "Battry Save" << "Off";
    QTest::newRow("scramble 0xFF Off") << ImageMap::ScrambleEnable << 0xFF << "Scramble Enable" << "Off";
    QTest::newRow("scramble 1 On") << ImageMap::ScrambleEnable << 1 << "Scramble Enable" << "On";
    QTest::newRow("key 6 Scan") << ImageMap::KeyPf1 << 6 << "PF1" << "Scan";
    QTest::newRow("key 5 None") << ImageMap::KeyPf1 << 5 << "PF1" << "None";
}

void TestChannelSheet::settingsShowAsTheirWindowsShowThem()
{
    QFETCH(int, offset);
    QFETCH(int, value);
    QFETCH(QString, caption);
    QFETCH(QString, shown);
    RadioImage image = exchangefixture::realisticImage();
    image.set(offset, static_cast<uint8_t>(value));
    // The key setting is appended so the PF1 rows are found with the same caption lookup.
    QList<SheetContent::Setting> settings = SheetContent::FunctionSettings(image);
    settings.append(SheetContent::KeySetting(image));
    const auto found = std::find_if(settings.begin(), settings.end(),
                                    [&caption](const SheetContent::Setting &s) { return s.caption == caption; });
    // Checked before the compare, because dereferencing end() would be undefined.
    QVERIFY(found != settings.end());
    QCOMPARE(found->value, shown);
}

void TestChannelSheet::unwritablePathIsReported()
{
    QTemporaryDir folder;
    // The temporary folder exists but the subfolder named in the path does not, so the write
    // cannot create the file.
    const QString path = folder.filePath(QStringLiteral("no such folder/sheet.pdf"));
    QString error;
    QVERIFY(!WriteChannelSheetPdf(sheetImage(), {QStringLiteral("plan.rdat"), BandState(), QDate(2026, 12, 1)},
                                  path, &error));
    // The error names the file, and no partial PDF may be left.
    QVERIFY(error.contains(QLatin1String("sheet.pdf")));
    QVERIFY(!QFile::exists(path));
}

QTEST_MAIN(TestChannelSheet)
#include "tst_channelsheet.moc"
