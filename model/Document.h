#pragma once

#include "model/BandState.h"
#include "model/RadioImage.h"

#include <QObject>
#include <QString>
#include <QUndoStack>

#include <functional>

namespace zr515 {

// What part of the image an edit touches; it decides which signal announces it.
struct EditScope
{
    enum Kind { Channels, Settings, Key, Whole };
    Kind kind = Whole;
    int first = 0;  // channel indices 0..15, for Channels
    int last = ImageMap::ChannelCount - 1;

    static EditScope channel(int n) { return {Channels, n, n}; }
    static EditScope channels(int first, int last) { return {Channels, first, last}; }
    static EditScope allChannels() { return {Channels, 0, ImageMap::ChannelCount - 1}; }
    static EditScope settings() { return {Settings, 0, 0}; }
    static EditScope key() { return {Key, 0, 0}; }
    static EditScope whole() { return {Whole, 0, 0}; }
};

// The label of an undo step. It is kept as a function so that the step is
// named in the language in use whenever the Edit menu shows it.
using StepLabel = std::function<QString()>;

// The one owner of the configuration being edited: the radio image, the
// software block kept with it in data files, the file it belongs to and the
// band its model signature stands for. Every change goes through it, as one
// step of its undo stack, and it announces precisely what changed; windows
// follow these signals and never poll.
class Document : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY(Document)

public:
    // The undo stack keeps at least this many steps.
    static constexpr int UndoLimit = 1000;

    explicit Document(QObject *parent = nullptr);
    ~Document() override;

    const RadioImage &image() const { return m_image; }
    const SoftwareData &software() const { return m_software; }
    const BandState &band() const { return m_band; }
    QString filePath() const { return m_filePath; }
    QString fileTitle() const { return m_fileTitle; }
    bool isModified() const;

    QUndoStack &undoStack() { return m_undo; }

    // Replaces everything and starts a fresh history (New, Open, start-up).
    void reset(const RadioImage &image, const SoftwareData &software, const QString &filePath,
               const QString &fileTitle);
    // Names the file the data belongs to (Save As).
    void setFileName(const QString &filePath, const QString &fileTitle);
    // The data now equals the file on disk.
    void markSaved();
    // The password texts travel with the data file but are no edit of the radio's memory.
    void setSoftware(const SoftwareData &software) { m_software = software; }

    // One undoable edit: `change` runs on a copy of the image; when it changed
    // any byte the copy becomes the image as one step named `label`. Returns
    // whether anything changed.
    bool edit(const StepLabel &label, EditScope scope, const std::function<void(RadioImage &)> &change);
    // A completed read from the radio: one undoable step that replaces the image.
    void applyRead(const RadioImage &image);
    // Work kept from a session that ended unsaved, brought back as one
    // undoable step over what was reset, so that it counts as unsaved.
    void applyRestored(const RadioImage &image);
    // A model (band) change: the new image and the band the dialog chose.
    void changeModel(const RadioImage &image, const BandState &band);

    // Corrects bytes a window refuses to show as they are (an empty channel in
    // the scan list, a setting out of its range). It is not a step of its own:
    // the correction belongs to the data as it came in, and nothing is announced.
    void normalise(const std::function<void(RadioImage &)> &change);

    // Asks every window to commit what has been typed but not yet committed,
    // into the current image. Called before anything replaces, sends or saves it.
    void commitPendingEdits();

    // Re-labels the undo steps in the language now in use.
    void retranslate();

    // Used by the undo steps.
    struct Snapshot
    {
        RadioImage image;
        BandState band;
    };
    void restore(const Snapshot &snapshot, EditScope scope);
    Snapshot snapshot() const { return {m_image, m_band}; }

signals:
    void imageReplaced();
    void channelsChanged(int first, int last);
    void settingsChanged();
    void keyChanged();
    void bandChanged();
    void modifiedChanged(bool modified);
    void fileNameChanged();
    // Windows holding a half-typed value commit it now.
    void pendingEditsRequested();

private:
    void announce(EditScope scope, const BandState &previousBand);
    void pushStep(const StepLabel &label, EditScope scope, const Snapshot &before);

    RadioImage m_image;
    SoftwareData m_software{};
    BandState m_band;
    QString m_filePath;
    QString m_fileTitle = QStringLiteral("new.rdat");
    QUndoStack m_undo;
    bool m_committingPending = false;
};

} // namespace zr515
