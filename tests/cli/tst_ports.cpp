/*
 * Runs ListPorts in process over a FakePortProber whose list holds a UHF and a VHF virtual radio
 * with a busy port between them. Output goes through a Console into two temporary files, and their
 * contents are compared afterwards. In both the plain and the probing mode, only the two radio
 * paths are printed, in list order, and standard error stays empty.
 */
#include "tests/support/VirtualRadioProcess.h"

#include "cli/CliText.h"
#include "cli/Commands.h"
#include "cli/Console.h"
#include "platform/testing/FakePortProber.h"

#include <QTest>

#include <cstdio>

using namespace zr515;

namespace {
// What a command printed to standard output.
QString printed(std::FILE *file)
{
    // The stream is flushed so buffered output reaches the file, then rewound so the whole file is
    // read from its start.
    std::fflush(file);
    std::rewind(file);
    QByteArray bytes;
    char buffer[512];
    size_t n = 0;
    while ((n = std::fread(buffer, 1, sizeof buffer, file)) > 0)
        bytes.append(buffer, static_cast<qsizetype>(n));
    return QString::fromUtf8(bytes);
}
} // namespace

// The ports command over a scripted list of ports, two of them virtual radios.
class TestCliPorts : public QObject
{
    Q_OBJECT

private slots:
    // English, so the probe text "ZR515 radio" matches the expected lines.
    void initTestCase() { SetCliLanguage(true); }
    void ports_data();
    void ports();
};

void TestCliPorts::ports_data()
{
    QTest::addColumn<bool>("probe");
    QTest::addColumn<QString>("expected");

    QTest::newRow("list") << false << "%1\n%2\n";
    QTest::newRow("probe") << true << "%1: ZR515 radio, UHF\n%2: ZR515 radio, VHF\n";
}

void TestCliPorts::ports()
{
    QFETCH(bool, probe);
    QFETCH(QString, expected);

    VirtualRadioProcess uhf;
    VirtualRadioProcess vhf;
    QVERIFY(uhf.start({QStringLiteral("--uhf")}));
    QVERIFY(vhf.start({QStringLiteral("--vhf")}));
    FakePortProber prober;
    // The busy port sits between the two radios; it appears in neither expected output and adds
    // nothing to standard error.
    prober.ports = {uhf.path(), QStringLiteral("/dev/held-elsewhere"), vhf.path()};
    prober.busy = {QStringLiteral("/dev/held-elsewhere")};

    std::FILE *out = std::tmpfile();
    std::FILE *err = std::tmpfile();
    QVERIFY(out && err);
    Console console(out, err, false);
    // ListPorts returns 0 here even though one listed port is busy.
    QCOMPARE(ListPorts(prober, probe, console), 0);
    QCOMPARE(printed(out), expected.arg(uhf.path(), vhf.path()));
    QCOMPARE(printed(err), QString());
    std::fclose(out);
    std::fclose(err);
}

QTEST_GUILESS_MAIN(TestCliPorts)
#include "tst_ports.moc"
