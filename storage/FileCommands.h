#pragma once

#include "model/AppState.h"
#include "model/Document.h"

#include <QCoreApplication>

#include <functional>

#include "storage/DataFile.h"

namespace zr515 {

class FileDialogs;
class Prompter;

// The New, Open, Save and Save As commands of the main window, free of
// widgets: dialogs and message boxes go through the platform interfaces.
class FileCommands
{
    Q_DECLARE_TR_FUNCTIONS(FileCommands)

public:
    struct Hooks
    {
        std::function<void()> recreateEditors;  // after the image was replaced
        std::function<void(const QString &)> fileUsed;  // a file was opened or saved
    };

    // `state` receives the password texts of a loaded file and gives those to save.
    FileCommands(Document &document, AppState &state, FileDialogs &dialogs, Prompter &prompter, Hooks hooks,
                 QString defaultDataPath);

    // Commits pending edits; when there are unsaved changes asks whether to
    // save them. True when the caller may go on: nothing was unsaved, the
    // user discarded, or the save succeeded. False on Cancel or a failed or
    // cancelled save, and then nothing has changed.
    bool maybeSave();

    void newFile();
    // Each returns true when it changed what it is named after.
    bool open();
    // Open Backup: the same as Open, the dialog starting in `folder`.
    bool openIn(const QString &folder);
    // A recent or dropped file: the unsaved-changes question, then the load.
    bool openAsking(const QString &path);
    bool save();
    bool saveAs();

    // Loads a data file without the dialog and the cover prompt (a file given
    // on the command line). Refusals report as Open does.
    bool openPath(const QString &path);

    QString fileFilter() const;

private:
    QString showFileDialog(bool open, const QString &title, const QString &defaultName);
    bool openFrom(const QString &defaultName);
    bool loadFile(const QString &path, const QString &documentPath);
    void prepareSave();
    bool writeTo(const QString &path);
    bool saveWithDialog(const QString &title, const QString &defaultName);
    void replaceImage(const DataFileContents &contents, const QString &path, const QString &title);

    Document &m_document;
    AppState &m_state;
    FileDialogs &m_dialogs;
    Prompter &m_prompter;
    Hooks m_hooks;
    QString m_defaultDataPath;
};

} // namespace zr515
