#include "platform/Language.h"
#include "platform/PortAccess.h"

#include <QTest>

using namespace zr515;

Q_DECLARE_METATYPE(zr515::PortRefusal)

// What the user reads when the system refuses a serial port, in both
// languages. The refusals themselves come from real devices in the serial
// port, programming window and COM port dialog tests.
class TestPortAccess : public QObject
{
    Q_OBJECT

private slots:
    void cleanup() { InstallLanguage(true); }
    void message_data();
    void message();
    void group_data();
    void group();
};

void TestPortAccess::message_data()
{
    QTest::addColumn<PortRefusal>("refusal");
    QTest::addColumn<bool>("english");
    QTest::addColumn<QString>("text");

    // The device does not exist, so it names no group: the usual one is advised.
    QTest::newRow("in use, English")
        << PortRefusal::InUse << true
        << "The serial port /dev/zr515-absent is in use by another program.\n"
           "Close that program, then try again.";
    QTest::newRow("in use, Chinese") << PortRefusal::InUse << false
                                     << "串口 /dev/zr515-absent 正被其他程序占用。\n请关闭该程序，然后重试。";
    QTest::newRow("no permission, English")
        << PortRefusal::NoPermission << true
        << "You have no permission to use the serial port /dev/zr515-absent.\n"
           "Add your user to the group \"dialout\" (for example: sudo usermod -aG dialout $USER), "
           "then log out and log in again.";
    QTest::newRow("no permission, Chinese")
        << PortRefusal::NoPermission << false
        << "您没有使用串口 /dev/zr515-absent 的权限。\n"
           "请将您的用户加入 \"dialout\" 组（例如：sudo usermod -aG dialout $USER），然后注销并重新登录。";
}

void TestPortAccess::message()
{
    QFETCH(PortRefusal, refusal);
    QFETCH(bool, english);
    InstallLanguage(english);
    QTEST(PortAccessDeniedMessage(QStringLiteral("/dev/zr515-absent"), refusal), "text");
}

void TestPortAccess::group_data()
{
    QTest::addColumn<QString>("port");
    QTest::addColumn<QString>("group");

    QTest::newRow("no such device") << "/dev/zr515-absent" << "dialout";
    QTest::newRow("owned by root") << "/dev/null" << "dialout";
    QTest::newRow("Windows name") << "COM3" << "dialout";
}

void TestPortAccess::group()
{
    QFETCH(QString, port);
#ifndef Q_OS_UNIX
    if (port.startsWith(QLatin1String("/dev/")))
        QSKIP("Unix device paths");
#endif
    QTEST(PortAccessGroup(port), "group");
}

QTEST_GUILESS_MAIN(TestPortAccess)
#include "tst_portaccess.moc"
