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

#include <QAction>
#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <functional>
#include <memory>

namespace zr515 {

class RecordingHelp : public HelpViewer
{
public:
    void showTopic(const QString &page) override { topics << page; }
    QStringList topics;
};

// A main window started as the application starts it, with scripted dialogs.
struct MainWindowFixture
{
    // beforeLoad runs on the shown window before it loads its data.
    explicit MainWindowFixture(bool english, const QString &port = QStringLiteral("/dev/ttyUSB0"),
                               HelpViewer *helpViewer = nullptr,
                               const std::function<void(MDIFormMain &)> &beforeLoad = {})
    {
        InstallLanguage(english);
        state.isEnglish = english;
        state.comPort = port;
        window = std::make_unique<MDIFormMain>(
            doc, state, ShellServices{prompter, dialogs, helpViewer ? *helpViewer : help, ports,
                                 QFINDTESTDATA("../../resources/Init.dat"), dataDir.path()});
        window->show();
        if (beforeLoad)
            beforeLoad(*window);
        window->load();
        window->onTimerTick(); // the layout pending from the first resize
    }
    ~MainWindowFixture() { InstallLanguage(true); }

    QAction *action(const char *name) { return window->menus().action(name); }
    QStringList subWindowTitles() const
    {
        QStringList titles;
        for (QMdiSubWindow *sub : window->findChild<QMdiArea *>()->subWindowList())
            titles << sub->widget()->windowTitle();
        return titles;
    }

    // One change of the document, as an editor window makes it.
    void edit(int offset, uint8_t value)
    {
        doc.edit([] { return QStringLiteral("test edit"); }, EditScope::whole(),
                 [&](RadioImage &image) { image.set(offset, value); });
    }

    QTemporaryDir dataDir;  // recovery file and backups
    Document doc;
    AppState state;
    ScriptedPrompter prompter;
    ScriptedFileDialogs dialogs;
    RecordingHelp help;
    FakePortProber ports;
    std::unique_ptr<MDIFormMain> window;
};

// Runs `handle` on the modal dialog that the next command opens.
template <typename Dialog, typename Handler> void whenDialogOpens(Handler handle)
{
    QTimer::singleShot(0, [handle] {
        auto *dialog = qobject_cast<Dialog *>(QApplication::activeModalWidget());
        QVERIFY(dialog);
        handle(dialog);
    });
}

inline QPushButton *button(QWidget *parent, const char *name)
{
    return parent->findChild<QPushButton *>(QLatin1String(name));
}

} // namespace zr515
