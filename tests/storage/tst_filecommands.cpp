/*
 * Tests FileCommands' open, save, save-as and new commands against a real Document and AppState,
 * with scripted dialogs and prompts in place of windows. ScriptedFileDialogs hands out queued
 * paths and records each request; in openCancelled an empty path cancels and "!throw" makes the
 * dialog fail. ScriptedPrompter gives queued answers and records each message. The tests check
 * what every outcome leaves behind: image, file path and title, band, undo history, modified flag
 * and the files on disk. Write failures come either from the durable writer's hook or from a
 * small, full file system.
 */
#include "model/ModelSignature.h"
#include "platform/Language.h"
#include "platform/testing/ScriptedFileDialogs.h"
#include "platform/testing/ScriptedPrompter.h"
#include "storage/DataFile.h"
#include "storage/DurableFile.h"
#include "storage/FileCommands.h"
#include "tests/support/SmallDisk.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>
#ifdef Q_OS_UNIX
#include <unistd.h>
#endif

using namespace zr515;

namespace {
// A data file whose image carries the VHF signature and a marker byte.
QByteArray vhfDataFile(uint8_t marker)
{
    // The file is 1057 bytes: the header, then 0xFF everywhere else. Offsets are written as 16
    // plus an image offset, so 16 + 1024 and 16 + 1025 are the first two software bytes.
    QByteArray bytes = QByteArray("ZR515 Ver1.0.4  ") + QByteArray(1041, char(0xFF));
    bytes[16 + 441] = char(0x32);
    bytes[16 + 445] = char(0x01);
    bytes[16 + 100] = char(marker);
    bytes[16 + 1024] = 'p';  // password "pw"
    bytes[16 + 1025] = 'w';
    return bytes;
}
} // namespace

// A main window without windows: document, state, scripted dialogs and prompts.
class FileCommandsFixture
{
public:
    // commands is declared last, so doc, state, dialogs and prompter already exist when it takes
    // them. The callback pair's first entry counts recreate calls and its second is left empty.
    explicit FileCommandsFixture(const QString &defaultPath)
        : commands(doc, state, dialogs, prompter, {[this] { ++recreateCalls; }, {}}, defaultPath)
    {
        // Records image byte 100 when the signal fires, to show whether pending edits are
        // committed before or after a new image replaces the old one.
        QObject::connect(&doc, &Document::pendingEditsRequested, [this] {
            ++freshDataCalls;
            markerAtFreshData = doc.image().at(100);
        });
        // The fixture starts as a new document. The counters are reset afterwards, so tests count
        // only the calls they cause themselves.
        commands.newFile();
        recreateCalls = 0;
        freshDataCalls = 0;
    }

    void edit(int offset, uint8_t value)
    {
        // Each call makes one undoable edit. openRefusals relies on a single edit leaving exactly
        // one undo entry.
        doc.edit([] { return QStringLiteral("test edit"); }, EditScope::whole(),
                 [&](RadioImage &image) { image.set(offset, value); });
    }

    Document doc;
    AppState state;
    ScriptedFileDialogs dialogs;
    ScriptedPrompter prompter;
    int freshDataCalls = 0;
    int markerAtFreshData = -1;  // image byte 100 when open edits were asked to commit
    int recreateCalls = 0;
    // Must stay below the members it refers to, since members are initialised in declaration
    // order.
    FileCommands commands;
};

class TestFileCommands : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void openLoadsAndRederivesBand();
    void openRefusals_data();
    void openRefusals();
    void openCancelled_data();
    void openCancelled();
    void saveAsksOnceThenWrites();
    void saveAsOffersEmptyName();
    void failedSaveReports_data();
    void failedSaveReports();
    void saveOnFullDisk();
    void faultKeepsFileAndName_data();
    void faultKeepsFileAndName();
    void newKeepsPathAndTitle();
    void chineseMessages();

private:
    QString path(const QString &name) const { return m_dir.filePath(name); }
    void write(const QString &name, const QByteArray &bytes);

    QTemporaryDir m_dir;
    QString m_defaultPath;
};

void TestFileCommands::initTestCase()
{
    InstallLanguage(true);
    // QFINDTESTDATA resolves the path relative to the test source and returns an empty string when
    // the file is not there.
    m_defaultPath = QFINDTESTDATA("../../resources/Init.dat");
    QVERIFY(!m_defaultPath.isEmpty());
    // Written once and shared by the later tests, with 0x5A as the marker byte.
    write(QStringLiteral("vhf.rdat"), vhfDataFile(0x5A));
}

