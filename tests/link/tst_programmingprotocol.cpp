/*
 * Runs ProgrammingProtocol against an in-process scripted radio and a scripted user, with no real
 * port or clock. Rig wires the app state, prompter, transport and protocol together and only moves
 * time when pump() is called. Each test sets faults on the radio or answers on the prompter, then
 * starts a Read, Write or Identify. It then checks the frames the port recorded, the prompts
 * shown, the finished signal, the protocol's image and the state's success flag. A read moves 16
 * requests of 64 bytes, a write 48 blocks of 16 bytes, and an identify moves no blocks.
 */
#include "ScriptedRadioTransport.h"

#include "link/ProgrammingProtocol.h"
#include "model/Document.h"
#include "model/ModelSignature.h"
#include "platform/Language.h"
#include "platform/testing/ScriptedPrompter.h"

#include <QSignalSpy>
#include <QTest>

using namespace zr515;

// Registering the enums lets QTest data columns carry them, so QFETCH can read them back in the
// test bodies.
Q_DECLARE_METATYPE(zr515::TransferDirection)
Q_DECLARE_METATYPE(zr515::PortOpenFailure)

namespace {
// Every transfer sends this frame first, as wholeTransfer checks against the port's record.
const QByteArray kHandshake("\x50\x52\x4F\x4B\x52\x41\x4D");
// The prompt text expected after a time-out, a bad reply or a lost port.
const QString kConnection = QStringLiteral("Check connection!Retry or cancel?");
// The prompt text expected when a write finds the radio's band differs from the image's band.
const QString kBand = QStringLiteral("Frequency band is different,Overwrite?");

// The protocol, an in-process radio and a scripted user, with time under the
// test's control: nothing happens unless pump() moves it.
struct Rig
{
    Rig()
    {
        // With automatic ticking off, a due time-out fires only when pump() calls tick(), so each
        // test controls when a reply counts as late.
        protocol.setAutoTick(false);
        // portCannotOpen checks that this name reaches the port, and the access-denied text quotes
        // it.
        protocol.setPortName(QStringLiteral("COM3"));
        // The radio memory is filled with i*7+3 truncated to a byte (0 -> 3, 1 -> 10, 2 -> 17), so
        // a read image differs from the all-0x11 original at each offset.
        for (int i = 0; i < 1024; ++i)
            port.radio.memory()[i] = static_cast<uint8_t>(i * 7 + 3);
        // Tests compare against this all-0x11 image to prove a failed or cancelled transfer stored
        // nothing.
        original.bytes().fill(0x11);
        protocol.setImage(original);
    }

    // Changes one byte of the image a write sends.
    void setImageByte(int offset, uint8_t value)
    {
        // The change goes through image() and setImage(), so the protocol sees it the same way as
        // any other image it is given.
        RadioImage image = protocol.image();
        image.set(offset, value);
        protocol.setImage(image);
    }

    // Replies arrive the moment they are complete; a due tick fires only when
    // nothing else can happen (the reply timed out); late replies come after it.
    void pump()
    {
        // Each step handles one event, in priority order: a pending line loss, then a complete
        // reply, then a due tick. The tick is followed by releasing any late replies, so they
        // arrive after the time-out. With nothing left to do, pump() returns. The 5000-step cap
        // turns a transfer that never settles into a test failure instead of a hang.
        for (int step = 0; step < 5000; ++step) {
            if (port.lossPending)
                port.loseLine();
            else if (port.deliver())
                continue;
            else if (protocol.tickPending()) {
                protocol.tick();
                port.releaseLate();
            } else
                return;
        }
        QFAIL("the transfer never settled");
    }

    // Success means finished was emitted exactly once and its first argument was true. A second
    // emission or a false result both count as failure.
    bool run(TransferDirection direction)
    {
        protocol.start(direction);
        pump();
        return finished.count() == 1 && finished.at(0).at(0).toBool();
    }

    QList<QByteArray> framesStartingWith(char op) const
    {
        QList<QByteArray> frames;
        // Only frames longer than one byte count, so single-byte sends such as the acknowledge or
        // the end byte are never mistaken for a block frame with the same first byte.
        for (const QByteArray &f : port.sent)
            if (f.size() > 1 && f.at(0) == op)
                frames.append(f);
        return frames;
    }

