/*
 * Shows every channel of the document in a table whose model and delegate come from
 * ChannelTableModel and ChannelGridDelegate, and turns clicks and keys into edits, dialogs and
 * channel moves. A click goes through MSHFlexGridChannel_Click, which records the channel in the
 * shared AppState, redirects to a cell the channel needs first and opens the in-place editor. A
 * commit by Enter moves to the next cell and arms the next Enter to open it. An application-wide
 * event filter maps shortcut keys to commands, and runCommand commits any open editor before it
 * opens a copy dialog or inserts or deletes a channel through Document::edit. The open editor is
 * also committed on close, on destruction and whenever the document asks for pending edits.
 */
#include "editors/FormChannelInformation.h"

#include "editors/ChannelGridDelegate.h"
#include "editors/ChannelTableModel.h"
#include "editors/FormChannelCopy.h"
#include "editors/FormFrequencyCopy.h"
#include "editors/FormQtDqtCopy.h"
#include "model/Document.h"
#include "model/EditSteps.h"
#include "model/AppState.h"
#include "model/ChannelCodec.h"

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QPushButton>
#include <QRegularExpression>
#include <QStyle>
#include <QTableView>
#include <QVBoxLayout>

#include <algorithm>
#include <chrono>

namespace zr515 {

using namespace std::chrono_literals;

namespace {
using Model = ChannelTableModel;

// Sizes are given in twips and turned into pixels by integer division, so 9610 twips make a window
// 640 pixels wide, 6180 make it 412 high and a 240-twip row is 16 pixels.
constexpr int kTwipsPerPixel = 15;
// Outer size 9610 x 6180 twips; the grid 8950 x 4590.
constexpr int kWindowWidth = 9610 / kTwipsPerPixel;
constexpr int kWindowHeight = 6180 / kTwipsPerPixel;
constexpr int kHeaderHeight = 500 / kTwipsPerPixel;
constexpr int kRowHeight = 240 / kTwipsPerPixel;
// Minimum width of each column in twips, in model column order; 1000 twips become 66 pixels and
// 1200 become 80. sizeColumns can widen any of them.
constexpr int kColumnTwips[Model::ColumnCount] = {500, 1000, 1000, 1000, 1000, 1000, 1200, 1200, 1000};
constexpr int kLastRow = Model::RowCount;  // grid rows are 1..16, row 0 the header
// The same page is stored on the window as its helpTopic property and opened by the Help button.
const QString kHelpTopic = QStringLiteral("chinfo.htm");

// A caption as a screen reader should say it: without the mnemonic marker.
QString spoken(QString caption)
{
    // Removes either a bracketed mnemonic such as "(&H)" or a lone ampersand, so "&Help" is read
    // as "Help" and "Hilfe(&H)" as "Hilfe"; the bracketed form comes first in the pattern so its
    // letter goes too. The expression is static, so it is built once.
    static const QRegularExpression mnemonic(QStringLiteral("\\(&\\w\\)|&"));
    return caption.remove(mnemonic);
}

// Each button gets an object name and an accessible name without the mnemonic marker.
QPushButton *makeButton(QWidget *parent, const QString &name, const QString &caption)
{
    auto *button = new QPushButton(caption, parent);
    button->setObjectName(name);
    button->setAccessibleName(spoken(caption));
    return button;
}
} // namespace

FormChannelInformation::FormChannelInformation(AppState &state, EditorHost &host, QWidget *parent)
    : QWidget(parent)
    , m_state(state)
    , m_host(host)
{
    // Stays true from here until the Close button or the destructor clears it.
    m_state.channelWindowOpen = true;
    setWindowTitle(tr("Channel Information"));
    setProperty("helpTopic", kHelpTopic);

    // Model and delegate are children of this window, so Qt deletes them with it; the delegate is
    // given the same model the view shows.
    m_model = new ChannelTableModel(m_host.document(), m_host.prompter(), this);
    m_delegate = new ChannelGridDelegate(*m_model, this);

    m_MSHFlexGridChannel = new QTableView(this);
    m_MSHFlexGridChannel->setObjectName(QStringLiteral("MSHFlexGridChannel"));
    m_MSHFlexGridChannel->setAccessibleName(windowTitle());
    m_MSHFlexGridChannel->setModel(m_model);
    m_MSHFlexGridChannel->setItemDelegate(m_delegate);
    // Cells never open an editor on their own; only MSHFlexGridChannel_Click calls edit(), after
    // it has checked and possibly redirected the cell.
    m_MSHFlexGridChannel->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_MSHFlexGridChannel->setSelectionMode(QAbstractItemView::SingleSelection);
    m_MSHFlexGridChannel->setSelectionBehavior(QAbstractItemView::SelectItems);
    // Tab leaves the grid for the buttons; the arrow keys move between cells.
    m_MSHFlexGridChannel->setTabKeyNavigation(false);
    m_MSHFlexGridChannel->setWordWrap(false);
    m_MSHFlexGridChannel->verticalHeader()->hide();

    m_CommandChannelEdit = makeButton(this, QStringLiteral("CommandChannelEdit"), tr("Channel Edit"));
    m_CommandHelp = makeButton(this, QStringLiteral("CommandHelp"), tr("&Help"));
    m_CommandClose = makeButton(this, QStringLiteral("CommandClose"), tr("&Close"));

    layOut();

    // SelectedRow starts at the first channel, which the copy, insert and delete commands act on
    // until a cell is clicked.
    setSelectedRow(1);
    AnalyseChannelInformation();
    // The keyboard starts on the first channel's RX cell, not on the number column.
    m_MSHFlexGridChannel->selectionModel()->setCurrentIndex(m_model->index(0, Model::ColumnRx),
                                                            QItemSelectionModel::NoUpdate);

    // The view reports 0-based model rows; adding one gives the 1-based grid row used throughout
    // this file, so a click on the first channel arrives as row 1.
    connect(m_MSHFlexGridChannel, &QTableView::clicked, this,
            [this](const QModelIndex &index) { MSHFlexGridChannel_Click(index.row() + 1, index.column()); });
    // Only commits made with Enter move the cursor; see editorCommitted.
    connect(m_delegate, &ChannelGridDelegate::editorCommitted, this, &FormChannelInformation::editorCommitted);
    connect(m_CommandChannelEdit, &QPushButton::clicked, this, [this] { m_host.showChannelEdit(); });
    connect(m_CommandHelp, &QPushButton::clicked, this, [this] { m_host.showHelpTopic(kHelpTopic); });
    // The open editor is committed before the flag is cleared and the host closes the window, so a
    // half-typed value is kept.
    connect(m_CommandClose, &QPushButton::clicked, this, [this] {
        FreshData();
        m_state.channelWindowOpen = false;
        m_host.closeEditor(this);
    });

    // A half-typed cell belongs to the image it was typed over.
    connect(&m_host.document(), &Document::pendingEditsRequested, this, &FormChannelInformation::FreshData);

    // The window sees every key first, whichever of its controls has the focus.
    qApp->installEventFilter(this);
}

// Repeats the commit and flag reset of the Close button, so both hold however the window ends.
FormChannelInformation::~FormChannelInformation()
{
    FreshData();
    m_state.channelWindowOpen = false;
}

void FormChannelInformation::layOut()
{
    auto *grid = m_MSHFlexGridChannel;
    QHeaderView *header = grid->horizontalHeader();
    header->setSectionResizeMode(QHeaderView::Fixed);
    header->setHighlightSections(false);
    header->setDefaultAlignment(Qt::AlignCenter | Qt::Alignment(Qt::TextWordWrap));
    // The fixed header row wears the workspace colour, like the number column.
    const QColor workspace = palette().color(QPalette::Dark);
    const QColor line = palette().color(QPalette::Shadow);
    header->setStyleSheet(QStringLiteral("QHeaderView::section { background-color: %1; border: none;"
                                         " border-right: 1px solid %2; border-bottom: 1px solid %2;"
                                         " padding: 1px 3px; }")
                              .arg(workspace.name(), line.name()));
    sizeColumns();

    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(m_CommandChannelEdit);
    buttons->addWidget(m_CommandHelp);
    buttons->addWidget(m_CommandClose);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(grid, 1);
    layout->addLayout(buttons);

    const QSize hint = sizeHint();
    // The window is never smaller than its twips size of 640 x 412 pixels, but grows to the
    // layout's size hint when wider columns need more room.
    resize(std::max(kWindowWidth, hint.width()), std::max(kWindowHeight, hint.height()));
}

void FormChannelInformation::sizeColumns()
{
    // Every column is at least as wide as its twips width, and wide enough
    // for any text it can show and for its in-place editor, in either language.
    auto *grid = m_MSHFlexGridChannel;
    const QFontMetrics cellFont(grid->font());
    const QFontMetrics headerFont(grid->horizontalHeader()->font());
    // Horizontal padding of a cell: the style's focus-frame margin plus one on each side, plus 8;
    // with a margin of 1 that is 2 * 2 + 8 = 12 pixels.
    const int cellMargin = 2 * (grid->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, grid) + 1) + 8;