void TestFileCommands::write(const QString &name, const QByteArray &bytes)
{
    QFile file(path(name));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

void TestFileCommands::openLoadsAndRederivesBand()
{
    FileCommandsFixture f(m_defaultPath);
    // A new document built from the shipped default is UHF.
    QCOMPARE(f.doc.band().name, QStringLiteral("UHF"));
    f.edit(300, 0x11);
    f.dialogs.paths = {path(QStringLiteral("vhf.rdat"))};
    // The unsaved edit is discarded, then the cover question answered.
    f.prompter.answers = {PromptAnswer::Discard, PromptAnswer::Ok};

    QVERIFY(f.commands.open());
    QCOMPARE(f.dialogs.requests.size(), 1);
    QCOMPARE(f.dialogs.requests[0].title, QStringLiteral("Open"));
    QVERIFY(f.dialogs.requests[0].defaultName.isEmpty());
    // "new.rdat" is the title of a document that has never been saved.
    QCOMPARE(f.prompter.texts(), (QStringList{"Save changes to new.rdat?", "Do you want to cover current data?"}));
    QCOMPARE(f.prompter.messages[0].buttons, PromptButtons::SaveDiscardCancel);
    QCOMPARE(f.prompter.messages[1].buttons, PromptButtons::OkCancel);
    QCOMPARE(f.doc.image().at(100), uint8_t(0x5A));
    QCOMPARE(f.state.savedPassword, QStringLiteral("pw"));
    QCOMPARE(f.doc.filePath(), path(QStringLiteral("vhf.rdat")));
    QCOMPARE(f.doc.fileTitle(), QStringLiteral("vhf.rdat"));
    // The band is derived again from the loaded image's signature, giving VHF from 136 to 174.
    QCOMPARE(f.doc.band(), (BandState{QStringLiteral("VHF"), 136, 174, 174}));
    QCOMPARE(f.recreateCalls, 1);
    QCOMPARE(f.freshDataCalls, 1);
    // 0xFF is the blank value at byte 100; the edit went to byte 300. The file's 0x5A marker
    // arrives only after the signal.
    QCOMPARE(f.markerAtFreshData, 0xFF);  // before the image was replaced
    // A loaded file starts a fresh history, equal to the file on disk.
    QCOMPARE(f.doc.undoStack().count(), 0);
    QVERIFY(!f.doc.isModified());
}

void TestFileCommands::openRefusals_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("message");

    QByteArray badHeader = vhfDataFile(1);
    // Only byte 5 of the header changes, which is enough for the file to be refused.
    badHeader[5] = '_';
    QTest::newRow("wrong header") << badHeader << "Error" << "Error file！";
    QTest::newRow("short file") << vhfDataFile(1).left(1000) << "Error" << "Error file！";
    // "!missing" is a sentinel: no file is written, so opening meets a file that does not exist
    // and gets a different caption.
    QTest::newRow("unreadable") << QByteArray("!missing") << "ZR515" << "Cannot read the file";
}

void TestFileCommands::openRefusals()
{
    QFETCH(QByteArray, content);
    QFETCH(QString, caption);
    QFETCH(QString, message);
    const QString name = QStringLiteral("refused.rdat");
    // Every row uses the same name, so the previous row's file is removed first.
    QFile::remove(path(name));
    if (content != "!missing")
        write(name, content);

    FileCommandsFixture f(m_defaultPath);
    // A known path and title are set, so the test can show that both survive the refused open.
    f.doc.setFileName(QStringLiteral("/earlier/file.rdat"), QStringLiteral("file.rdat"));
    f.edit(300, 0x11);
    const RadioImage before = f.doc.image();
    f.dialogs.paths = {path(name)};
    f.prompter.answers = {PromptAnswer::Discard, PromptAnswer::Ok};

    QVERIFY(!f.commands.open());
    // The unsaved-changes question, the cover question, the refusal.
    QCOMPARE(f.prompter.messages.size(), 3);
    QCOMPARE(f.prompter.messages[2].caption, caption);
    QCOMPARE(f.prompter.messages[2].icon, PromptIcon::Error);
    QVERIFY2(f.prompter.messages[2].text.startsWith(message), qPrintable(f.prompter.messages[2].text));
    QVERIFY(f.doc.image() == before);
    QCOMPARE(f.doc.filePath(), QStringLiteral("/earlier/file.rdat"));
    QCOMPARE(f.doc.fileTitle(), QStringLiteral("file.rdat"));
    QCOMPARE(f.doc.undoStack().count(), 1);  // the history survives a refused file
    QCOMPARE(f.recreateCalls, 0);
}

