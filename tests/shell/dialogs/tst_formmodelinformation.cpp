/*
 * Tests FormModelInformation, the dialog that picks radio type and frequency band, on documents
 * whose images hold nothing but a model signature. The dialog reads the band from the image when
 * it is built. On OK it asks the prompter once if the choice differs from the image or the
 * signature's fixed bytes are off. It reports the result through modelChanged and chosenBand
 * without touching the document. confirmedChange then stamps the choice with WriteModelSignature
 * and reopens the dialog to show that reading and writing agree.
 */
#include "model/Document.h"
#include "model/ModelSignature.h"
#include "platform/Language.h"
#include "platform/testing/ScriptedPrompter.h"
#include "shell/dialogs/FormModelInformation.h"

#include <QComboBox>
#include <QPushButton>
#include <QTest>

using namespace zr515;

// Registers BandState so it can be used as a QTest data column.
Q_DECLARE_METATYPE(zr515::BandState)

namespace zr515 {
// QTest finds toString in the type's namespace to print BandState values in failure messages. It
// expects a new[]-allocated string, which qstrdup provides.
char *toString(const BandState &band)
{
    return qstrdup(QStringLiteral("%1 %2-%3 (%4)")
                       .arg(band.name)
                       .arg(band.low)
                       .arg(band.high)
                       .arg(band.upperLimit)
                       .toUtf8()
                       .constData());
}
} // namespace zr515

namespace {
// An image that is empty apart from a well-formed model signature.
RadioImage signedImage(uint8_t family, uint8_t code)
{
    // Every byte starts as ImageMap::Empty, so only the signature sets this image apart.
    RadioImage image;
    image.bytes().fill(ImageMap::Empty);
    // Family and code fill the second and sixth slots. ModelSignatureSize must not exceed the
    // eight bytes listed here.
    const uint8_t signature[] = {0x50, family, 0x32, 0x30, 0x37, code, 0xF8, 0xFF};
    for (int i = 0; i < ImageMap::ModelSignatureSize; ++i)
        image.set(ImageMap::ModelSignature + i, signature[i]);
    return image;
}

QStringList items(const QComboBox *combo)
{
    QStringList list;
    for (int i = 0; i < combo->count(); ++i)
        list << combo->itemText(i);
    return list;
}

// This is the dialog's combo order, not sorted by frequency: 400-470 sits sixth, at index 5.
const QStringList kUhfBands = {"350-370MHz", "370-390MHz", "400-430MHz", "440-480MHz",
                               "450-490MHz", "400-470MHz", "490-512MHz"};

// The dialog together with the document and prompter it works on.
struct Fixture
{
    // The image is loaded before the dialog exists, because the dialog reads the band while it is
    // built.
    explicit Fixture(const RadioImage &image)
    {
        doc.reset(image, {}, {}, QStringLiteral("new.rdat"));
        dialog = std::make_unique<FormModelInformation>(doc, prompter);
        model = dialog->findChild<QComboBox *>("ComboModel");
        area = dialog->findChild<QComboBox *>("ComboArea");
        ok = dialog->findChild<QPushButton *>("CommandOK");
        cancel = dialog->findChild<QPushButton *>("CommandCancel");
    }

    Document doc;
    ScriptedPrompter prompter;
    // Declared after doc and prompter, so the dialog is destroyed first.
    std::unique_ptr<FormModelInformation> dialog;
    QComboBox *model = nullptr;
    QComboBox *area = nullptr;
    QPushButton *ok = nullptr;
    QPushButton *cancel = nullptr;
};
} // namespace

class TestFormModelInformation : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { InstallLanguage(true); }

    void opensOnImageBand_data();
    void opensOnImageBand();
    void unchangedSelectionAsksNothing_data();
    void unchangedSelectionAsksNothing();
    void oddFixedByteAlwaysAsks_data();
    void oddFixedByteAlwaysAsks();
    void typeSwitchRefillsBands();
    void confirmedChange_data();
    void confirmedChange();
    void cancelledQuestionChangesNothing();
    void cancelButtonChangesNothing();
    void questionInChinese();
};

void TestFormModelInformation::opensOnImageBand_data()
{
    QTest::addColumn<int>("family");
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("type");
    QTest::addColumn<QStringList>("bands");
    QTest::addColumn<QString>("selected");

    const QStringList vhf = {"136-174MHz"};
    QTest::newRow("VHF") << 0x32 << 0x01 << "VHF" << vhf << "136-174MHz";
    QTest::newRow("VHF ignores the code") << 0x32 << 0x83 << "VHF" << vhf << "136-174MHz";
    QTest::newRow("350-370") << 0x33 << 0x53 << "UHF" << kUhfBands << "350-370MHz";
    QTest::newRow("370-390") << 0x33 << 0x63 << "UHF" << kUhfBands << "370-390MHz";
    QTest::newRow("400-430") << 0x33 << 0x43 << "UHF" << kUhfBands << "400-430MHz";
    QTest::newRow("440-480") << 0x33 << 0x33 << "UHF" << kUhfBands << "440-480MHz";
    QTest::newRow("450-490") << 0x33 << 0x21 << "UHF" << kUhfBands << "450-490MHz";
    QTest::newRow("400-470") << 0x33 << 0x73 << "UHF" << kUhfBands << "400-470MHz";
    QTest::newRow("490-512") << 0x33 << 0x83 << "UHF" << kUhfBands << "490-512MHz";
    // An unknown code selects 400-470.
    QTest::newRow("unknown code") << 0x33 << 0x00 << "UHF" << kUhfBands << "400-470MHz";
    // An unknown family is shown as UHF and still follows the code, so 0x53 gives 350-370.
    QTest::newRow("unknown family") << 0x00 << 0x53 << "UHF" << kUhfBands << "350-370MHz";
}

