#include "storage/SettingsStore.h"

#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

using namespace zr515;

class TestSettingsStore : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void absentMeansChinese();
    void onlyExactTrueMeansEnglish_data();
    void onlyExactTrueMeansEnglish();
    void writeThenRead();

private:
    std::unique_ptr<QTemporaryDir> m_dir;
};

void TestSettingsStore::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, m_dir->path());
}

void TestSettingsStore::absentMeansChinese()
{
    QVERIFY(QueryKeyValue(SettingsKeyPath(), QStringLiteral("Language")).isEmpty());
    QVERIFY(!ReadLanguageIsEnglish());
}

void TestSettingsStore::onlyExactTrueMeansEnglish_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<bool>("english");
    QTest::newRow("True") << "True" << true;
    QTest::newRow("true") << "true" << false;
    QTest::newRow("1") << "1" << false;
    QTest::newRow("False") << "False" << false;
    QTest::newRow("True with blank") << "True " << false;
}

void TestSettingsStore::onlyExactTrueMeansEnglish()
{
    QFETCH(QString, stored);
    QVERIFY(SetKeyValue(SettingsKeyPath(), QStringLiteral("Language"), stored));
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

QTEST_GUILESS_MAIN(TestSettingsStore)
#include "tst_settingsstore.moc"
