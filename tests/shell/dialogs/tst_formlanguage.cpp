/*
 * Tests FormLanguage against a SettingsSandbox. On OK, the dialog must update state.isEnglish,
 * report languageChanged, and write the Language setting only when the choice differs from the
 * current language. Cancel must touch none of these. init stores the marker value before every
 * test, so any write shows up.
 */
#include "platform/Language.h"
#include "shell/dialogs/FormLanguage.h"
#include "storage/SettingsStore.h"
#include "tests/support/SettingsSandbox.h"

#include <QComboBox>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

using namespace zr515;

namespace {
const QString kLanguage = QStringLiteral("Language");
// A value the dialog never writes, to see whether anything was written.
const QString kUntouched = QStringLiteral("untouched");
} // namespace

class TestFormLanguage : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

    void ok_data();
    void ok();
    void cancelChangesNothing_data();
    void cancelChangesNothing();

private:
    SettingsSandbox m_settings;
};

// If the sandbox is invalid, the whole test case stops before any setting is written.
void TestFormLanguage::initTestCase()
{
    QVERIFY(m_settings.isValid());
    InstallLanguage(true);
}

void TestFormLanguage::init()
{
    QVERIFY(SetKeyValue(SettingsKeyPath(), kLanguage, kUntouched));
}

void TestFormLanguage::ok_data()
{
    QTest::addColumn<bool>("english");
    QTest::addColumn<int>("shown"); // index selected when the dialog opens
    QTest::addColumn<int>("chosen");
    QTest::addColumn<bool>("changed");
    QTest::addColumn<QString>("stored");

    // Index 0 is English and index 1 is Chinese; a switch stores the text "True" or "False" for
    // whether the language is English.
    QTest::newRow("English to Chinese") << true << 0 << 1 << true << "False";
    QTest::newRow("Chinese to English") << false << 1 << 0 << true << "True";
    // Keeping the same language writes nothing, so the marker survives and languageChanged stays
    // false.
    QTest::newRow("English kept") << true << 0 << 0 << false << kUntouched;
    QTest::newRow("Chinese kept") << false << 1 << 1 << false << kUntouched;
}

void TestFormLanguage::ok()
{
    QFETCH(bool, english);
    QFETCH(int, chosen);
    QFETCH(bool, changed);
    InstallLanguage(english);
    AppState state;
    state.isEnglish = english;
    FormLanguage dialog(state);
    // English is restored right after construction; the selected index comes from state.isEnglish.
    InstallLanguage(true);
    auto *combo = dialog.findChild<QComboBox *>("ComboLanguage");
    QVERIFY(combo);
    QTEST(combo->currentIndex(), "shown");

    combo->setCurrentIndex(chosen);
    dialog.findChild<QPushButton *>("CommandOK")->click();

    QCOMPARE(state.isEnglish, chosen == 0);
    QCOMPARE(dialog.languageChanged(), changed);
    QTEST(QueryKeyValue(SettingsKeyPath(), kLanguage), "stored");
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
}

void TestFormLanguage::cancelChangesNothing_data()
{
    QTest::addColumn<bool>("english");
    QTest::newRow("English") << true;
    QTest::newRow("Chinese") << false;
}

void TestFormLanguage::cancelChangesNothing()
{
    QFETCH(bool, english);
    AppState state;
    state.isEnglish = english;
    FormLanguage dialog(state);

    // The other language is selected before cancelling, so a dialog that applied the combo early
    // would fail here.
    dialog.findChild<QComboBox *>("ComboLanguage")->setCurrentIndex(english ? 1 : 0);
    dialog.findChild<QPushButton *>("CommandCancel")->click();

    QCOMPARE(state.isEnglish, english);
    QVERIFY(!dialog.languageChanged());
    QCOMPARE(QueryKeyValue(SettingsKeyPath(), kLanguage), kUntouched);
}

QTEST_MAIN(TestFormLanguage)
#include "tst_formlanguage.moc"
