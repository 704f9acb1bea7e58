#pragma once

#include "storage/RecoveryStore.h"

#include <QObject>
#include <QTimer>

#include <optional>

namespace zr515 {

class Document;
class Prompter;

// Keeps unsaved work on disk: while the document has unsaved changes it is
// written to the recovery file a few seconds after the last edit; once the
// document is saved, replaced by a clean one or the program ends cleanly,
// the recovery file goes. At start-up it offers work a crash left behind.
class RecoveryKeeper : public QObject
{
    Q_OBJECT

public:
    static constexpr int DelayMs = 2000; // well within five seconds of an edit

    RecoveryKeeper(Document &document, Prompter &prompter, RecoveryStore store = RecoveryStore(),
                   QObject *parent = nullptr);

    const RecoveryStore &store() const { return m_store; }
    // Asks whether to restore kept work, if there is any. Returns the work
    // when the answer is Restore; on Discard the recovery file is removed.
    std::optional<RecoveryStore::Work> offer();
    // Starts following the document. Until then nothing is written or removed,
    // so that start-up cannot touch the work it has not yet offered.
    void arm();
    // Writes the work now if there are unsaved changes (the timer's job).
    void keepNow();
    // The program ends without the work: the recovery file goes.
    void discard();
    bool pending() const { return m_timer.isActive(); }

signals:
    void keepFailed(const QString &message);

private:
    void documentChanged();

    Document &m_document;
    Prompter &m_prompter;
    RecoveryStore m_store;
    QTimer m_timer;
    bool m_armed = false;
    bool m_failing = false;
};

} // namespace zr515