void TestFileCommands::openCancelled_data()
{
    QTest::addColumn<QString>("dialogAnswer");
    QTest::addColumn<int>("prompts");
    QTest::addColumn<QString>("firstMessage");

    // With no edits there is no save question. Only the cover prompt or the dialog failure can
    // produce a message.
    QTest::newRow("dialog cancelled") << QString() << 0 << QString();
    QTest::newRow("cover prompt cancelled") << "vhf.rdat" << 1 << "Do you want to cover current data?";
    QTest::newRow("dialog failed") << "!throw" << 1 << "Unknown error!";
}

void TestFileCommands::openCancelled()
{
    QFETCH(QString, dialogAnswer);
    QFETCH(int, prompts);
    FileCommandsFixture f(m_defaultPath);
    const RadioImage before = f.doc.image();
    // Plain names become full paths, while the empty answer and the sentinels starting with '!'
    // are passed through unchanged.
    f.dialogs.paths = {dialogAnswer.isEmpty() || dialogAnswer.startsWith(QLatin1Char('!'))
                           ? dialogAnswer
                           : path(dialogAnswer)};
    f.prompter.answers = {PromptAnswer::Cancel};

    QVERIFY(!f.commands.open());
    QCOMPARE(f.prompter.messages.size(), prompts);
    if (prompts)
        QTEST(f.prompter.messages[0].text, "firstMessage");
    QVERIFY(f.doc.image() == before);
    QVERIFY(f.doc.filePath().isEmpty());
    QCOMPARE(f.doc.fileTitle(), QStringLiteral("new.rdat"));
}

void TestFileCommands::saveAsksOnceThenWrites()
{
    FileCommandsFixture f(m_defaultPath);
    // The saved password goes into the software bytes, which is why software[0] is checked for 'a'
    // below.
    f.state.savedPassword = QStringLiteral("abc");
    f.edit(200, 0x77);
    QVERIFY(f.doc.isModified());
    const QString target = path(QStringLiteral("saved.rdat"));
    f.dialogs.paths = {target};

    QVERIFY2(f.commands.save(), qPrintable(f.prompter.texts().join(QLatin1Char('\n'))));
    // Pending edits are committed once, before writing.
    QCOMPARE(f.freshDataCalls, 1);
    QCOMPARE(f.dialogs.requests.size(), 1);
    QCOMPARE(f.dialogs.requests[0].kind, FileDialogKind::Save);
    QCOMPARE(f.dialogs.requests[0].title, QStringLiteral("Save"));
    // Save offers the current title as the default name.
    QCOMPARE(f.dialogs.requests[0].defaultName, QStringLiteral("new.rdat"));
    QCOMPARE(f.doc.filePath(), target);
    QCOMPARE(f.doc.fileTitle(), QStringLiteral("saved.rdat"));
    QVERIFY(!f.doc.isModified());

    const DataFileResult written = ReadDataFile(target);
    QCOMPARE(written.status, DataFileStatus::Ok);
    QVERIFY(written.contents.image == f.doc.image());
    QCOMPARE(written.contents.software[0], uint8_t('a'));

    f.edit(200, 0x78);
    QVERIFY(f.doc.isModified());
    QVERIFY(f.commands.save());
    QVERIFY(!f.doc.isModified());
    // The second save reuses the stored path and opens no dialog.
    QCOMPARE(f.dialogs.requests.size(), 1);  // the second save asks nothing
    QCOMPARE(ReadDataFile(target).contents.image.at(200), uint8_t(0x78));
}

void TestFileCommands::saveAsOffersEmptyName()
{
    FileCommandsFixture f(m_defaultPath);
    f.doc.setFileName(path(QStringLiteral("first.rdat")), QStringLiteral("first.rdat"));
    f.dialogs.paths = {QString()};
    // The empty queued path cancels the dialog, so nothing is written and the set path stays.
    QVERIFY(!f.commands.saveAs());
    QCOMPARE(f.dialogs.requests[0].title, QStringLiteral("另存为"));
    QVERIFY(f.dialogs.requests[0].defaultName.isEmpty());
    QCOMPARE(f.doc.filePath(), path(QStringLiteral("first.rdat")));
    QVERIFY(!QFile::exists(path(QStringLiteral("first.rdat"))));

    f.dialogs.paths = {path(QStringLiteral("second.rdat"))};
    QVERIFY(f.commands.saveAs());
    QCOMPARE(QFileInfo(path(QStringLiteral("second.rdat"))).size(), qint64(1057));
    QCOMPARE(f.doc.fileTitle(), QStringLiteral("second.rdat"));
}