void TestFormModelInformation::opensOnImageBand()
{
    QFETCH(int, family);
    QFETCH(int, code);
    Fixture f(signedImage(static_cast<uint8_t>(family), static_cast<uint8_t>(code)));

    QCOMPARE(items(f.model), QStringList({"VHF", "UHF"}));
    QTEST(f.model->currentText(), "type");
    QTEST(items(f.area), "bands");
    QTEST(f.area->currentText(), "selected");
}

void TestFormModelInformation::unchangedSelectionAsksNothing_data()
{
    QTest::addColumn<int>("family");
    QTest::addColumn<int>("code");

    int count = 0;
    // Rows come from BandTable itself, so every band the program knows is checked, and each row is
    // named by its limits.
    const BandEntry *bands = BandTable(&count);
    for (int i = 0; i < count; ++i)
        QTest::addRow("%d-%d", bands[i].low, bands[i].high) << int(bands[i].family) << int(bands[i].code);
}

void TestFormModelInformation::unchangedSelectionAsksNothing()
{
    QFETCH(int, family);
    QFETCH(int, code);
    const RadioImage image = signedImage(static_cast<uint8_t>(family), static_cast<uint8_t>(code));
    Fixture f(image);
    const BandState band = f.doc.band();

    f.ok->click();

    // Confirming the band the image already has asks nothing and leaves the document untouched;
    // the dialog then ends Rejected, not Accepted.
    QVERIFY(f.prompter.messages.isEmpty());
    QVERIFY(!f.dialog->modelChanged());
    QCOMPARE(f.doc.band(), band);
    QVERIFY(f.doc.image() == image);
    QCOMPARE(f.dialog->result(), int(QDialog::Rejected));
}

void TestFormModelInformation::oddFixedByteAlwaysAsks_data()
{
    QTest::addColumn<int>("offset");
    // These are the six signature bytes that WriteModelSignature leaves alone in tst_modelstate.
    for (const int offset : {440, 442, 443, 444, 446, 447})
        QTest::addRow("byte %d", offset) << offset;
}

void TestFormModelInformation::oddFixedByteAlwaysAsks()
{
    QFETCH(int, offset);
    RadioImage image = signedImage(0x33, 0x73);
    // Flipping the lowest bit keeps family and code, so the band still reads 400-470, yet OK must
    // ask and report a change.
    image.set(offset, static_cast<uint8_t>(image.at(offset) ^ 0x01));
    Fixture f(image);
    QCOMPARE(f.area->currentText(), QString("400-470MHz"));

    f.ok->click();

    QCOMPARE(f.prompter.messages.size(), 1);
    QVERIFY(f.dialog->modelChanged());
    QCOMPARE(f.dialog->chosenBand(), (BandState{"UHF", 400, 470, 470}));
}

void TestFormModelInformation::typeSwitchRefillsBands()
{
    Fixture f(signedImage(0x32, 0x01));

    // Switching to UHF refills the band list and selects its first entry.
    f.model->setCurrentIndex(1);
    QCOMPARE(items(f.area), kUhfBands);
    QCOMPARE(f.area->currentText(), QString("350-370MHz"));

    // Index 4 is 450-490.
    f.area->setCurrentIndex(4);
    f.model->setCurrentIndex(0);
    QCOMPARE(items(f.area), QStringList({"136-174MHz"}));
    QCOMPARE(f.area->currentIndex(), 0);

    // Back to UHF starts at the first band again, not at the one left before.
    f.model->setCurrentIndex(1);
    QCOMPARE(f.area->currentText(), QString("350-370MHz"));
}

