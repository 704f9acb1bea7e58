/*
 * Tests the Document that wraps a radio image. Each change is a closure run through edit and
 * becomes a QUndoStack step. The scope chooses which signal fires. The modified flag tracks the
 * clean point set by markSaved. Loading or resetting starts a fresh history, and reads and model
 * changes carry their band with them. Two helpers are used: label wraps fixed text as a StepLabel,
 * and setByte writes one byte as a single step.
 */
#include "model/Document.h"
#include "tests/support/ChannelFixture.h"

#include <QSignalSpy>
#include <QTest>

using namespace zr515;

namespace {
// A StepLabel is something the document can call to get a step's text, and wrapping a fixed string
// lets tests pass plain names wherever it expects one.
StepLabel label(const QString &text)
{
    return [text] { return text; };
}

// Writes one byte as its own undo step; the scope defaults to settings, so settingsChanged fires
// unless a test passes another scope.
void setByte(Document &document, int offset, uint8_t value, EditScope scope = EditScope::settings())
{
    document.edit(label(QStringLiteral("byte %1").arg(offset)), scope,
                  [offset, value](RadioImage &image) { image.set(offset, value); });
}
} // namespace

// The document's contract: every change is a step that undo takes back to the
// byte, announced by the signal of its scope, and the modified state follows
// the history.
class TestDocument : public QObject
{
    Q_OBJECT

private slots:
    void editIsOneUndoableStep();
    void unchangedEditIsNoStep();
    void signalsFollowTheScope_data();
    void signalsFollowTheScope();
    void modifiedFollowsTheHistory();
    void resetStartsAFreshHistory();
    void readIsUndoableWithItsBand();
    void modelChangeIsUndoable();
    void normaliseIsNoStep();
    void keepsAThousandSteps();
    void stepsAreRenamedOnLanguageChange();
    void pendingEditsAreAskedForOnce();
};

void TestDocument::editIsOneUndoableStep()
{
    Document document;
    fixture::load(document, fixture::channelImage());
    const RadioImage start = document.image();

    // edit returns true when the closure changed the image and a step was pushed; an edit that
    // changes nothing returns false, as the next test shows.
    QVERIFY(document.edit(label(QStringLiteral("Delete Channel 1")), EditScope::allChannels(),
                          [](RadioImage &image) { DeleteChannel(image, 1); }));
    const RadioImage edited = document.image();
    QVERIFY(edited != start);
    // The whole closure is a single step, however much DeleteChannel changed.
    QCOMPARE(document.undoStack().count(), 1);
    QCOMPARE(document.undoStack().undoText(), QStringLiteral("Delete Channel 1"));

    document.undoStack().undo();
    QCOMPARE(document.image(), start);
    document.undoStack().redo();
    QCOMPARE(document.image(), edited);
}

void TestDocument::unchangedEditIsNoStep()
{
    Document document;
    QSignalSpy changed(&document, &Document::settingsChanged);
    // The empty closure leaves the image equal, so there is no step, no signal and no modified
    // state.
    QVERIFY(!document.edit(label(QStringLiteral("nothing")), EditScope::settings(), [](RadioImage &) {}));
    QCOMPARE(document.undoStack().count(), 0);
    QCOMPARE(changed.count(), 0);
    QVERIFY(!document.isModified());
}

void TestDocument::signalsFollowTheScope_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("signal");
    QTest::newRow("channels") << int(EditScope::Channels) << "channels";
    QTest::newRow("settings") << int(EditScope::Settings) << "settings";
    QTest::newRow("key") << int(EditScope::Key) << "key";
    QTest::newRow("whole image") << int(EditScope::Whole) << "replaced";
}