    // Members are built in declaration order. State, prompter and port must exist before the
    // protocol that takes references to them, and the spy must come after the protocol it watches.
    AppState state;
    ScriptedPrompter prompter;
    ScriptedRadioTransport port;
    ProgrammingProtocol protocol{state, port, prompter};
    QSignalSpy finished{&protocol, &ProgrammingProtocol::finished};
    RadioImage original;
};

// This is a snapshot of the radio's memory, shaped as an image so it can be compared with the
// protocol's image.
RadioImage radioImage(const Rig &rig)
{
    return RadioImage(rig.port.radio.memory());
}
} // namespace

class TestProgrammingProtocol : public QObject
{
    Q_OBJECT

private slots:
    // English is installed so prompt texts match the English constants; progressTexts switches
    // language and restores English afterwards.
    void initTestCase() { InstallLanguage(true); }

    void wholeTransfer_data();
    void wholeTransfer();
    void writeNeverSendsLastPage();
    void handshakeRetries_data();
    void handshakeRetries();
    void lateReplyAfterHandshake();
    void lateReplyThenRetry();
    void badReply_data();
    void badReply();
    void dataStoredAtReplyAddress();
    void bandCheck_data();
    void bandCheck();
    void identify_data();
    void identify();
    void newPasswordFrame_data();
    void newPasswordFrame();
    void percentText_data();
    void percentText();
    void progressTexts_data();
    void progressTexts();
    void cancelThenFreshTransfer();
    void closeMidTransfer();
    void portLost_data();
    void portLost();
    void portCannotOpen_data();
    void portCannotOpen();
    void scrambleUpperLimit_data();
    void scrambleUpperLimit();
};

void TestProgrammingProtocol::wholeTransfer_data()
{
    QTest::addColumn<TransferDirection>("direction");
    QTest::addColumn<int>("blocks");
    QTest::addColumn<int>("step");

    // 16 x 64 = 1024 bytes, the whole memory.
    QTest::newRow("read: 16 requests of 64") << TransferDirection::Read << 16 << 64;
    // 48 x 16 = 768 = 0x300 bytes, which is why writeNeverSendsLastPage expects offsets from 0x300
    // upward to stay untouched.
    QTest::newRow("write: 48 blocks of 16") << TransferDirection::Write << 48 << 16;
}

void TestProgrammingProtocol::wholeTransfer()
{
    QFETCH(TransferDirection, direction);
    QFETCH(int, blocks);
    QFETCH(int, step);
    Rig rig;
    QVERIFY(rig.run(direction));

    // Block addresses are multiples of the step: a read expects 0, 64, 128 ... 960 and a write
    // expects 0, 16, 32 ... 752.
    const bool read = direction == TransferDirection::Read;
    QList<int> expected;
    for (int i = 0; i < blocks; ++i)
        expected << i * step;
    QCOMPARE(read ? rig.port.radio.requestAddresses() : rig.port.radio.writeAddresses(), expected);

    // Handshake, identification request, acknowledge ... end byte.
    QCOMPARE(rig.port.sent.at(0), kHandshake);
    QCOMPARE(rig.port.sent.at(1), QByteArray(1, 0x02));
    QCOMPARE(rig.port.sent.at(2), QByteArray(1, 0x06));
    QCOMPARE(rig.port.sent.last(), QByteArray(1, 0x45));
    const QList<QByteArray> frames = rig.framesStartingWith(read ? 0x52 : 0x57);
    QCOMPARE(frames.size(), blocks);
    // The second frame's header is the op byte, the two-byte address of block 1 (0x0040 for a
    // read, 0x0010 for a write), then the block length.
    QCOMPARE(frames.at(1).left(4), QByteArray::fromHex(read ? "52004040" : "57001010"));
    // A read request is the 4-byte header alone, while a write frame is the header plus 16 data
    // bytes, giving 20.
    QCOMPARE(frames.at(0).size(), read ? 4 : 20);

    // After a successful read or write the port is closed and no prompt was shown. A read replaces
    // the image with the radio's memory, and a write leaves the image as given.
    QVERIFY(!rig.port.isOpen());
    QVERIFY(rig.state.transferSucceeded);
    QVERIFY(rig.prompter.messages.isEmpty());
    if (read)
        QCOMPARE(rig.protocol.image(), radioImage(rig));
    else
        QCOMPARE(rig.protocol.image(), rig.original);
}

