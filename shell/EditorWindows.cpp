#include "shell/EditorWindows.h"

#include "model/AppState.h"
#include "platform/HelpViewer.h"

#include <QAction>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>

#include <algorithm>

namespace zr515 {

namespace {
const char *const kCommandProperty = "windowCommand";

// A closed window waits for its deletion hidden; it no longer counts.
bool isOpen(const QPointer<QMdiSubWindow> &window)
{
    return window && !window->isHidden();
}

// New windows open cascaded from the top left, each one title bar lower than
// the one before, and never further than the area can show.
QPoint cascadePosition(const QMdiArea &area, const QMdiSubWindow *window)
{
    constexpr int kStep = 24;
    const int others = static_cast<int>(area.subWindowList().size()) - 1;
    const QSize room = area.viewport()->size() - window->size();
    return {std::clamp(others * kStep, 0, std::max(0, room.width())),
            std::clamp(others * kStep, 0, std::max(0, room.height()))};
}

int stateOf(Qt::WindowStates states)
{
    if (states & Qt::WindowMinimized)
        return 1;
    if (states & Qt::WindowMaximized)
        return 2;
    return 0;
}
} // namespace

EditorWindows::EditorWindows(Document &document, AppState &state, QMdiArea &area, QMenu &windowMenu,
                             Prompter &prompter, HelpViewer &help, QObject *parent)
    : QObject(parent), m_document(document), m_state(state), m_area(area), m_windowMenu(windowMenu), m_prompter(prompter),
      m_help(help)
{
    connect(&m_area, &QMdiArea::subWindowActivated, this, &EditorWindows::onActivated);
}

EditorWindows::~EditorWindows()
{
    closeAll();
}

void EditorWindows::registerEditor(EditorKind kind, int windowCommand, Factory factory)
{
    Entry &entry = m_entries[kind];
    entry.windowCommand = windowCommand;
    entry.factory = std::move(factory);
}

QWidget *EditorWindows::editor(EditorKind kind) const
{
    const auto it = m_entries.constFind(kind);
    return it != m_entries.cend() && isOpen(it->window) ? it->window->widget() : nullptr;
}

QWidget *EditorWindows::open(EditorKind kind)
{
    const auto it = m_entries.find(kind);
    if (it == m_entries.end() || !it->factory)
        return nullptr;
    Entry &entry = *it;
    if (isOpen(entry.window)) {
        // To the front as it is: a maximised window stays maximised.
        if (entry.window->isMinimized())
            entry.window->showNormal();
        m_area.setActiveSubWindow(entry.window);
        entry.window->raise();
        return entry.window->widget();
    }

    QWidget *content = entry.factory(m_state, *this);
    auto *window = new QMdiSubWindow;
    window->setWidget(content);
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->setWindowTitle(content->windowTitle());
    window->setWindowIcon(content->windowIcon());
    const QSize contentSize = content->size();
    m_area.addSubWindow(window);
    entry.window = window;
    // A child window's own menu closes it with Ctrl+F4 and, on some systems,
    // Ctrl+W; Ctrl+W is Write To Radio here.
    for (QAction *action : window->systemMenu()->actions()) {
        QList<QKeySequence> keys = action->shortcuts();
        if (keys.removeAll(QKeySequence(Qt::CTRL | Qt::Key_W)) > 0)
            action->setShortcuts(keys);
    }

    connect(window, &QMdiSubWindow::windowStateChanged, this,
            [this](Qt::WindowStates, Qt::WindowStates now) { m_childWindowState = stateOf(now); });

    if (entry.windowCommand != WindowCommand::None) {
        QAction *action = m_windowMenu.addAction(content->windowTitle());
        action->setCheckable(true);
        action->setProperty(kCommandProperty, entry.windowCommand);
        connect(action, &QAction::triggered, this, [this, window = QPointer<QMdiSubWindow>(window)] {
            if (window) {
                if (window->isMinimized())
                    window->showNormal();
                m_area.setActiveSubWindow(window);
            }
        });
        entry.menuEntry = action;
        // The entry goes with its window, at once, so the menu never lists a
        // window that is gone.
        connect(window, &QObject::destroyed, this, [action = QPointer<QAction>(action)] { delete action; });
    }
    showInChildWindowState(window);
    // The editor chose its own size; the frame and title bar come on top.
    const QMargins frame = window->contentsMargins();
    if (m_childWindowState != 2) {
        window->resize(contentSize.width() + frame.left() + frame.right(),
                       contentSize.height() + frame.top() + frame.bottom());
        window->move(cascadePosition(m_area, window));
    }
    m_area.setActiveSubWindow(window);
    return content;
}

void EditorWindows::showInChildWindowState(QMdiSubWindow *window)
{
    if (m_childWindowState == 2)
        window->showMaximized();
    else
        window->showNormal();
}

void EditorWindows::onActivated(QMdiSubWindow *window)
{
    if (!window)
        return;
    int command = WindowCommand::None;
    for (const Entry &entry : std::as_const(m_entries))
        if (entry.window == window && isOpen(entry.window))
            command = entry.windowCommand;
    if (command == WindowCommand::None)
        return;
    for (QAction *action : m_windowMenu.actions()) {
        const int number = action->property(kCommandProperty).toInt();
        if (number >= WindowCommand::First && number <= WindowCommand::Last)
            action->setChecked(number == command);
    }
}

void EditorWindows::closeAll()
{
    // Close each window the way its own close box would (editors commit
    // pending edits then), and delete it now so its open flag is cleared
    // before anything is re-created.
    while (!m_area.subWindowList().isEmpty()) {
        QMdiSubWindow *window = m_area.activeSubWindow() ? m_area.activeSubWindow()
                                                         : m_area.subWindowList().constFirst();
        window->setAttribute(Qt::WA_DeleteOnClose, false);
        window->close();
        delete window;
    }
}

void EditorWindows::recreate()
{
    closeAll();
    open(EditorKind::ChannelInformation);
}

void EditorWindows::cascade()
{
    m_area.cascadeSubWindows();
}

QString EditorWindows::activeHelpTopic() const
{
    const QMdiSubWindow *window = m_area.activeSubWindow();
    return window && window->widget() ? window->widget()->property("helpTopic").toString() : QString();
}

void EditorWindows::showHelpTopic(const QString &page)
{
    m_help.showTopic(page);
}

void EditorWindows::showChannelEdit()
{
    open(EditorKind::ChannelEdit);
}

void EditorWindows::closeEditor(QWidget *editor)
{
    for (Entry &entry : m_entries) {
        if (entry.window && entry.window->widget() == editor) {
            entry.window->close();
            return;
        }
    }
    editor->close();
}

} // namespace zr515
