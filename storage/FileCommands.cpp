/*
 * Runs the file commands against the shared Document and AppState, with dialogs and questions
 * going through the FileDialogs and Prompter interfaces. New, Open and openAsking first call
 * maybeSave(), and each load ends in replaceImage(). Save and Save As first run prepareSave() and
 * end in writeTo(), which marks the document saved only when the write succeeded.
 */
#include "storage/FileCommands.h"

#include "model/ModelSignature.h"
#include "model/Product.h"
#include "model/SoftwarePasswords.h"
#include "platform/FileDialogs.h"
#include "platform/Prompter.h"
#include "storage/DataFile.h"

#include <QDir>
#include <QFileInfo>

#include <exception>

namespace zr515 {

FileCommands::FileCommands(Document &document, AppState &state, FileDialogs &dialogs, Prompter &prompter,
                           Hooks hooks, QString defaultDataPath)
    : m_document(document), m_state(state), m_dialogs(dialogs), m_prompter(prompter), m_hooks(std::move(hooks)),
      m_defaultDataPath(std::move(defaultDataPath))
{
}

QString FileCommands::fileFilter() const
{
    return tr("Radio data file(*.rdat)") + QStringLiteral(";;") + tr("All file(*.*)");
}

QString FileCommands::showFileDialog(bool open, const QString &title, const QString &defaultName)
{
    QString path;
    try {
        path = m_dialogs.choose(open ? FileDialogKind::Open : FileDialogKind::Save, title, defaultName,
                                fileFilter());
    } catch (const std::exception &) {
        m_prompter.inform(PromptIcon::Error, AppTitle(), tr("Unknown error!"));
        return {};
    }
    return path;
}

void FileCommands::replaceImage(const DataFileContents &contents, const QString &path, const QString &title)
{
    m_document.reset(contents.image, contents.software, path, title);
    // The editors are rebuilt last, once both the document and the state hold the new data.
    AnalyseSoftwareData(contents.software, m_state);
    if (m_hooks.recreateEditors)
        m_hooks.recreateEditors();
}

bool FileCommands::maybeSave()
{
    // An edit still open in a window belongs to the image being replaced; it
    // must not land in the next one, nor be lost.
    m_document.commitPendingEdits();
    if (!m_document.isModified())
        return true;
    switch (m_prompter.ask(PromptIcon::Warning, PromptButtons::SaveDiscardCancel, AppTitle(),
                           tr("Save changes to %1?").arg(m_document.fileTitle()))) {
    case PromptAnswer::Save:
        // A failed or cancelled save returns false, so the caller does not go on and lose the
        // edits.
        return save();
    case PromptAnswer::Discard:
        return true;
    default:
        return false;
    }
}

void FileCommands::newFile()
{
    if (!maybeSave())
        return;
    // New keeps the file name, so a Save after New writes to the last file used.
    replaceImage(LoadDefaultData(m_defaultDataPath), m_document.filePath(), m_document.fileTitle());
}

bool FileCommands::open()
{
    return openFrom(QString());
}

bool FileCommands::openIn(const QString &folder)
{
    // The trailing slash makes the folder itself the default name handed to the dialog.
    return openFrom(folder + QLatin1Char('/'));
}

bool FileCommands::openAsking(const QString &path)
{
    if (!maybeSave())
        return false;
    return openPath(path);
}

bool FileCommands::openFrom(const QString &defaultName)
{
    if (!maybeSave())
        return false;
    const QString path = showFileDialog(true, tr("Open"), defaultName);
    if (path.isEmpty())
        return false;
    // Asked only after a file was chosen, so cancelling the dialog needs no second answer.
    if (m_prompter.ask(PromptIcon::Warning, PromptButtons::OkCancel, AppTitle(),
                       tr("Do you want to cover current data?"))
        != PromptAnswer::Ok)
        return false;
    // The path from the dialog is used as it is, while openPath first makes a command-line path
    // absolute.
    return loadFile(path, path);
}

bool FileCommands::openPath(const QString &path)
{
    return loadFile(path, QFileInfo(path).absoluteFilePath());
}

bool FileCommands::loadFile(const QString &path, const QString &documentPath)
{
    const DataFileResult result = ReadDataFile(path);
    switch (result.status) {
    case DataFileStatus::CannotRead:
    case DataFileStatus::NotRegularFile:
        m_prompter.inform(PromptIcon::Error, AppTitle(),
                          tr("Cannot read the file %1:\n%2")
                              .arg(QDir::toNativeSeparators(path), result.errorString));
        return false;
    case DataFileStatus::NotDataFile:
        // A wrong header or a short file has no system reason, so only a short error is shown.
        m_prompter.inform(PromptIcon::Error, tr("Error"), tr("Error file！"));
        return false;
    case DataFileStatus::Ok:
        break;
    }
    // The title is the bare file name, and the document path is the one the caller gave.
    replaceImage(result.contents, documentPath, QFileInfo(path).fileName());
    if (m_hooks.fileUsed)
        m_hooks.fileUsed(documentPath);
    return true;
}

bool FileCommands::writeTo(const QString &path)
{
    const QString failure = WriteDataFile(path, m_document.image(), m_document.software());
    if (failure.isEmpty()) {
        // Only a successful write clears the modified state; on failure the message from
        // WriteDataFile already names the file and the reason.
        m_document.markSaved();
        if (m_hooks.fileUsed)
            m_hooks.fileUsed(QFileInfo(path).absoluteFilePath());
        return true;
    }
    m_prompter.inform(PromptIcon::Error, AppTitle(), failure);
    return false;
}

bool FileCommands::saveWithDialog(const QString &title, const QString &defaultName)
{
    const QString path = showFileDialog(false, title, defaultName);
    if (path.isEmpty())
        return false;
    // The title names the chosen file only once it has been written.
    if (!writeTo(path))
        return false;
    m_document.setFileName(path, QFileInfo(path).fileName());
    return true;
}

void FileCommands::prepareSave()
{
    m_document.commitPendingEdits();
    // The state's values are written back into the software block before it is encoded, so the
    // saved block carries the current state.
    m_document.setSoftware(SaveSoftwareData(m_document.software(), m_state));
}

bool FileCommands::save()
{
    prepareSave();
    // A document that was never saved has no path: the dialog asks for one and suggests the
    // current title.
    if (m_document.filePath().isEmpty())
        return saveWithDialog(tr("Save"), m_document.fileTitle());
    return writeTo(m_document.filePath());
}

bool FileCommands::saveAs()
{
    prepareSave();
    // The Save As title reads the same in both languages.
    return saveWithDialog(QStringLiteral("另存为"), QString());
}

} // namespace zr515
