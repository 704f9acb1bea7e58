/*
 * Checks how the language choice is kept under the key Language. A missing value, or any value
 * other than exactly "True", reads as not English, and writing stores "True" or "False". Each test
 * gets a fresh SettingsSandbox in init, checked valid, and drops it in cleanup, so no value
 * carries over to the next test. SetKeyValue and QueryKeyValue reach the stored text directly, so
 * tests can store values the program itself never writes.
 */
#include "storage/SettingsStore.h"
#include "tests/support/SettingsSandbox.h"

#include <QSettings>
#include <QTest>

#include <memory>

using namespace zr515;

class TestSettingsStore : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void absentMeansChinese();
    void onlyExactTrueMeansEnglish_data();
    void onlyExactTrueMeansEnglish();
    void writeThenRead();
    void windowsKeepsItInCurrentUsersRegistry();

private:
    std::unique_ptr<SettingsSandbox> m_settings;
};

void TestSettingsStore::init()
{
    m_settings = std::make_unique<SettingsSandbox>();
    QVERIFY(m_settings->isValid());
}

void TestSettingsStore::cleanup()
{
    m_settings.reset();
}

void TestSettingsStore::absentMeansChinese()
{
    // A fresh sandbox holds no value for the key, and that reads as Chinese.
    QVERIFY(QueryKeyValue(SettingsKeyPath(), QStringLiteral("Language")).isEmpty());
    QVERIFY(!ReadLanguageIsEnglish());
}

void TestSettingsStore::onlyExactTrueMeansEnglish_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<bool>("english");
    QTest::newRow("True") << "True" << true;
    // The match is exact and case-sensitive: lower case, "1" and a trailing blank all read as not
    // English.
    QTest::newRow("true") << "true" << false;
    QTest::newRow("1") << "1" << false;
    QTest::newRow("False") << "False" << false;
    QTest::newRow("True with blank") << "True " << false;
}

void TestSettingsStore::onlyExactTrueMeansEnglish()
{
    QFETCH(QString, stored);
    QVERIFY(SetKeyValue(SettingsKeyPath(), QStringLiteral("Language"), stored));
    // Reading the value back first shows it was stored unchanged, trailing blank included, so the
    // result depends only on ReadLanguageIsEnglish.
    QCOMPARE(QueryKeyValue(SettingsKeyPath(), QStringLiteral("Language")), stored);
    QTEST(ReadLanguageIsEnglish(), "english");
}

void TestSettingsStore::writeThenRead()
{
    QVERIFY(WriteLanguageIsEnglish(true));
    QCOMPARE(QueryKeyValue(SettingsKeyPath(), QStringLiteral("Language")), QStringLiteral("True"));
    QVERIFY(ReadLanguageIsEnglish());
    QVERIFY(WriteLanguageIsEnglish(false));
    QCOMPARE(QueryKeyValue(SettingsKeyPath(), QStringLiteral("Language")), QStringLiteral("False"));
    QVERIFY(!ReadLanguageIsEnglish());
}

void TestSettingsStore::windowsKeepsItInCurrentUsersRegistry()
{
#ifdef Q_OS_WIN
    QVERIFY(WriteLanguageIsEnglish(true));
    // The value must land under the current user's registry key for the program; on other systems
    // the test is recorded as skipped, not passed.
    const QSettings registry(QStringLiteral("HKEY_CURRENT_USER\\Software\\Orvel\\ZR515"), QSettings::NativeFormat);
    QCOMPARE(registry.value(QStringLiteral("Language")).toString(), QStringLiteral("True"));
#else
    QSKIP("the registry exists on Windows only");
#endif
}

QTEST_GUILESS_MAIN(TestSettingsStore)
#include "tst_settingsstore.moc"
