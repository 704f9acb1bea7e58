/*
 * Shared helpers for shell tests that drive a real MDIFormMain through scripted services: a
 * do-nothing help viewer, SessionWindow bundling the document, state and fakes the window is
 * given, and rejectNextDialog for modal dialogs. A test builds SessionWindow, queues prompter
 * answers for start-up questions, then calls start(). rejectNextDialog must be armed before the
 * call that opens the dialog, because its timer only fires once the modal event loop runs.
 */
#pragma once

#include "model/AppState.h"
#include "model/Document.h"
#include "platform/HelpViewer.h"
#include "platform/Language.h"
#include "platform/testing/FakePortProber.h"
#include "platform/testing/ScriptedFileDialogs.h"
#include "platform/testing/ScriptedPrompter.h"
#include "shell/MDIFormMain.h"
#include "shell/MainMenus.h"
#include "storage/DataFile.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QTest>
#include <QTimer>

#include <memory>

namespace zr515::testing {

// Ignores every help topic, so a test never opens a viewer.
class NoHelp : public HelpViewer
{
public:
    void showTopic(const QString &) override {}
};

// A main window over a per-user data folder of the test's own. It is built
// before load() so that answers for start-up questions can be queued.
struct SessionWindow
{
    // The language is installed before the window is built, and the port is preset to a fixed
    // path.
    explicit SessionWindow(const QString &dataFolder, bool english = true)
    {
        InstallLanguage(english);
        state.isEnglish = english;
        state.comPort = QStringLiteral("/dev/null-port");
        // window is declared last among the members, so it is destroyed before the document, state
        // and fakes it was handed.
        window = std::make_unique<MDIFormMain>(document, state,
                                               ShellServices{prompter, dialogs, help, ports,
                                                             QFINDTESTDATA("../../resources/Init.dat"),
                                                             dataFolder});
    }
    // Restores English so later tests in the same process start from it.
    ~SessionWindow() { InstallLanguage(true); }

    void start()
    {
        window->show();
        window->load();
    }
    QAction *action(const char *name) { return window->menus().action(name); }
    void edit(int offset, uint8_t value)
    {
        // The byte is written through Document::edit with a whole-image scope rather than directly
        // into the image.
        document.edit([] { return QStringLiteral("test edit"); }, EditScope::whole(),
                      [&](RadioImage &image) { image.set(offset, value); });
    }

    Document document;
    AppState state;
    ScriptedPrompter prompter;
    ScriptedFileDialogs dialogs;
    NoHelp help;
    FakePortProber ports;
    std::unique_ptr<MDIFormMain> window;
};

// Closes the next modal dialog that opens and remembers its class name.
inline void rejectNextDialog(QString &seen)
{
    // A zero-delay single shot runs once control reaches an event loop, here the modal dialog's
    // own loop. seen is captured by reference and must outlive that moment. If no modal QDialog is
    // active, nothing happens and seen keeps its value.
    QTimer::singleShot(0, [&seen] {
        if (auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget())) {
            seen = QString::fromLatin1(dialog->metaObject()->className());
            dialog->reject();
        }
    });
}

} // namespace zr515::testing