void TestFileCommands::failedSaveReports_data()
{
    QTest::addColumn<bool>("saveAs");
    QTest::newRow("Save") << false;
    QTest::newRow("Save As") << true;
}

void TestFileCommands::failedSaveReports()
{
    QFETCH(bool, saveAs);
    FileCommandsFixture f(m_defaultPath);
    f.edit(200, 0x77);
    // The parent folders do not exist, so the write fails.
    f.dialogs.paths = {path(QStringLiteral("missing/folder/x.rdat"))};
    QVERIFY(!(saveAs ? f.commands.saveAs() : f.commands.save()));
    QCOMPARE(f.prompter.messages.size(), 1);
    QCOMPARE(f.prompter.messages[0].icon, PromptIcon::Error);
    QVERIFY(f.prompter.messages[0].text.startsWith(QStringLiteral("Cannot save the file")));
    // After the failure, the path stays empty, the title stays "new.rdat" and the edit still
    // counts as unsaved.
    QVERIFY(f.doc.filePath().isEmpty());
    QCOMPARE(f.doc.fileTitle(), QStringLiteral("new.rdat"));
    QVERIFY(f.doc.isModified());  // nothing was saved
}

void TestFileCommands::saveOnFullDisk()
{
#ifndef Q_OS_UNIX
    QSKIP("the full disk is a small tmpfs, mounted on Unix only");
#else
    if (::geteuid() != 0)
        QSKIP("mounting a small file system to fill needs root");
    const QString folder = path(QStringLiteral("small"));
    QVERIFY(QDir().mkpath(folder));
    SmallDisk disk(folder);
    if (!disk.mounted)
        QSKIP(qPrintable(QStringLiteral("cannot mount a small file system here: ") + disk.error));

    const QString file = folder + QStringLiteral("/radio.rdat");
    const QByteArray old = vhfDataFile(0x44);
    {
        QFile out(file);
        QVERIFY(out.open(QIODevice::WriteOnly));
        QCOMPARE(out.write(old), qint64(1057));
    }
    FileCommandsFixture f(m_defaultPath);
    f.dialogs.paths = {file};
    f.prompter.answers = {PromptAnswer::Ok};
    // One Ok answers the cover question. With no edits there is no save question.
    QVERIFY(f.commands.open());
    // Cleared, so the checks below count only the messages from the save.
    f.prompter.messages.clear();
    FillDisk(folder);
    // This listing shows later that no temporary file was left on the full disk.
    const QStringList before = QDir(folder).entryList(QDir::Files | QDir::Hidden);

    f.edit(100, 0x45);
    QVERIFY(!f.commands.save());
    QCOMPARE(f.prompter.messages.size(), 1);
    QCOMPARE(f.prompter.messages[0].icon, PromptIcon::Error);
    QVERIFY2(f.prompter.messages[0].text.contains(file) && f.prompter.messages[0].text.contains(QStringLiteral("the disk is full")),
             qPrintable(f.prompter.messages[0].text));
    QFile kept(file);
    QVERIFY(kept.open(QIODevice::ReadOnly));
    QCOMPARE(kept.readAll(), old);
    QCOMPARE(QDir(folder).entryList(QDir::Files | QDir::Hidden), before);
    QCOMPARE(f.doc.filePath(), file);
    QCOMPARE(f.doc.fileTitle(), QStringLiteral("radio.rdat"));
#endif
}

void TestFileCommands::faultKeepsFileAndName_data()
{
    QTest::addColumn<bool>("saveAs");
    QTest::addColumn<int>("step");
    // Each of the six steps becomes a Save row and a Save As row, twelve rows in all.
    const std::pair<const char *, WriteStep> steps[] = {
        {"create", WriteStep::Create}, {"write", WriteStep::Write},       {"sync", WriteStep::Sync},
        {"close", WriteStep::Close},   {"read back", WriteStep::ReadBack}, {"replace", WriteStep::Replace}};
    for (const auto &[name, step] : steps) {
        QTest::newRow((QByteArray("Save, ") + name).constData()) << false << int(step);
        QTest::newRow((QByteArray("Save As, ") + name).constData()) << true << int(step);
    }
}

