#pragma once

#include "editors/EditorHost.h"

#include <QMap>
#include <QObject>
#include <QPointer>

#include <functional>

class QAction;
class QMdiArea;
class QMdiSubWindow;
class QMenu;
class QWidget;

namespace zr515 {

struct AppState;
class HelpViewer;

enum class EditorKind { ChannelInformation, ChannelEdit, FunctionSetup, KeySetting };

// The one place where the main window's child windows are opened, brought to
// the front, cascaded, closed and re-created. It also keeps their entries in
// the "Window" menu and remembers the last window state (ChildWindowState),
// and it is the host the editor windows talk to.
class EditorWindows : public QObject, public EditorHost
{
    Q_OBJECT
    Q_DISABLE_COPY(EditorWindows)

public:
    using Factory = std::function<QWidget *(AppState &, EditorHost &)>;

    EditorWindows(Document &document, AppState &state, QMdiArea &area, QMenu &windowMenu, Prompter &prompter,
                  HelpViewer &help, QObject *parent = nullptr);
    ~EditorWindows() override;

    // windowCommand: the Window-menu command number, or WindowCommand::None.
    void registerEditor(EditorKind kind, int windowCommand, Factory factory);

    // Shows the editor (new, in ChildWindowState with minimised shown as
    // normal) or brings the open one to the front. Returns it.
    QWidget *open(EditorKind kind);
    QWidget *editor(EditorKind kind) const;
    template <typename T> T *editorAs(EditorKind kind) const { return qobject_cast<T *>(editor(kind)); }

    void closeAll();
    // After the image was replaced or the language changed.
    void recreate();
    void cascade();

    // The help topic of the active editor window, empty when none is active.
    QString activeHelpTopic() const;
    // The state of the last child window: 0 normal, 1 minimised, 2 maximised.
    int childWindowState() const { return m_childWindowState; }

    // EditorHost
    Document &document() override { return m_document; }
    Prompter &prompter() override { return m_prompter; }
    EditorEvents &events() override { return m_events; }
    void showHelpTopic(const QString &page) override;
    void showChannelEdit() override;
    void closeEditor(QWidget *editor) override;

private:
    struct Entry
    {
        int windowCommand = 0;
        Factory factory;
        QPointer<QMdiSubWindow> window;
        QPointer<QAction> menuEntry;
    };

    void onActivated(QMdiSubWindow *window);
    void showInChildWindowState(QMdiSubWindow *window);

    Document &m_document;
    AppState &m_state;
    QMdiArea &m_area;
    QMenu &m_windowMenu;
    Prompter &m_prompter;
    HelpViewer &m_help;
    EditorEvents m_events;
    QMap<EditorKind, Entry> m_entries;
    int m_childWindowState = 0;
};

} // namespace zr515
