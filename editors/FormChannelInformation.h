#pragma once

#include "editors/EditorHost.h"

#include <QWidget>

class QPushButton;
class QTableView;

namespace zr515 {

struct AppState;
class ChannelGridDelegate;
class ChannelTableModel;

// The channel information window: all 16 channels in a grid, edited in place.
// Every commit is an undoable edit of the document; the grid follows the
// document's signals, opens the channel edit window and the copy dialogs, and
// inserts and deletes channels from the keyboard.
class FormChannelInformation : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY(FormChannelInformation)

public:
    FormChannelInformation(AppState &state, EditorHost &host, QWidget *parent = nullptr);
    ~FormChannelInformation() override;

    static constexpr int WindowMenuCommand = WindowCommand::ChannelInformation;

    // Rebuilds all rows from the image.
    void AnalyseChannelInformation();
    // Commits the in-grid editor that is open, if any.
    void FreshData();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    enum class Command { None, ChannelCopy, FrequencyCopy, QtDqtCopy, Insert, Delete, ChannelEdit };

    void layOut();
    void sizeColumns();
    void MSHFlexGridChannel_Click(int gridRow, int column);
    void editorCommitted(int row, int column, bool byEnter);
    Command commandFor(const QKeyEvent *event) const;
    void runCommand(Command command);
    void setSelectedRow(int row);
    QString cell(int gridRow, int column) const;

    AppState &m_state;
    EditorHost &m_host;
    ChannelTableModel *m_model = nullptr;
    ChannelGridDelegate *m_delegate = nullptr;
    bool m_enterOpensEditor = false;

    QTableView *m_MSHFlexGridChannel = nullptr;
    QPushButton *m_CommandChannelEdit = nullptr;
    QPushButton *m_CommandHelp = nullptr;
    QPushButton *m_CommandClose = nullptr;
};

} // namespace zr515
