/*
 * Keeps the edited image, its band and its file name, and turns each change into a whole-snapshot
 * step on a QUndoStack. Besides reset and normalise, every change builds an after-snapshot and
 * pushes a SnapshotStep. QUndoStack::push runs that step's redo, which calls restore. restore
 * installs the snapshot, and announce emits the signal that matches the step's EditScope, plus
 * bandChanged when the band differs. The stack's clean state stands for the saved state and is
 * passed on as modifiedChanged.
 */
#include "model/Document.h"

#include "model/ModelSignature.h"

#include <QUndoCommand>

namespace zr515 {

namespace {
constexpr uint8_t ScrambleOn = 1;
constexpr int ScrambleBandLow = 400;
constexpr int ScrambleUpperLimit = 520;

// One undo step: the image and band before and after it. Whole snapshots
// make undo exact to the byte whatever the edit did.
class SnapshotStep : public QUndoCommand
{
public:
    SnapshotStep(Document &document, StepLabel label, EditScope scope, Document::Snapshot before,
                 Document::Snapshot after)
        : m_document(document), m_label(std::move(label)), m_scope(scope), m_before(std::move(before)),
          m_after(std::move(after))
    {
        // The label function is called now, so the step has its text as soon as the Edit menu can
        // show it; retranslate calls relabel again later.
        relabel();
    }

    void undo() override { m_document.restore(m_before, m_scope); }
    void redo() override { m_document.restore(m_after, m_scope); }
    void relabel() { setText(m_label ? m_label() : QString()); }

private:
    Document &m_document;
    StepLabel m_label;
    EditScope m_scope;
    Document::Snapshot m_before;
    Document::Snapshot m_after;
};
} // namespace

Document::Document(QObject *parent) : QObject(parent)
{
    // Qt accepts an undo limit only while the stack is empty, so it is set here before anything is
    // pushed.
    m_undo.setUndoLimit(UndoLimit);
    connect(&m_undo, &QUndoStack::cleanChanged, this, [this](bool clean) { emit modifiedChanged(!clean); });
}

Document::~Document() = default;

bool Document::isModified() const
{
    return !m_undo.isClean();
}

void Document::reset(const RadioImage &image, const SoftwareData &software, const QString &filePath,
                     const QString &fileTitle)
{
    const BandState previousBand = m_band;
    m_image = image;
    m_software = software;
    // m_band is updated in place, so previousBand was copied first for announce to compare
    // against.
    AnalyseModel(m_image, m_band);
    // Clearing the stack also leaves it clean, so a newly opened or new document counts as
    // unmodified.
    m_undo.clear();
    setFileName(filePath, fileTitle);
    announce(EditScope::whole(), previousBand);
}

void Document::setFileName(const QString &filePath, const QString &fileTitle)
{
    if (filePath == m_filePath && fileTitle == m_fileTitle)
        return;
    m_filePath = filePath;
    m_fileTitle = fileTitle;
    emit fileNameChanged();
}

void Document::markSaved()
{
    m_undo.setClean();
}

bool Document::edit(const StepLabel &label, EditScope scope, const std::function<void(RadioImage &)> &change)
{
    RadioImage edited = m_image;
    change(edited);
    // Comparing with the untouched image means a change that rewrites the same bytes leaves no
    // empty step in the history.
    if (edited == m_image)
        return false;
    const Snapshot before = snapshot();
    // The after-snapshot keeps the current band. push runs the step's redo, so the edited image
    // and its signals arrive through restore.
    m_undo.push(new SnapshotStep(*this, label, scope, before, {edited, m_band}));
    return true;
}

void Document::applyRead(const RadioImage &image)
{
    const Snapshot before = snapshot();
    BandState band = m_band;
    // A radio with scramble enabled on the 400 MHz band may transmit up to
    // 520 MHz, unless its band code names the limits anew.
    if (image.at(ImageMap::ScrambleEnable) == ScrambleOn && band.low == ScrambleBandLow)
        band.upperLimit = ScrambleUpperLimit;
    // Runs on the read image, not m_image, so a known band code replaces the 520 MHz limit with
    // that band's own upper edge.
    AnalyseModel(image, band);
    m_undo.push(new SnapshotStep(*this, [] { return tr("Read From Radio"); }, EditScope::whole(), before,
                                 {image, band}));
}

void Document::applyRestored(const RadioImage &image)
{
    const Snapshot before = snapshot();
    BandState band = m_band;
    AnalyseModel(image, band);
    m_undo.push(new SnapshotStep(*this, [] { return tr("Restore Unsaved Work"); }, EditScope::whole(), before,
                                 {image, band}));
}

void Document::changeModel(const RadioImage &image, const BandState &band)
{
    const Snapshot before = snapshot();
    m_undo.push(new SnapshotStep(*this, [] { return tr("Model Change"); }, EditScope::whole(), before,
                                 {image, band}));
}

void Document::normalise(const std::function<void(RadioImage &)> &change)
{
    // Writes m_image in place, with no step and no signal, so later snapshots already hold the
    // corrected bytes and the clean state stays as it was.
    change(m_image);
}

void Document::commitPendingEdits()
{
    // A commit may itself ask a question; never recurse into a second round.
    if (m_committingPending)
        return;
    m_committingPending = true;
    emit pendingEditsRequested();
    m_committingPending = false;
}

void Document::retranslate()
{
    for (int i = 0; i < m_undo.count(); ++i) {
        // The stack hands its steps out as const; they are ours to relabel.
        auto *step = static_cast<SnapshotStep *>(const_cast<QUndoCommand *>(m_undo.command(i)));
        step->relabel();
    }
    // Relabelling does not make QUndoStack emit these itself, so actions bound to the undo and
    // redo texts are told here.
    emit m_undo.undoTextChanged(m_undo.undoText());
    emit m_undo.redoTextChanged(m_undo.redoText());
}

void Document::restore(const Snapshot &snapshot, EditScope scope)
{
    const BandState previousBand = m_band;
    m_image = snapshot.image;
    m_band = snapshot.band;
    announce(scope, previousBand);
}

void Document::announce(EditScope scope, const BandState &previousBand)
{
    switch (scope.kind) {
    case EditScope::Channels:
        emit channelsChanged(scope.first, scope.last);
        break;
    case EditScope::Settings:
        emit settingsChanged();
        break;
    case EditScope::Key:
        emit keyChanged();
        break;
    case EditScope::Whole:
        emit imageReplaced();
        break;
    }
    // bandChanged follows the scope's signal and fires only when the band really moved, for
    // example when a Model Change step is undone.
    if (!(m_band == previousBand))
        emit bandChanged();
}

} // namespace zr515
