/*
 * Checks the model layer without any widgets. It covers the default Document and AppState, and how
 * AnalyseModel reads a band from the family and code bytes of a RadioImage. It also checks how
 * WriteModelSignature stamps those bytes back from an upper frequency, and how AnalyseSoftwareData
 * and SaveSoftwareData turn a SoftwareData block into the saved passwords and back. Each
 * data-driven test pairs a _data table with a body that fetches columns by name, so names and
 * types must match. analyseModel_data and writeSignature_data list the same family/code pairs, so
 * together they show that reading and writing agree.
 */
#include "model/Document.h"
#include "model/ModelSignature.h"
#include "model/SoftwarePasswords.h"

#include <QTest>

using namespace zr515;

class TestModelState : public QObject
{
    Q_OBJECT

private slots:
    void initialState();
    void analyseModel_data();
    void analyseModel();
    void unknownCodeKeepsLimits();
    void writeSignature_data();
    void writeSignature();
    void passwordsDecode();
    void passwordsEncode();
};

// A fresh Document starts on UHF 400-470 with upper limit 470, as an untitled, unmodified file
// whose first image byte is zero; a fresh AppState is not English and has column 0 selected.
void TestModelState::initialState()
{
    const AppState state;
    const Document document;
    QCOMPARE(document.band(), (BandState{QStringLiteral("UHF"), 400, 470, 470}));
    QCOMPARE(document.fileTitle(), QStringLiteral("new.rdat"));
    QVERIFY(document.filePath().isEmpty());
    QVERIFY(!document.isModified());
    QVERIFY(!state.isEnglish);
    QCOMPARE(document.image().at(0), uint8_t(0));
    QCOMPARE(state.selectedColumn, 0);
}

void TestModelState::analyseModel_data()
{
    QTest::addColumn<int>("family");
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("low");
    QTest::addColumn<int>("high");

    // Under the VHF family the code byte is ignored: 0x32 with 0x73, which gives 400-470 under
    // UHF, still yields 136-174.
    QTest::newRow("VHF") << 0x32 << 0x01 << "VHF" << 136 << 174;
    QTest::newRow("VHF ignores code") << 0x32 << 0x73 << "VHF" << 136 << 174;
    QTest::newRow("350-370") << 0x33 << 0x53 << "UHF" << 350 << 370;
    QTest::newRow("370-390") << 0x33 << 0x63 << "UHF" << 370 << 390;
    QTest::newRow("400-430") << 0x33 << 0x43 << "UHF" << 400 << 430;
    QTest::newRow("400-470") << 0x33 << 0x73 << "UHF" << 400 << 470;
    QTest::newRow("440-480") << 0x33 << 0x33 << "UHF" << 440 << 480;
    QTest::newRow("450-490") << 0x33 << 0x21 << "UHF" << 450 << 490;
    QTest::newRow("490-512") << 0x33 << 0x83 << "UHF" << 490 << 512;
}

// The band starts at meaningless limits 1-2 with upper limit 520, so every field must be
// overwritten; both high and upperLimit must end equal to the row's top frequency.
void TestModelState::analyseModel()
{
    QFETCH(int, family);
    QFETCH(int, code);
    QFETCH(int, high);
    RadioImage image;
    image.set(441, static_cast<uint8_t>(family));
    image.set(445, static_cast<uint8_t>(code));
    BandState band{QStringLiteral("UHF"), 1, 2, 520};
    AnalyseModel(image, band);
    QTEST(band.name, "name");
    QTEST(band.low, "low");
    QCOMPARE(band.high, high);
    QCOMPARE(band.upperLimit, high);
}

// The first call sets the VHF limits 136-174. The second uses the UHF family with code 0x00, which
// matches no row, so it only renames the band and keeps those limits.
void TestModelState::unknownCodeKeepsLimits()
{
    RadioImage image;
    image.set(441, 0x32);
    BandState band;
    AnalyseModel(image, band);
    image.set(441, 0x33);
    image.set(445, 0x00);
    AnalyseModel(image, band);
    QCOMPARE(band, (BandState{QStringLiteral("UHF"), 136, 174, 174}));
}

