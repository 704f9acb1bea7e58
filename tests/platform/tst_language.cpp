/*
 * Switches language with InstallLanguage and checks that a QMessageBox's standard buttons and the
 * ToneNoneText label both follow the switch.
 */
#include "model/OptionLists.h"
#include "platform/Language.h"

#include <QAbstractButton>
#include <QMessageBox>
#include <QTest>

using namespace zr515;

// The language switch must reach both catalogues: the program's own texts
// and Qt's, which names the standard buttons of every message box.
class TestLanguage : public QObject
{
    Q_OBJECT

private slots:
    void standardButtons_data();
    void standardButtons();
};

void TestLanguage::standardButtons_data()
{
    QTest::addColumn<bool>("english");
    QTest::addColumn<QStringList>("buttons");
    QTest::addColumn<QString>("toneNone");

    QTest::newRow("English") << true << QStringList{"OK", "Cancel", "Retry"} << "None";
    QTest::newRow("Chinese") << false << QStringList{"确定", "取消", "重试"} << "无";
    // Returning to English after Chinese checks that English texts come back and that Chinese ones
    // do not linger.
    QTest::newRow("English again") << true << QStringList{"OK", "Cancel", "Retry"} << "None";
}

void TestLanguage::standardButtons()
{
    QFETCH(bool, english);
    QFETCH(QStringList, buttons);
    InstallLanguage(english);
    QMessageBox box;
    box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel | QMessageBox::Retry);
    QStringList texts;
    for (const QMessageBox::StandardButton which : {QMessageBox::Ok, QMessageBox::Cancel, QMessageBox::Retry})
        texts << box.button(which)->text().remove(QLatin1Char('&'));
    QCOMPARE(texts, buttons);
    QTEST(ToneNoneText(), "toneNone");
}

// A full QApplication is needed because the test builds a QMessageBox.
QTEST_MAIN(TestLanguage)
#include "tst_language.moc"