void TestDocument::signalsFollowTheScope()
{
    QFETCH(int, kind);
    QFETCH(QString, signal);
    Document document;
    QSignalSpy channels(&document, &Document::channelsChanged);
    QSignalSpy settings(&document, &Document::settingsChanged);
    QSignalSpy key(&document, &Document::keyChanged);
    QSignalSpy replaced(&document, &Document::imageReplaced);

    // The kind is stored as an int in the row and cast back here; 2 and 5 are the values that
    // channelsChanged must carry, as the check at the end shows.
    const EditScope scope{EditScope::Kind(kind), 2, 5};
    // Every kind writes the same offset, so the signal that fires depends on the scope alone and
    // not on which byte changed.
    setByte(document, ImageMap::KeyPf1, 4, scope);
    document.undoStack().undo();
    document.undoStack().redo();

    // Edit, undo and redo each announce once, through the scope's signal only.
    QCOMPARE(channels.count(), signal == QLatin1String("channels") ? 3 : 0);
    QCOMPARE(settings.count(), signal == QLatin1String("settings") ? 3 : 0);
    QCOMPARE(key.count(), signal == QLatin1String("key") ? 3 : 0);
    QCOMPARE(replaced.count(), signal == QLatin1String("replaced") ? 3 : 0);
    // Only the channels signal is checked for arguments, and its first emission must carry exactly
    // 2 and 5.
    if (!channels.isEmpty())
        QCOMPARE(channels.first(), (QList<QVariant>{2, 5}));
}

void TestDocument::modifiedFollowsTheHistory()
{
    Document document;
    QSignalSpy modified(&document, &Document::modifiedChanged);
    QVERIFY(!document.isModified());

    setByte(document, ImageMap::SquelchLevel, 3);
    QVERIFY(document.isModified());
    document.undoStack().undo();
    QVERIFY(!document.isModified());  // back where it started
    document.undoStack().redo();
    // markSaved makes the current history position the clean point, so a later undo moves away
    // from it.
    document.markSaved();
    QVERIFY(!document.isModified());
    document.undoStack().undo();
    QVERIFY(document.isModified());  // now differs from what was saved
    // The five emissions are edit, undo, redo, markSaved and undo again, and each one flips the
    // flag.
    QCOMPARE(modified.count(), 5);
}

void TestDocument::resetStartsAFreshHistory()
{
    Document document;
    setByte(document, ImageMap::SquelchLevel, 3);
    QSignalSpy replaced(&document, &Document::imageReplaced);
    QSignalSpy named(&document, &Document::fileNameChanged);

    RadioImage vhf = fixture::channelImage();
    // Loading with a band replaces the image and the band, clears the undo history and the
    // modified flag, and emits imageReplaced once.
    fixture::load(document, vhf, BandState{QStringLiteral("VHF"), 136, 174, 174});
    QCOMPARE(document.undoStack().count(), 0);
    QVERIFY(!document.isModified());
    QCOMPARE(document.band(), (BandState{QStringLiteral("VHF"), 136, 174, 174}));
    QCOMPARE(replaced.count(), 1);

    // The empty braces pass a default band; only the file path and title matter here, and they
    // must raise fileNameChanged once.
    document.reset(document.image(), {}, QStringLiteral("/tmp/a.rdat"), QStringLiteral("a.rdat"));
    QCOMPARE(named.count(), 1);
    QCOMPARE(document.fileTitle(), QStringLiteral("a.rdat"));
}

void TestDocument::readIsUndoableWithItsBand()
{
    Document document;
    fixture::load(document, fixture::channelImage());
    const RadioImage before = document.image();
    const BandState bandBefore = document.band();

    // A radio with scramble enabled and a band code the table lacks keeps
    // the 400 MHz band with the 520 MHz transmit limit.
    RadioImage read = fixture::channelImage();
    read.set(ImageMap::ScrambleEnable, 1);
    read.set(ImageMap::BandFamily, Signature::FamilyUhf);
    read.set(ImageMap::BandCode, 0x99);
    QSignalSpy band(&document, &Document::bandChanged);
    // applyRead is an undoable step that also sets the band worked out from the read bytes, so
    // bandChanged fires once.
    document.applyRead(read);
    QCOMPARE(document.image(), read);
    QCOMPARE(document.band().upperLimit, 520);
    QCOMPARE(band.count(), 1);
    QVERIFY(document.isModified());

    // Undo restores the band together with the image.
    document.undoStack().undo();
    QCOMPARE(document.image(), before);
    QCOMPARE(document.band(), bandBefore);

    // A known band code sets the limits anew.
    read.set(ImageMap::BandCode, 0x43);
    document.applyRead(read);
    // Expected values for this band code; the band follows the code that was read and not the
    // earlier band.
    QCOMPARE(document.band(), (BandState{QStringLiteral("UHF"), 400, 430, 430}));
}