void TestProgrammingProtocol::writeNeverSendsLastPage()
{
    Rig rig;
    const RadioImage before = radioImage(rig);
    QVERIFY(rig.run(TransferDirection::Write));
    const RadioImage after = radioImage(rig);
    // Offsets below 0x300 must carry the written image, and the last 0x100 bytes must keep what
    // the radio held before.
    for (int i = 0; i < 1024; ++i)
        QCOMPARE(after.at(i), i < 0x300 ? rig.protocol.image().at(i) : before.at(i));
}

void TestProgrammingProtocol::handshakeRetries_data()
{
    QTest::addColumn<int>("silent");
    QTest::addColumn<int>("wrong");
    QTest::addColumn<bool>("prompted");

    // Up to 10 failed handshakes of either kind are retried without asking, and the 11th failure
    // brings the Retry/Cancel prompt.
    QTest::newRow("10 wrong answers: silent retries") << 0 << 10 << false;
    QTest::newRow("11 wrong answers: prompt") << 0 << 11 << true;
    QTest::newRow("10 time-outs: silent retries") << 10 << 0 << false;
    QTest::newRow("11 time-outs: prompt") << 11 << 0 << true;
    // 5 + 5 = 10 failures still go unprompted, while the next row's 6 + 5 = 11 crosses the limit.
    QTest::newRow("5 time-outs and 5 wrong") << 5 << 5 << false;
    QTest::newRow("6 time-outs and 5 wrong: prompt") << 6 << 5 << true;
}

void TestProgrammingProtocol::handshakeRetries()
{
    QFETCH(int, silent);
    QFETCH(int, wrong);
    QFETCH(bool, prompted);
    Rig rig;
    rig.port.radio.faults().silentHandshakes = silent;
    rig.port.radio.faults().wrongHandshakes = wrong;
    int handshakesAtPrompt = -1;
    // The hook records the handshake count at the moment of the prompt, so any later handshake
    // cannot inflate it.
    rig.prompter.onAsk = [&] { handshakesAtPrompt = rig.port.radio.handshakesSeen(); };
    // Cancel ends the transfer at the first prompt, so the run reports failure.
    rig.prompter.answers = {PromptAnswer::Cancel};

    const bool ok = rig.run(TransferDirection::Read);

    QCOMPARE(ok, !prompted);
    if (prompted) {
        QCOMPARE(rig.prompter.texts(), QStringList{kConnection});
        QCOMPARE(rig.prompter.messages.at(0).icon, PromptIcon::Error);
        QCOMPARE(rig.prompter.messages.at(0).buttons, PromptButtons::RetryCancel);
        QCOMPARE(rig.prompter.messages.at(0).caption, QStringLiteral("ZR515"));
        QCOMPARE(handshakesAtPrompt, 11);
        QVERIFY(!rig.port.isOpen());
        QCOMPARE(rig.protocol.image(), rig.original);
        QVERIFY(!rig.state.transferSucceeded);
    } else {
        QVERIFY(rig.prompter.messages.isEmpty());
        // The count is every failed handshake plus the one that succeeded, for example 5 + 5 + 1 =
        // 11.
        QCOMPARE(rig.port.radio.handshakesSeen(), silent + wrong + 1);
        QCOMPARE(rig.protocol.image(), radioImage(rig));
    }
}

