#pragma once

#include <QObject>
#include <QString>

class QWidget;

namespace zr515 {

class Document;
class Prompter;

// Window-menu command numbers of the editor windows.
namespace WindowCommand {
constexpr int None = 0;
constexpr int ChannelInformation = 1000;
constexpr int FunctionSetup = 1001;
constexpr int KeySetting = 1002;
constexpr int First = 1000;
constexpr int Last = 1005;
} // namespace WindowCommand

// Notifications between editor windows about window state; changes of the
// data itself come from the Document.
class EditorEvents : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

signals:
    // The grid's SelectedRow changed; the channel edit window reloads.
    void selectedRowChanged();
};

// What an editor window asks of the main window that hosts it. The editors
// know nothing of the shell; the shell implements this.
class EditorHost
{
public:
    virtual ~EditorHost() = default;

    virtual Document &document() = 0;
    virtual Prompter &prompter() = 0;
    virtual EditorEvents &events() = 0;
    virtual void showHelpTopic(const QString &page) = 0;

    // Opens the channel edit window on SelectedRow, or brings it to the front.
    virtual void showChannelEdit() = 0;

    // Closes an editor window (its Close button): the main window unloads the
    // child window that holds it.
    virtual void closeEditor(QWidget *editor) = 0;
};

} // namespace zr515