void TestDocument::modelChangeIsUndoable()
{
    Document document;
    fixture::load(document, fixture::channelImage());
    const RadioImage before = document.image();
    RadioImage blank;
    blank.bytes().fill(0xFF);
    // The blank image is all 0xFF plus a model signature for the 174 limit, and it is paired below
    // with the matching VHF band.
    WriteModelSignature(blank, 174);
    const BandState vhf{QStringLiteral("VHF"), 136, 174, 174};
    document.changeModel(blank, vhf);
    QCOMPARE(document.band(), vhf);
    QCOMPARE(document.image(), blank);
    document.undoStack().undo();
    QCOMPARE(document.image(), before);
    // Undo brings back the band the fixture loaded with, whose name is UHF.
    QCOMPARE(document.band().name, QStringLiteral("UHF"));
}

void TestDocument::normaliseIsNoStep()
{
    Document document;
    // normalise changes the image without pushing a step and without marking the document
    // modified.
    document.normalise([](RadioImage &image) { image.set(ImageMap::KeyPf1, 0xFF); });
    QCOMPARE(document.image().at(ImageMap::KeyPf1), uint8_t(0xFF));
    QCOMPARE(document.undoStack().count(), 0);
    QVERIFY(!document.isModified());
}

void TestDocument::keepsAThousandSteps()
{
    Document document;
    const RadioImage start = document.image();
    // Offsets wrap at ImageMap::Size and values run from 1 to 251, never 0; the final comparison
    // holds only if all thousand steps can be undone.
    for (int i = 0; i < 1000; ++i)
        setByte(document, i % ImageMap::Size, static_cast<uint8_t>(i % 251 + 1));
    while (document.undoStack().canUndo())
        document.undoStack().undo();
    QCOMPARE(document.image(), start);
}

void TestDocument::stepsAreRenamedOnLanguageChange()
{
    Document document;
    QString language = QStringLiteral("en");
    // The label captures language by reference, so calling it again after language changes gives
    // the other text.
    document.edit([&language] { return language == QLatin1String("en") ? QStringLiteral("Key") : QStringLiteral("按键"); },
                  EditScope::key(), [](RadioImage &image) { image.set(ImageMap::KeyPf1, 4); });
    QCOMPARE(document.undoStack().undoText(), QStringLiteral("Key"));
    language = QStringLiteral("zh");
    QSignalSpy text(&document.undoStack(), &QUndoStack::undoTextChanged);
    // retranslate asks each step's label again, and the undo text change is announced once.
    document.retranslate();
    QCOMPARE(document.undoStack().undoText(), QStringLiteral("按键"));
    QCOMPARE(text.count(), 1);
}

void TestDocument::pendingEditsAreAskedForOnce()
{
    Document document;
    int asked = 0;
    // The handler calls commitPendingEdits again from inside the request, and the count of one
    // means the document does not ask again while it is already asking.
    QObject::connect(&document, &Document::pendingEditsRequested, [&] {
        ++asked;
        document.commitPendingEdits();  // a window committing may ask again
    });
    document.commitPendingEdits();
    QCOMPARE(asked, 1);
}

QTEST_GUILESS_MAIN(TestDocument)
#include "tst_document.moc"