void TestProgrammingProtocol::lateReplyAfterHandshake()
{
    Rig rig;
    // The reply for block 3 only arrives after its time-out tick has fired.
    rig.port.radio.faults().lateBlock = 3;
    rig.prompter.answers = {PromptAnswer::Cancel};
    int handshakesAtPrompt = -1;
    rig.prompter.onAsk = [&] { handshakesAtPrompt = rig.port.radio.handshakesSeen(); };

    QVERIFY(!rig.run(TransferDirection::Read));
    // One time-out after the handshake is enough: no silent retry.
    QCOMPARE(rig.prompter.texts(), QStringList{kConnection});
    // Only the first handshake was seen, so the time-out went straight to the prompt without a new
    // handshake.
    QCOMPARE(handshakesAtPrompt, 1);
    // Blocks 0 to 2 had already arrived, yet the image is untouched, so partial read data never
    // reaches the image.
    QCOMPARE(rig.protocol.image(), rig.original);
    QVERIFY(!rig.state.transferSucceeded);
}

void TestProgrammingProtocol::lateReplyThenRetry()
{
    Rig rig;
    // No answer is scripted here, so whatever the prompter does by default must continue the
    // transfer for run() to succeed.
    rig.port.radio.faults().lateBlock = 5;
    // The user fixes the cable, then presses Retry; the late reply still arrives.
    rig.prompter.onAsk = [&] { rig.port.radio.faults().lateBlock = -1; };

    QVERIFY(rig.run(TransferDirection::Read));
    QCOMPARE(rig.prompter.texts(), QStringList{kConnection});
    QCOMPARE(rig.protocol.image(), radioImage(rig));
    // Exactly 16 requests in all shows the late reply for block 5 was used and its request was not
    // sent a second time.
    QCOMPARE(rig.port.radio.requestAddresses().size(), 16);
}

void TestProgrammingProtocol::badReply_data()
{
    QTest::addColumn<TransferDirection>("direction");
    QTest::addColumn<QString>("fault");

    QTest::newRow("read: garbage instead of data") << TransferDirection::Read << "garbage";
    QTest::newRow("write: garbage instead of acknowledge") << TransferDirection::Write << "garbage";
    QTest::newRow("read: address past the image") << TransferDirection::Read << "outOfRange";
}

void TestProgrammingProtocol::badReply()
{
    QFETCH(TransferDirection, direction);
    QFETCH(QString, fault);
    Rig rig;
    // Either fault hits block 4, after the handshake and the first blocks have gone through.
    if (fault == "garbage")
        rig.port.radio.faults().garbageBlock = 4;
    else
        rig.port.radio.faults().outOfRangeBlock = 4;
    rig.prompter.answers = {PromptAnswer::Cancel};

    QVERIFY(!rig.run(direction));
    QCOMPARE(rig.prompter.texts(), QStringList{kConnection});
    QCOMPARE(rig.protocol.image(), rig.original);
    QVERIFY(!rig.state.transferSucceeded);
    // No end byte after a failure.
    QVERIFY(rig.port.sent.last() != QByteArray(1, 0x45));
}

void TestProgrammingProtocol::dataStoredAtReplyAddress()
{
    Rig rig;
    // The data for block 2 is stored at the reply's address 0xC0, and block 3 later writes the
    // same range again.
    rig.port.radio.faults().shiftedBlock = 2;  // asked 0x0080, answers 0x00C0
    QVERIFY(rig.run(TransferDirection::Read));
    const RadioImage radio = radioImage(rig);
    for (int i = 0; i < 1024; ++i) {
        // Nothing was stored for 0x80 to 0xBF, so those offsets keep the original 0x11.
        const bool skipped = i >= 0x80 && i < 0xC0;
        QCOMPARE(rig.protocol.image().at(i), skipped ? rig.original.at(i) : radio.at(i));
    }
}

void TestProgrammingProtocol::bandCheck_data()
{
    QTest::addColumn<TransferDirection>("direction");
    QTest::addColumn<int>("radioFlag");
    QTest::addColumn<int>("imageCode");
    QTest::addColumn<bool>("asked");

    // Image byte 445 holds the band code; in these rows 0x01 pairs with VHF and 0x73 with UHF.
    QTest::newRow("write, both UHF") << TransferDirection::Write << 0 << 0x73 << false;
    QTest::newRow("write, both VHF") << TransferDirection::Write << 1 << 0x01 << false;
    QTest::newRow("write, VHF radio, UHF image") << TransferDirection::Write << 1 << 0x73 << true;
    QTest::newRow("write, UHF radio, VHF image") << TransferDirection::Write << 0 << 0x01 << true;
    // Only a radio flag of exactly 1 counts as VHF, so 0x73 is treated as UHF and conflicts with a
    // VHF image.
    QTest::newRow("write, radio flag 0x73 is not VHF") << TransferDirection::Write << 0x73 << 0x01 << true;
    QTest::newRow("read, bands differ") << TransferDirection::Read << 1 << 0x73 << false;
}

