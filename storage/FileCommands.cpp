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

FileCommands::FileCommands(AppState &state, FileDialogs &dialogs, Prompter &prompter, Hooks hooks,
                           QString defaultDataPath)
    : m_state(state), m_dialogs(dialogs), m_prompter(prompter), m_hooks(std::move(hooks)),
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
    if (!path.isEmpty())
        m_state.fileTitle = QFileInfo(path).fileName();
    return path;
}

void FileCommands::afterImageReplaced()
{
    AnalyseSoftwareData(m_state);
    AnalyseModel(m_state.image, m_state.band);
    if (m_hooks.recreateEditors)
        m_hooks.recreateEditors();
}

void FileCommands::newFile()
{
    // An edit still open in the grid belongs to the image being replaced; it
    // must not land in the new one when the grid closes.
    if (m_hooks.freshData)
        m_hooks.freshData();
    const DataFileContents blank = LoadDefaultData(m_defaultDataPath);
    m_state.image = blank.image;
    m_state.software = blank.software;
    afterImageReplaced();
}

bool FileCommands::open()
{
    const QString previousPath = m_state.currentFilePath;
    const QString previousTitle = m_state.fileTitle;
    const auto restore = [&] {
        m_state.currentFilePath = previousPath;
        m_state.fileTitle = previousTitle;
        return false;
    };
    if (m_hooks.freshData)
        m_hooks.freshData();

    const QString path = showFileDialog(true, tr("Open"), QString());
    if (path.isEmpty())
        return restore();
    m_state.currentFilePath = path;
    if (m_prompter.ask(PromptIcon::Warning, PromptButtons::OkCancel, AppTitle(),
                       tr("Do you want to cover current data?"))
        != PromptAnswer::Ok)
        return restore();
    if (!loadFile(path))
        return restore();
    return true;
}

bool FileCommands::openPath(const QString &path)
{
    if (!loadFile(path))
        return false;
    m_state.currentFilePath = QFileInfo(path).absoluteFilePath();
    m_state.fileTitle = QFileInfo(path).fileName();
    return true;
}

bool FileCommands::loadFile(const QString &path)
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
        m_prompter.inform(PromptIcon::Error, tr("Error"), tr("Error file！"));
        return false;
    case DataFileStatus::Ok:
        break;
    }
    m_state.image = result.contents.image;
    m_state.software = result.contents.software;
    afterImageReplaced();
    return true;
}

bool FileCommands::writeTo(const QString &path)
{
    const QString failure = WriteDataFile(path, m_state.image, m_state.software);
    if (failure.isEmpty())
        return true;
    m_prompter.inform(PromptIcon::Error, AppTitle(), failure);
    return false;
}

bool FileCommands::saveWithDialog(const QString &title, const QString &defaultName)
{
    const QString previousPath = m_state.currentFilePath;
    const QString previousTitle = m_state.fileTitle;
    const QString path = showFileDialog(false, title, defaultName);
    if (path.isEmpty())
        return false;
    m_state.currentFilePath = path;
    if (writeTo(path))
        return true;
    // The chosen file was not written: keep naming the file the data came from.
    m_state.currentFilePath = previousPath;
    m_state.fileTitle = previousTitle;
    return false;
}

bool FileCommands::save()
{
    if (m_hooks.freshData)
        m_hooks.freshData();
    SaveSoftwareData(m_state);
    if (m_state.currentFilePath.isEmpty())
        return saveWithDialog(tr("Save"), m_state.fileTitle);
    return writeTo(m_state.currentFilePath);
}

bool FileCommands::saveAs()
{
    if (m_hooks.freshData)
        m_hooks.freshData();
    SaveSoftwareData(m_state);
    // The Save As title reads the same in both languages.
    return saveWithDialog(QStringLiteral("另存为"), QString());
}

} // namespace zr515