    const auto widest = [](const QFontMetrics &metrics, const QStringList &texts) {
        int width = 0;
        for (const QString &text : texts)
            width = std::max(width, metrics.horizontalAdvance(text));
        return width;
    };
    // Measures a combo box filled with the column's items, so the in-place combo editor fits its
    // widest entry; the probe lives on the stack and is destroyed when the lambda returns.
    const auto comboWidth = [this](const QStringList &items, bool editable) {
        QComboBox probe(this);
        probe.setEditable(editable);
        probe.addItems(items);
        return probe.sizeHint().width();
    };

    for (int column = 0; column < Model::ColumnCount; ++column) {
        QStringList texts;
        int editorWidth = 0;
        switch (column) {
        case Model::ColumnChannel:
            // Only the largest channel number is measured.
            texts << QString::number(Model::RowCount);
            break;
        case Model::ColumnRx:
        case Model::ColumnTx:
            texts << QStringLiteral("888.88888");
            // The editor is measured with one digit more than the displayed sample, giving the
            // in-place box room beyond the shown format.
            editorWidth = cellFont.horizontalAdvance(QStringLiteral("888.888880")) + cellMargin;
            break;
        case Model::ColumnDecode:
        case Model::ColumnEncode:
            texts = m_model->toneList();
            editorWidth = comboWidth(texts, true);
            break;
        case Model::ColumnPower:
            texts = m_model->powerList();
            editorWidth = comboWidth(texts, false);
            break;
        case Model::ColumnSpacing:
            texts = m_model->spacingList();
            editorWidth = comboWidth(texts, false);
            break;
        case Model::ColumnScan:
            texts = m_model->scanList();
            editorWidth = comboWidth(texts, false);
            break;
        default:
            // Any other column is measured by the ">>" text.
            texts << QStringLiteral(">>");
            break;
        }
        // Headers wrap between words, so the longest word has to fit.
        const QString header = m_model->headerData(column, Qt::Horizontal).toString();
        // Split on spaces because the header wraps; 10 pixels of padding are added to the widest
        // word.
        const int headerWidth = widest(headerFont, header.split(QLatin1Char(' '))) + 10;
        // Example: an RX column with a 66-pixel twips minimum, a 70-pixel sample, a 78-pixel
        // editor and a 50-pixel header word becomes 78 pixels wide.
        const int width = std::max({kColumnTwips[column] / kTwipsPerPixel, widest(cellFont, texts) + cellMargin,
                                    editorWidth, headerWidth});
        grid->setColumnWidth(column, width);
    }

