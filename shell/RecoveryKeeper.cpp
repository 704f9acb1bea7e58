/*
 * Keeps a copy of the unsaved document in a RecoveryStore and offers it back at the next start.
 * The single-shot timer is restarted at each change, so a run of edits is written once, DelayMs
 * after the last. offer() asks whether to restore and removes the copy when declined. arm()
 * connects the document signals only once and syncs immediately. Whenever the document is
 * unmodified, the timer stops and the copy is removed.
 */
#include "shell/RecoveryKeeper.h"

#include "model/Document.h"
#include "model/Product.h"
#include "platform/Prompter.h"

#include <QLocale>
#include <QUndoStack>

namespace zr515 {

RecoveryKeeper::RecoveryKeeper(Document &document, Prompter &prompter, RecoveryStore store, QObject *parent)
    : QObject(parent)
    , m_document(document)
    , m_prompter(prompter)
    , m_store(std::move(store))
{
    m_timer.setSingleShot(true);
    m_timer.setInterval(DelayMs);
    connect(&m_timer, &QTimer::timeout, this, &RecoveryKeeper::keepNow);
}

std::optional<RecoveryStore::Work> RecoveryKeeper::offer()
{
    std::optional<RecoveryStore::Work> work = m_store.find();
    if (!work)
        return std::nullopt;
    const QString date = QLocale::system().toString(work->keptAt, QLocale::ShortFormat);
    if (m_prompter.ask(PromptIcon::Warning, PromptButtons::RestoreDiscard, AppTitle(),
                       tr("Restore unsaved work from %1?").arg(date)) == PromptAnswer::Restore)
        return work;
    m_store.remove();
    return std::nullopt;
}

void RecoveryKeeper::arm()
{
    if (m_armed)
        return;
    m_armed = true;
    connect(&m_document.undoStack(), &QUndoStack::indexChanged, this, &RecoveryKeeper::documentChanged);
    connect(&m_document, &Document::modifiedChanged, this, &RecoveryKeeper::documentChanged);
    connect(&m_document, &Document::fileNameChanged, this, &RecoveryKeeper::documentChanged);
    documentChanged();
}

void RecoveryKeeper::documentChanged()
{
    if (m_document.isModified()) {
        m_timer.start();
        return;
    }
    m_timer.stop();
    m_store.remove();
}

void RecoveryKeeper::keepNow()
{
    m_timer.stop();
    if (!m_document.isModified())
        return;
    const WriteResult result = m_store.keep(m_document.image(), m_document.software(), m_document.filePath(),
                                            m_document.fileTitle());
    // A failing disk is reported once, not at every edit.
    if (!result && !m_failing)
        emit keepFailed(result.message);
    // Cleared by a successful keep, so a later failure is reported again.
    m_failing = !result;
}

void RecoveryKeeper::discard()
{
    m_timer.stop();
    m_store.remove();
}

} // namespace zr515