void TestFileCommands::faultKeepsFileAndName()
{
    QFETCH(bool, saveAs);
    QFETCH(int, step);
    const QString current = path(QStringLiteral("current.rdat"));
    const QString other = path(QStringLiteral("other.rdat"));
    write(QStringLiteral("current.rdat"), vhfDataFile(0x11));
    write(QStringLiteral("other.rdat"), vhfDataFile(0x22));

    FileCommandsFixture f(m_defaultPath);
    f.dialogs.paths = {current};
    f.prompter.answers = {PromptAnswer::Ok};
    QVERIFY(f.commands.open());
    f.prompter.messages.clear();
    f.edit(100, 0x33);
    // Only saveAs uses this queued path. Save writes to the current file without asking.
    f.dialogs.paths = {other};

    // Cleared straight after the call, before any check can return early.
    DurableWriteTesting::setFaultHook([=](WriteStep now) { return int(now) == step ? EIO : 0; });
    const bool saved = saveAs ? f.commands.saveAs() : f.commands.save();
    DurableWriteTesting::setFaultHook({});

    QVERIFY(!saved);
    QCOMPARE(f.prompter.messages.size(), 1);
    QCOMPARE(f.prompter.messages[0].icon, PromptIcon::Error);
    const QString target = saveAs ? other : current;
    QVERIFY2(f.prompter.messages[0].text.startsWith(QStringLiteral("Cannot save the file ") + QDir::toNativeSeparators(target)),
             qPrintable(f.prompter.messages[0].text));
    QVERIFY(f.prompter.messages[0].text.endsWith(QStringLiteral("The existing file has not been changed.")));
    // Both files keep their markers, while the document keeps its edit and its old name.
    QCOMPARE(ReadDataFile(current).contents.image.at(100), uint8_t(0x11));
    QCOMPARE(ReadDataFile(other).contents.image.at(100), uint8_t(0x22));
    QCOMPARE(f.doc.filePath(), current);
    QCOMPARE(f.doc.fileTitle(), QStringLiteral("current.rdat"));
    QCOMPARE(f.doc.image().at(100), uint8_t(0x33));
    // No file whose name contains ".tmp" may be left in the folder.
    QCOMPARE(QDir(m_dir.path()).entryList(QDir::Files | QDir::Hidden).filter(QStringLiteral(".tmp")), QStringList());
}

void TestFileCommands::newKeepsPathAndTitle()
{
    FileCommandsFixture f(m_defaultPath);
    f.dialogs.paths = {path(QStringLiteral("vhf.rdat"))};
    QVERIFY(f.commands.open());
    // newFile resets the image and band but keeps the path and title. recreate runs once for the
    // open and once for new, two in all.
    f.commands.newFile();
    QCOMPARE(f.doc.filePath(), path(QStringLiteral("vhf.rdat")));
    QCOMPARE(f.doc.fileTitle(), QStringLiteral("vhf.rdat"));
    QCOMPARE(f.doc.image().at(100), uint8_t(0xFF));
    QCOMPARE(f.doc.band(), (BandState{QStringLiteral("UHF"), 400, 470, 470}));
    QCOMPARE(f.recreateCalls, 2);
}

void TestFileCommands::chineseMessages()
{
    InstallLanguage(false);
    FileCommandsFixture f(m_defaultPath);
    QByteArray bad = vhfDataFile(1);
    bad[0] = 'X';
    write(QStringLiteral("bad.rdat"), bad);
    // Two queued answers for the two opens: a file with a broken header, then a failed dialog.
    f.dialogs.paths = {path(QStringLiteral("bad.rdat")), QStringLiteral("!throw")};
    QVERIFY(!f.commands.open());
    QVERIFY(!f.commands.open());
    InstallLanguage(true);
    QCOMPARE(f.dialogs.requests[0].title, QStringLiteral("打开"));
    QVERIFY(f.dialogs.requests[0].filter.startsWith(QStringLiteral("对讲机数据文件(*.rdat)")));
    // The three messages are the cover question and refusal from the first open, then the error
    // from the failed dialog. There is no save question because nothing was edited.
    QCOMPARE(f.prompter.texts(),
             (QStringList{"覆盖当前数据？", "错误的文件！", "未知原因导致操作失败！"}));
    QCOMPARE(f.prompter.messages[1].caption, QStringLiteral("错误"));
}

QTEST_GUILESS_MAIN(TestFileCommands)
#include "tst_filecommands.moc"