    // Rows never go below the 16-pixel twips height; a 13-pixel font gives max(16, 21) = 21.
    const int rowHeight = std::max(kRowHeight, cellFont.height() + 8);
    grid->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    grid->verticalHeader()->setDefaultSectionSize(rowHeight);
    // Room for two wrapped header lines plus 8 pixels, but at least the 33-pixel twips height.
    const int headerHeight = std::max(kHeaderHeight, 2 * headerFont.lineSpacing() + 8);
    grid->horizontalHeader()->setFixedHeight(headerHeight);

    // The grid always shows all 16 channels.
    int width = 2 * grid->frameWidth();
    for (int column = 0; column < Model::ColumnCount; ++column)
        width += grid->columnWidth(column);
    // The minimum height fits the frame on both sides, the header and every model row.
    const int height = 2 * grid->frameWidth() + headerHeight + Model::RowCount * rowHeight;
    grid->setMinimumSize(width, height);
}

void FormChannelInformation::AnalyseChannelInformation()
{
    m_model->analyse();
}

void FormChannelInformation::FreshData()
{
    m_delegate->commitOpenEditor();
}

QString FormChannelInformation::cell(int gridRow, int column) const
{
    // Grid rows are 1-based and model rows 0-based: cell(1, ColumnRx) reads model row 0.
    return m_model->cellText(gridRow - 1, column);
}