void TestProgrammingProtocol::bandCheck()
{
    QFETCH(TransferDirection, direction);
    QFETCH(int, radioFlag);
    QFETCH(int, imageCode);
    QFETCH(bool, asked);

    // Each row runs twice on a fresh Rig, once answering Ok and once Cancel. Rows that expect no
    // question only check that none was asked.
    for (const PromptAnswer answer : {PromptAnswer::Ok, PromptAnswer::Cancel}) {
        Rig rig;
        rig.port.radio.setBandFlag(static_cast<uint8_t>(radioFlag));
        rig.setImageByte(445, static_cast<uint8_t>(imageCode));
        rig.prompter.answers = {answer};
        const bool ok = rig.run(direction);
        QCOMPARE(rig.prompter.texts(), asked ? QStringList{kBand} : QStringList{});
        if (!asked)
            continue;
        QCOMPARE(rig.prompter.messages.at(0).icon, PromptIcon::Warning);
        QCOMPARE(rig.prompter.messages.at(0).buttons, PromptButtons::OkCancel);
        QCOMPARE(ok, answer == PromptAnswer::Ok);
        if (answer == PromptAnswer::Cancel) {
            // The end byte replaces the acknowledge; nothing is written.
            QCOMPARE(rig.port.sent.size(), 3);
            QCOMPARE(rig.port.sent.at(2), QByteArray(1, 0x45));
            QVERIFY(rig.port.radio.writeAddresses().isEmpty());
            QVERIFY(!rig.port.isOpen());
        }
    }
}

void TestProgrammingProtocol::identify_data()
{
    QTest::addColumn<int>("radioFlag");
    QTest::addColumn<bool>("vhf");

    QTest::newRow("VHF radio") << 1 << true;
    QTest::newRow("UHF radio") << 0 << false;
    QTest::newRow("flag 0x73 is not VHF") << 0x73 << false;
}

void TestProgrammingProtocol::identify()
{
    QFETCH(int, radioFlag);
    QFETCH(bool, vhf);

    Rig rig;
    rig.port.radio.setBandFlag(static_cast<uint8_t>(radioFlag));
    const RadioImage memoryBefore = radioImage(rig);
    QVERIFY(rig.run(TransferDirection::Identify));
    // As identify_data shows, only flag value 1 gives VHF.
    QCOMPARE(rig.protocol.radioIsVhf(), vhf);
    // Handshake, identification request, end byte: no block moves either way.
    QCOMPARE(rig.port.sent.size(), 3);
    QCOMPARE(rig.port.sent.at(2), QByteArray(1, 0x45));
    QVERIFY(rig.framesStartingWith(0x52).isEmpty());
    QVERIFY(rig.port.radio.writeAddresses().isEmpty());
    QVERIFY(rig.prompter.messages.isEmpty());
    QVERIFY(!rig.port.isOpen());
    // Identify finishes with true but does not mark the transfer as succeeded.
    QVERIFY(!rig.state.transferSucceeded);
    QCOMPARE(rig.protocol.image(), rig.original);
    QCOMPARE(radioImage(rig), memoryBefore);
}

void TestProgrammingProtocol::newPasswordFrame_data()
{
    QTest::addColumn<bool>("send");
    QTest::addColumn<QString>("password");
    QTest::addColumn<QByteArray>("first6");

    QTest::newRow("3 characters") << true << "abc" << QByteArray("abc\xFF\xFF\xFF");
    QTest::newRow("6 characters") << true << "123456" << QByteArray("123456");
    QTest::newRow("empty: all 0xFF") << true << "" << QByteArray(6, '\xFF');
    QTest::newRow("Latin-1 code") << true << QString(QChar(0xE9)) << QByteArray("\xE9\xFF\xFF\xFF\xFF\xFF");
    QTest::newRow("not ticked: image bytes") << false << "abc" << QByteArray("\x11\x11\x11\x11\x11\x11");
}