void TestFormModelInformation::confirmedChange_data()
{
    QTest::addColumn<int>("startFamily");
    QTest::addColumn<int>("startCode");
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("area");
    QTest::addColumn<BandState>("band");
    QTest::addColumn<int>("code");

    // Each row gives the combo indexes to pick, then the BandState and code byte that should
    // result. The code byte is read after WriteModelSignature stamps the chosen band's upper
    // frequency.
    QTest::newRow("UHF to 490-512") << 0x33 << 0x73 << 1 << 6 << BandState{"UHF", 490, 512, 512} << 0x83;
    QTest::newRow("UHF to 350-370") << 0x33 << 0x73 << 1 << 0 << BandState{"UHF", 350, 370, 370} << 0x53;
    QTest::newRow("UHF to 440-480") << 0x33 << 0x53 << 1 << 3 << BandState{"UHF", 440, 480, 480} << 0x33;
    QTest::newRow("UHF to 450-490") << 0x33 << 0x53 << 1 << 4 << BandState{"UHF", 450, 490, 490} << 0x21;
    QTest::newRow("UHF to VHF") << 0x33 << 0x43 << 0 << 0 << BandState{"VHF", 136, 174, 174} << 0x01;
    QTest::newRow("VHF to 400-430") << 0x32 << 0x01 << 1 << 2 << BandState{"UHF", 400, 430, 430} << 0x43;
    QTest::newRow("VHF to 370-390") << 0x32 << 0x01 << 1 << 1 << BandState{"UHF", 370, 390, 390} << 0x63;
}

void TestFormModelInformation::confirmedChange()
{
    QFETCH(int, startFamily);
    QFETCH(int, startCode);
    QFETCH(int, type);
    QFETCH(int, area);
    QFETCH(BandState, band);
    QFETCH(int, code);
    const RadioImage image = signedImage(static_cast<uint8_t>(startFamily), static_cast<uint8_t>(startCode));
    Fixture f(image);

    f.model->setCurrentIndex(type);
    f.area->setCurrentIndex(area);
    f.ok->click();

    // With no answer queued, the prompter's reply lets the change go ahead, as the Accepted result
    // shows.
    QCOMPARE(f.prompter.messages.size(), 1);
    const ScriptedPrompter::Message &question = f.prompter.messages.constFirst();
    QCOMPARE(question.text, QString("Frequency data will be cleared"));
    QCOMPARE(question.caption, QString("ZR515"));
    QCOMPARE(question.icon, PromptIcon::Error);
    QCOMPARE(question.buttons, PromptButtons::OkCancel);

    QVERIFY(f.dialog->modelChanged());
    QCOMPARE(f.dialog->chosenBand(), band);
    QCOMPARE(f.dialog->result(), int(QDialog::Accepted));
    // The reload belongs to the main window; the dialog leaves the document alone.
    QVERIFY(f.doc.image() == image);
    QCOMPARE(f.doc.undoStack().count(), 0);

    // What the main window then stamps must reopen the dialog on the same
    // choice, and pressing OK there must not ask again.
    RadioImage reloaded = signedImage(0x33, 0x73);
    // The reloaded image starts as UHF 400-470, so the VHF row also checks that the family byte is
    // rewritten.
    WriteModelSignature(reloaded, f.dialog->chosenBand().high);
    QCOMPARE(int(reloaded.at(ImageMap::BandCode)), code);
    Fixture again(reloaded);
    QCOMPARE(again.model->currentIndex(), type);
    QCOMPARE(again.area->currentIndex(), area);
    again.ok->click();
    QVERIFY(again.prompter.messages.isEmpty());
}

void TestFormModelInformation::cancelledQuestionChangesNothing()
{
    const RadioImage image = signedImage(0x33, 0x73);
    Fixture f(image);
    // The queued Cancel answers the question, so no change is reported and the dialog ends
    // Rejected.
    f.prompter.answers.push_back(PromptAnswer::Cancel);

    // Index 6 is 490-512, which differs from the image's 400-470, so a question is asked.
    f.area->setCurrentIndex(6);
    f.ok->click();

    QCOMPARE(f.prompter.messages.size(), 1);
    QVERIFY(!f.dialog->modelChanged());
    QCOMPARE(f.doc.band(), (BandState{"UHF", 400, 470, 470}));
    QVERIFY(f.doc.image() == image);
    QCOMPARE(f.dialog->result(), int(QDialog::Rejected));
}

void TestFormModelInformation::cancelButtonChangesNothing()
{
    Fixture f(signedImage(0x33, 0x73));
    // Changing the type to VHF and then pressing Cancel must not prompt.
    f.model->setCurrentIndex(0);
    f.cancel->click();

    QVERIFY(f.prompter.messages.isEmpty());
    QVERIFY(!f.dialog->modelChanged());
    QCOMPARE(f.doc.band(), (BandState{"UHF", 400, 470, 470}));
    QCOMPARE(f.dialog->result(), int(QDialog::Rejected));
}

void TestFormModelInformation::questionInChinese()
{
    // Chinese stays installed until after the click, because the question is asked during it; the
    // caption is the same in both languages.
    InstallLanguage(false);
    Fixture f(signedImage(0x33, 0x73));
    f.area->setCurrentIndex(0);
    f.ok->click();
    InstallLanguage(true);

    QCOMPARE(f.prompter.texts(), QStringList({"频率数据将被清除"}));
    QCOMPARE(f.prompter.messages.constFirst().caption, QString("ZR515"));
}

QTEST_MAIN(TestFormModelInformation)
#include "tst_formmodelinformation.moc"