void FormChannelInformation::setSelectedRow(int row)
{
    // Only a real change is stored and announced, so clicking more cells of the same channel emits
    // no further selectedRowChanged.
    if (m_state.selectedRow == row)
        return;
    m_state.selectedRow = row;
    emit m_host.events().selectedRowChanged();
}

void FormChannelInformation::MSHFlexGridChannel_Click(int gridRow, int column)
{
    // Clicks on the channel-number column and outside rows 1..kLastRow are ignored, which also
    // leaves SelectedRow and SelectedColumn unchanged.
    if (gridRow < 1 || gridRow > kLastRow || column < Model::ColumnRx || column > Model::ColumnMore)
        return;
    m_state.selectedColumn = column;
    setSelectedRow(gridRow);

    // A channel gets its RX frequency first, and a TX frequency before an encode tone.
    if (cell(gridRow, Model::ColumnRx).isEmpty() && column != Model::ColumnMore)
        column = Model::ColumnRx;
    else if (cell(gridRow, Model::ColumnTx).isEmpty() && column == Model::ColumnEncode)
        column = Model::ColumnTx;
    // The second write replaces the clicked column with the redirected one. Example: a click on
    // the Encode cell of a channel with an RX but no TX frequency ends on its TX cell; any click
    // except More on a channel without RX ends on its RX cell.
    m_state.selectedColumn = column;

    const QModelIndex index = m_model->index(gridRow - 1, column);
    m_MSHFlexGridChannel->setCurrentIndex(index);
    // The More column has no in-place editor; it opens the channel edit window for the channel
    // just selected.
    if (column == Model::ColumnMore)
        m_host.showChannelEdit();
    else
        m_MSHFlexGridChannel->edit(index);
}

void FormChannelInformation::editorCommitted(int row, int column, bool byEnter)
{
    // Other commits leave the current cell where it is.
    if (!byEnter)
        return;
    // Enter walks along the row; after the spacing cell it goes on to the
    // next channel's RX cell (the scan column is skipped), except on the last row.
    int gridRow = row + 1;
    // Example: Enter on the spacing cell of model row 2 (grid row 3) moves to grid row 4, RX
    // column; on grid row 16 the same key steps one column right instead.
    if (column == Model::ColumnSpacing && gridRow < kLastRow) {
        ++gridRow;
        column = Model::ColumnRx;
    } else {
        ++column;
    }
    // Only the current cell moves; SelectedRow stays, so commands still act on the channel last
    // clicked. The flag makes the next Enter on the grid open this cell.
    m_MSHFlexGridChannel->setCurrentIndex(m_model->index(gridRow - 1, column));
    m_MSHFlexGridChannel->setFocus();
    m_enterOpensEditor = true;
}

FormChannelInformation::Command FormChannelInformation::commandFor(const QKeyEvent *event) const
{
    // The keypad flag is dropped so keypad keys match like main-keyboard keys; any other added
    // modifier, such as Alt or Shift with Control, yields no command.
    const Qt::KeyboardModifiers modifiers = event->modifiers() & ~Qt::KeypadModifier;
    const int key = event->key();
    if (modifiers == Qt::NoModifier)
        return key == Qt::Key_F11 ? Command::ChannelEdit : Command::None;
    if (modifiers == Qt::ShiftModifier) {
        switch (key) {
        case Qt::Key_F3:
            return Command::ChannelCopy;
        case Qt::Key_F4:
            return Command::FrequencyCopy;
        case Qt::Key_F5:
            return Command::QtDqtCopy;
        case Qt::Key_F9:
            return Command::Insert;
        case Qt::Key_F10:
            return Command::Delete;
        default:
            return Command::None;
        }
    }
    // Each Control letter maps to the same command as a Shift function key: Ctrl+E and Shift+F3
    // both copy a channel.
    if (modifiers == Qt::ControlModifier) {
        switch (key) {
        case Qt::Key_E:
            return Command::ChannelCopy;
        case Qt::Key_F:
            return Command::FrequencyCopy;
        case Qt::Key_Q:
            return Command::QtDqtCopy;
        case Qt::Key_I:
            return Command::Insert;
        case Qt::Key_D:
            return Command::Delete;
        default:
            return Command::None;
        }
    }
    return Command::None;
}