void TestProgrammingProtocol::newPasswordFrame()
{
    QFETCH(bool, send);
    QFETCH(QString, password);
    QFETCH(QByteArray, first6);
    Rig rig;
    // Offsets 0x2F0 to 0x2F5 get 0x11 and 0x2F6 to 0x2FF get the low byte of their offset (0xF6 to
    // 0xFF), so each tail byte is recognisable in the frame.
    for (int i = 0x2F0; i < 0x300; ++i)
        rig.setImageByte(i, i < 0x2F6 ? 0x11 : static_cast<uint8_t>(i));
    const RadioImage before = rig.protocol.image();
    rig.protocol.setNewPassword(send, password);
    QVERIFY(rig.run(TransferDirection::Write));

    // The last write frame is the block at 0x2F0, the one that carries the password area.
    const QByteArray frame = rig.framesStartingWith(0x57).last();
    QCOMPARE(frame.left(4), QByteArray::fromHex("5702F010"));
    // The first six data bytes are the password, one byte per character and padded with 0xFF, or
    // the image's own bytes when sending is off.
    QCOMPARE(frame.mid(4, 6), first6);
    // The remaining ten bytes always come from the image.
    QCOMPARE(frame.mid(10), QByteArray(reinterpret_cast<const char *>(before.data()) + 0x2F6, 10));
    // The password is placed only in the outgoing frame; the image itself is never changed.
    QCOMPARE(rig.protocol.image(), before);
    // Every other frame carries the image as it is.
    const QByteArray earlier = rig.framesStartingWith(0x57).at(0x2E);
    QCOMPARE(earlier.mid(4), QByteArray(reinterpret_cast<const char *>(before.data()) + 0x2E0, 16));
}

void TestProgrammingProtocol::percentText_data()
{
    QTest::addColumn<double>("fraction");
    QTest::addColumn<QString>("text");

    // A zero percent shows only the sign, without a digit.
    QTest::newRow("0") << 0.0 << "%";
    QTest::newRow("0.4 percent rounds to 0") << 0.004 << "%";
    // 1/48 is about 2.08 percent, which rounds to 2.
    QTest::newRow("one block of 48") << 1.0 / 48 << "2%";
    QTest::newRow("half") << 0.5 << "50%";
    QTest::newRow("whole") << 1.0 << "100%";
    // Fractions above 1 are clamped, so 1.2 shows 100%.
    QTest::newRow("above 1 shown as 1") << 1.2 << "100%";
}

void TestProgrammingProtocol::percentText()
{
    QFETCH(double, fraction);
    QTEST(ProgrammingProtocol::percentText(fraction), "text");
}

void TestProgrammingProtocol::progressTexts_data()
{
    QTest::addColumn<bool>("english");
    QTest::addColumn<TransferDirection>("direction");
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("middle");
    QTest::addColumn<QString>("last");

    QTest::newRow("read, English") << true << TransferDirection::Read << "Complete:%"
                                   << "Complete:50%" << "Complete:100%";
    QTest::newRow("write, English") << true << TransferDirection::Write << "Complete:%"
                                    << "Complete:50%" << "Complete:100%";
    QTest::newRow("write, Chinese") << false << TransferDirection::Write << "完成进度:%"
                                    << "完成进度:50%" << "完成进度:100%";
}

void TestProgrammingProtocol::progressTexts()
{
    QFETCH(bool, english);
    QFETCH(TransferDirection, direction);
    InstallLanguage(english);
    Rig rig;
    QSignalSpy progress(&rig.protocol, &ProgrammingProtocol::progressChanged);
    QStringList texts;
    connect(&rig.protocol, &ProgrammingProtocol::progressChanged,
            [&](double, const QString &text) { texts << text; });
    // English is reinstalled before any check, so a failing check cannot leave later tests in
    // Chinese.
    QVERIFY(rig.run(direction));
    InstallLanguage(true);

    // One update per acknowledge: after the identification and after every block.
    QCOMPARE(texts.size(), direction == TransferDirection::Read ? 17 : 49);
    QTEST(texts.first(), "first");
    // The middle text is at index 8 of 17 for a read (8 of 16 blocks) and index 24 of 49 for a
    // write (24 of 48 blocks); both give 50%.
    QTEST(texts.at(texts.size() / 2), "middle");
    QTEST(texts.last(), "last");
    // The first update reports 0.0, as the identification acknowledge comes before any block
    // moves.
    QCOMPARE(progress.first().at(0).toDouble(), 0.0);
    QCOMPARE(progress.last().at(0).toDouble(), 1.0);
}