void TestModelState::writeSignature_data()
{
    QTest::addColumn<int>("bandHigh");
    QTest::addColumn<int>("family");
    QTest::addColumn<int>("code");

    QTest::newRow("174") << 174 << 0x32 << 0x01;
    QTest::newRow("370") << 370 << 0x33 << 0x53;
    QTest::newRow("390") << 390 << 0x33 << 0x63;
    QTest::newRow("430") << 430 << 0x33 << 0x43;
    QTest::newRow("470") << 470 << 0x33 << 0x73;
    QTest::newRow("480") << 480 << 0x33 << 0x33;
    QTest::newRow("490") << 490 << 0x33 << 0x21;
    QTest::newRow("512") << 512 << 0x33 << 0x83;
    // A top frequency of 999 matches no known band and falls back to the 490-512 signature, 0x33
    // with 0x83.
    QTest::newRow("unknown") << 999 << 0x33 << 0x83;
}

// Filling the image with 0xAA first shows that WriteModelSignature changes only offsets 441 and
// 445; the six neighbouring bytes must keep the filler.
void TestModelState::writeSignature()
{
    QFETCH(int, bandHigh);
    RadioImage image;
    image.bytes().fill(0xAA);
    WriteModelSignature(image, bandHigh);
    QTEST(int(image.at(441)), "family");
    QTEST(int(image.at(445)), "code");
    for (int offset : {440, 442, 443, 444, 446, 447})
        QCOMPARE(image.at(offset), uint8_t(0xAA));
}

// Per these tests, bytes 0-5 hold the password and bytes 6 onward the new password, with 0xFF
// marking unused bytes. The value 0x55 at offset 12 marks the new-password box as checked.
void TestModelState::passwordsDecode()
{
    AppState state;
    SoftwareData software{};
    software.fill(0xFF);
    const char text[] = "ab12";
    for (int i = 0; i < 4; ++i)
        software[static_cast<std::size_t>(i)] = static_cast<uint8_t>(text[i]);
    software[6] = 'x';
    software[12] = 0x55;
    state.savedPassword = QStringLiteral("old");
    AnalyseSoftwareData(software, state);
    QCOMPARE(state.savedPassword, QStringLiteral("ab12"));
    QCOMPARE(state.savedNewPassword, QStringLiteral("x"));
    QVERIFY(state.savedNewPasswordChecked);

    // An all-0xFF block clears all three fields, including the password that the previous call
    // decoded.
    software.fill(0xFF);
    AnalyseSoftwareData(software, state);
    QVERIFY(state.savedPassword.isEmpty());
    QVERIFY(state.savedNewPassword.isEmpty());
    QVERIFY(!state.savedNewPasswordChecked);
}

// A nine-character password is cut to its first six bytes, "123456". Bytes 6-15 become 0xFF
// because the new password is empty and unchecked, and byte 16 of the current block passes through
// unchanged.
void TestModelState::passwordsEncode()
{
    AppState state;
    SoftwareData current{};
    current.fill(0x00);
    current[16] = 0x42;
    state.savedPassword = QStringLiteral("123456789");
    state.savedNewPassword = QString();
    state.savedNewPasswordChecked = false;
    SoftwareData software = SaveSoftwareData(current, state);
    QCOMPARE(QByteArray(reinterpret_cast<const char *>(software.data()), 6), QByteArray("123456"));
    for (int i = 6; i < 16; ++i)
        QCOMPARE(software[static_cast<std::size_t>(i)], uint8_t(0xFF));
    QCOMPARE(software[16], uint8_t(0x42));

    // Saving again with the box checked writes 0x55 at offset 12. Decoding that block returns the
    // six-character password, which closes the round trip.
    state.savedNewPasswordChecked = true;
    software = SaveSoftwareData(software, state);
    QCOMPARE(software[12], uint8_t(0x55));
    AnalyseSoftwareData(software, state);
    QCOMPARE(state.savedPassword, QStringLiteral("123456"));
    QVERIFY(state.savedNewPasswordChecked);
}

// A QCoreApplication is enough here because no widgets are created.
QTEST_GUILESS_MAIN(TestModelState)
#include "tst_modelstate.moc"