void FormChannelInformation::runCommand(Command command)
{
    // The commands act on the channel last clicked (SelectedRow), which is
    // also the row their guards check; an Enter-advance moves the current
    // cell but does not choose another channel.
    const int row = m_state.selectedRow;
    // A pending edit belongs to the channels as they are now, before a
    // dialog or a move of records.
    FreshData();
    switch (command) {
    case Command::ChannelCopy:
        // The channel and frequency copy dialogs need a channel with an RX frequency; the QT/DQT
        // copy needs a TX frequency and is given the channel's decode text. Each dialog runs
        // modally and is destroyed when exec returns.
        if (!cell(row, Model::ColumnRx).isEmpty()) {
            FormChannelCopy dialog(m_host, row, this);
            dialog.exec();
        }
        break;
    case Command::FrequencyCopy:
        if (!cell(row, Model::ColumnRx).isEmpty()) {
            FormFrequencyCopy dialog(m_host, row, cell(row, Model::ColumnRx), this);
            dialog.exec();
        }
        break;
    case Command::QtDqtCopy:
        if (!cell(row, Model::ColumnTx).isEmpty()) {
            FormQtDqtCopy dialog(m_host, row, cell(row, Model::ColumnDecode), this);
            dialog.exec();
        }
        break;
    case Command::Insert:
        // Insertion is refused while the last channel has an RX frequency. The scope spans the
        // selected channel through the last one as 0-based rows, e.g. channels(2, 15) for
        // SelectedRow 3.
        if (cell(kLastRow, Model::ColumnRx).isEmpty())
            m_host.document().edit([row] { return EditSteps::insertChannel(row); },
                                   EditScope::channels(row - 1, kLastRow - 1),
                                   [row](RadioImage &image) { InsertChannel(image, row); });
        return;
    case Command::Delete:
        if (row >= kLastRow)  // nothing moves up into the last row
            return;
        m_host.document().edit([row] { return EditSteps::deleteChannel(row); },
                               EditScope::channels(row - 1, kLastRow - 1),
                               [row](RadioImage &image) { DeleteChannel(image, row); });
        return;
    case Command::ChannelEdit:
        m_host.showChannelEdit();
        return;
    case Command::None:
        return;
    }
}

bool FormChannelInformation::eventFilter(QObject *watched, QEvent *event)
{
    const QEvent::Type type = event->type();
    // ShortcutOverride is handled too because Qt sends it before the key press, letting a widget
    // keep a key that is also a shortcut.
    if (type != QEvent::KeyPress && type != QEvent::ShortcutOverride)
        return false;
    auto *target = qobject_cast<QWidget *>(watched);
    // The filter is installed on the whole application, so keys aimed at other windows are passed
    // on untouched.
    if (!target || !(target == this || isAncestorOf(target)))
        return false;
    auto *key = static_cast<QKeyEvent *>(event);

    const Command command = commandFor(key);
    if (command != Command::None) {
        // Commands stay unclaimed until both a row and a column have been chosen, so the key can
        // then reach other shortcuts.
        if (m_state.selectedRow < 1 || m_state.selectedColumn < 1)
            return false;
        // Claim the key before any shortcut of the main window can take it.
        key->accept();
        // Both event types are claimed, but the command runs only on the key press, so it runs
        // once per keystroke.
        if (type == QEvent::KeyPress)
            runCommand(command);
        return true;
    }

    // Either the table or its viewport counts as the grid.
    const bool onGrid = target == m_MSHFlexGridChannel || target == m_MSHFlexGridChannel->viewport();
    // The keypad's Enter counts as Enter.
    if (type != QEvent::KeyPress || !onGrid || (key->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier)
        return false;
    const QModelIndex current = m_MSHFlexGridChannel->currentIndex();
    const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
    // A plain Enter without the armed flag returns false and reaches the table's own handling.
    if ((enter && m_enterOpensEditor) || key->key() == Qt::Key_F2) {
        // Enter after an Enter-advance, or F2 at any time, opens the current cell.
        m_enterOpensEditor = false;
        // Routing through MSHFlexGridChannel_Click applies the same column checks and redirections
        // as a mouse click, and makes the cell's channel SelectedRow.
        if (current.isValid())
            MSHFlexGridChannel_Click(current.row() + 1, current.column());
        return true;
    }
    return false;
}

void FormChannelInformation::closeEvent(QCloseEvent *event)
{
    // The open editor is committed before the base class handles the close.
    FreshData();
    QWidget::closeEvent(event);
}

} // namespace zr515