void TestProgrammingProtocol::cancelThenFreshTransfer()
{
    Rig rig;
    rig.port.radio.faults().garbageBlock = 2;
    rig.prompter.answers = {PromptAnswer::Cancel};
    QVERIFY(!rig.run(TransferDirection::Read));
    QCOMPARE(rig.prompter.messages.size(), 1);

    // The next press of Read: the radio needs three handshakes this time,
    // which must be retried silently, not prompted at once.
    rig.finished.clear();
    rig.port.radio.faults().garbageBlock = -1;
    // The silent-handshake threshold is offset by the handshakes already seen, so exactly the next
    // three go unanswered.
    rig.port.radio.faults().silentHandshakes = rig.port.radio.handshakesSeen() + 3;
    QVERIFY(rig.run(TransferDirection::Read));
    // Still one message means the retry count started afresh rather than carrying over from the
    // cancelled transfer.
    QCOMPARE(rig.prompter.messages.size(), 1);
    QCOMPARE(rig.protocol.image(), radioImage(rig));
}

void TestProgrammingProtocol::closeMidTransfer()
{
    Rig rig;
    rig.protocol.start(TransferDirection::Read);
    // Ten replies move the read past the handshake and several blocks before the abort.
    for (int i = 0; i < 10; ++i)
        QVERIFY(rig.port.deliver());
    QVERIFY(rig.protocol.isBusy());
    // After abort() the port is closed, no tick is due and the protocol is idle. pump() then finds
    // nothing to do, so finished is never emitted and no prompt appears.
    rig.protocol.abort();

    QVERIFY(!rig.port.isOpen());
    QVERIFY(!rig.protocol.tickPending());
    QVERIFY(!rig.protocol.isBusy());
    rig.pump();
    QCOMPARE(rig.finished.count(), 0);
    QCOMPARE(rig.protocol.image(), rig.original);
    QVERIFY(!rig.state.transferSucceeded);
    QVERIFY(rig.prompter.messages.isEmpty());
}

void TestProgrammingProtocol::portLost_data()
{
    QTest::addColumn<TransferDirection>("direction");
    QTest::addColumn<bool>("retry");
    QTest::addColumn<bool>("pluggedIn");

    QTest::newRow("read, cancel") << TransferDirection::Read << false << false;
    QTest::newRow("read, plugged in again, retry") << TransferDirection::Read << true << true;
    QTest::newRow("write, plugged in again, retry") << TransferDirection::Write << true << true;
    QTest::newRow("read, retry while still unplugged") << TransferDirection::Read << true << false;
}

void TestProgrammingProtocol::portLost()
{
    QFETCH(TransferDirection, direction);
    QFETCH(bool, retry);
    QFETCH(bool, pluggedIn);
    Rig rig;
    rig.port.radio.faults().hangUpBlock = 6;
    rig.prompter.answers = {retry ? PromptAnswer::Retry : PromptAnswer::Cancel};
    rig.prompter.onAsk = [&] {
        // Only the first prompt changes the setup; a second prompt, such as the reselect-port
        // message, leaves it alone.
        if (rig.prompter.messages.size() > 1)
            return;
        QVERIFY(!rig.port.isOpen());
        rig.port.radio.faults().hangUpBlock = -1;
        // Whether the reopen on Retry fails stands in for the cable being plugged back in or not.
        rig.port.openFails = !pluggedIn;
    };

    const bool success = retry && pluggedIn;
    QCOMPARE(rig.run(direction), success);
    QStringList expected{kConnection};
    if (retry && !pluggedIn)
        expected << "Please reselect COM port!";
    QCOMPARE(rig.prompter.texts(), expected);
    // Retry opens the port a second time, while Cancel keeps the single opening made at the start.
    QCOMPARE(rig.port.openCount, retry ? 2 : 1);
    QVERIFY(!rig.port.isOpen());
    QVERIFY(!rig.protocol.isBusy());
    if (success && direction == TransferDirection::Read)
        QCOMPARE(rig.protocol.image(), radioImage(rig));
    else
        QCOMPARE(rig.protocol.image(), rig.original);
    QCOMPARE(rig.state.transferSucceeded, success);
}

void TestProgrammingProtocol::portCannotOpen_data()
{
    QTest::addColumn<PortOpenFailure>("failure");
    QTest::addColumn<QString>("text");

    QTest::newRow("no such port") << PortOpenFailure::NotFound << "Please reselect COM port!";
    QTest::newRow("other failure") << PortOpenFailure::Other << "Please reselect COM port!";
    // The system refused the port: the user learns why and what to do.
    QTest::newRow("refused") << PortOpenFailure::AccessDenied
                             << "The serial port COM3 is in use by another program.\n"
                                "Close that program, then try again.";
}

void TestProgrammingProtocol::portCannotOpen()
{
    QFETCH(PortOpenFailure, failure);
    Rig rig;
    rig.port.openFails = true;
    rig.port.failure = failure;
    // start() returns false at once when the port cannot be opened. The prompt is shown and no
    // bytes are sent.
    QVERIFY(!rig.protocol.start(TransferDirection::Read));
    QTEST(rig.prompter.texts().join(QString()), "text");
    QCOMPARE(rig.prompter.texts().size(), 1);
    QCOMPARE(rig.prompter.messages.at(0).buttons, PromptButtons::Ok);
    QCOMPARE(rig.prompter.messages.at(0).icon, PromptIcon::Error);
    QCOMPARE(rig.port.lastPortName, QStringLiteral("COM3"));
    QVERIFY(rig.port.sent.isEmpty());
    // finished(false) is seen once pump() runs, and the protocol is idle again.
    rig.pump();
    QCOMPARE(rig.finished.count(), 1);
    QCOMPARE(rig.finished.at(0).at(0).toBool(), false);
    QVERIFY(!rig.protocol.isBusy());
}

void TestProgrammingProtocol::scrambleUpperLimit_data()
{
    QTest::addColumn<int>("scramble");
    QTest::addColumn<bool>("vhf");
    QTest::addColumn<int>("upperLimit");

    QTest::newRow("scramble on, 400 MHz band") << 1 << false << 520;
    QTest::newRow("scramble off") << 0 << false << 470;
    QTest::newRow("scramble 2 is not on") << 2 << false << 470;
    QTest::newRow("other band") << 1 << true << 174;
}

// What a read brings decides the transmit limit once the document takes it.
void TestProgrammingProtocol::scrambleUpperLimit()
{
    QFETCH(int, scramble);
    QFETCH(bool, vhf);
    Rig rig;
    // Offset 300 is the byte the read carries through to the image and that Document reads as the
    // scramble setting.
    rig.port.radio.memory()[300] = static_cast<uint8_t>(scramble);
    // A band code the table does not know: the limits in force stay.
    rig.port.radio.memory()[ImageMap::BandFamily] = Signature::FamilyUhf;
    // A band code of 0 is the unknown code the comment above describes.
    rig.port.radio.memory()[ImageMap::BandCode] = 0;
    Document document;
    if (vhf) {
        RadioImage image;
        // For the VHF row the document starts from an image signed for 174 MHz, and the scramble
        // setting does not raise that limit.
        WriteModelSignature(image, 174);
        document.reset(image, {}, {}, QStringLiteral("new.rdat"));
    }
    QVERIFY(rig.run(TransferDirection::Read));
    QCOMPARE(rig.protocol.image().at(300), uint8_t(scramble));
    document.applyRead(rig.protocol.image());
    // With scramble exactly 1 on the 400 MHz band the limit rises from 470 to 520; the value 2
    // counts as off.
    QTEST(document.band().upperLimit, "upperLimit");
}

QTEST_GUILESS_MAIN(TestProgrammingProtocol)
#include "tst_programmingprotocol.moc"
