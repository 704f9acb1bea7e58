/*
 * Table model that shows the document's channel image as cached cell strings, one row per channel.
 * analyseRows decodes rows of the image into m_cells. setData routes a commit to commitFrequency,
 * commitTone or commitOption. Each of these changes the image through edit and then writes its own
 * cells with setCell. m_committing blocks the channelsChanged re-decode while the model's own edit
 * runs, and imageReplaced re-decodes every row.
 */
#include "editors/ChannelTableModel.h"

#include "model/ChannelCodec.h"
#include "model/Document.h"
#include "model/EditRules.h"
#include "model/EditSteps.h"
#include "model/OptionLists.h"
#include "model/Product.h"
#include "platform/Prompter.h"

#include <QGuiApplication>
#include <QPalette>

namespace zr515 {

namespace {
// List positions used for a new channel's default cells. kScanAdd is the entry that SetScanAdd
// maps to true, which matches analyseRows showing entry 0 for a channel in the scan list.
constexpr int kPowerHigh = 1;
constexpr int kSpacingWide = 1;
constexpr int kScanAdd = 0;
} // namespace

ChannelTableModel::ChannelTableModel(Document &document, Prompter &prompter, QObject *parent)
    : QAbstractTableModel(parent)
    , m_document(document)
    , m_prompter(prompter)
    , m_headers{tr("CH"),
                tr("Rx Frequency"),
                tr("Tx Frequency"),
                tr("CTCSS/DCS Decode"),
                tr("CTCSS/DCS Encode"),
                tr("Tx Power"),
                tr("Channel Spacing"),
                tr("Scan Add"),
                tr("More")}
    , m_toneList(FillToneList())
    , m_powerList(FillPowerList())
    , m_spacingList(FillSpacingList())
    , m_scanList(FillAddDeleteList())
{
    // The 1-based channel numbers are written once; analyseRows never touches this column.
    for (int row = 0; row < RowCount; ++row)
        m_cells[row][ColumnChannel] = QString::number(row + 1);
    // Changes made elsewhere (another window, undo, a read) show at once; the
    // grid's own commits have already written their cells.
    connect(&m_document, &Document::channelsChanged, this, [this](int first, int last) {
        if (!m_committing)
            analyseRows(first, last);
    });
    connect(&m_document, &Document::imageReplaced, this, &ChannelTableModel::analyse);
}

// The table is flat, so a valid parent has no children.
int ChannelTableModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : RowCount;
}

int ChannelTableModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant ChannelTableModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid())
        return {};
    switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole:
    case Qt::AccessibleTextRole:
        return cellText(index.row(), index.column());
    case Qt::TextAlignmentRole:
        return QVariant::fromValue(Qt::Alignment(Qt::AlignCenter));
    case Qt::BackgroundRole:
        // The channel-number column is drawn like the fixed header row.
        if (index.column() == ColumnChannel)
            return QGuiApplication::palette().brush(QPalette::Dark);
        return {};
    default:
        return {};
    }
}

QVariant ChannelTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    // Vertical headers and out-of-range sections fall back to the base class.
    if (orientation != Qt::Horizontal || section < 0 || section >= ColumnCount)
        return QAbstractTableModel::headerData(section, orientation, role);
    switch (role) {
    case Qt::DisplayRole:
    case Qt::AccessibleTextRole:
        return m_headers.at(section);
    case Qt::TextAlignmentRole:
        // Long headers wrap onto a second line rather than widen the grid.
        return QVariant::fromValue(Qt::AlignCenter | Qt::Alignment(Qt::TextWordWrap));
    default:
        return {};
    }
}

Qt::ItemFlags ChannelTableModel::flags(const QModelIndex &index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    // The channel column cannot be selected or edited, and More can be selected but not edited.
    if (index.column() == ColumnChannel)
        return Qt::ItemIsEnabled;
    if (index.column() == ColumnMore)
        return Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsEditable;
}

QString ChannelTableModel::cellText(int row, int column) const
{
    if (row < 0 || row >= RowCount || column < 0 || column >= ColumnCount)
        return {};
    return m_cells[row][column];
}

void ChannelTableModel::setCell(int row, int column, const QString &text)
{
    // An unchanged text emits no dataChanged.
    if (m_cells[row][column] == text)
        return;
    m_cells[row][column] = text;
    const QModelIndex changed = index(row, column);
    emit dataChanged(changed, changed, {Qt::DisplayRole, Qt::EditRole});
}

void ChannelTableModel::analyse()
{
    analyseRows(0, RowCount - 1);
}

void ChannelTableModel::analyseRows(int first, int last)
{
    // Both ends are clamped, and last is never below first. For example, (-3, 500) becomes
    // 0..RowCount-1.
    first = qBound(0, first, RowCount - 1);
    last = qBound(first, last, RowCount - 1);
    const RadioImage &image = m_document.image();
    for (int row = first; row <= last; ++row) {
        auto &cells = m_cells[row];
        for (int column = ColumnRx; column <= ColumnScan; ++column)
            cells[column].clear();
        cells[ColumnMore] = QStringLiteral(">>");

        const int n = row;
        const DecodedFrequency rx = DecodeRx(image, n);
        if (!rx.valid) {
            // An empty channel is never left in the scan list.
            if (GetScanAdd(image, n))
                m_document.normalise([n](RadioImage &edited) { SetScanAdd(edited, n, false); });
            continue;
        }
        cells[ColumnRx] = rx.text;
        const DecodedFrequency tx = DecodeTx(image, n);
        // An invalid Tx leaves its cell empty while the rest of the row is still filled.
        if (tx.valid)
            cells[ColumnTx] = tx.text;
        cells[ColumnDecode] = DecodeTone(DecodeToneWord(image, n));
        cells[ColumnEncode] = DecodeTone(EncodeToneWord(image, n));
        cells[ColumnPower] = m_powerList.at(TxPowerIndex(image, n));
        cells[ColumnSpacing] = m_spacingList.at(SpacingIndex(image, n));
        cells[ColumnScan] = m_scanList.at(GetScanAdd(image, n) ? 0 : 1);
    }
    // Cell texts change in place so that an open in-place editor survives.
    emit dataChanged(index(first, 0), index(last, ColumnCount - 1), {Qt::DisplayRole, Qt::EditRole});
}

// The step label is built lazily from the 1-based channel number and the field. m_committing is
// set only for the duration of the document edit.
bool ChannelTableModel::edit(int row, int field, const std::function<void(RadioImage &)> &change)
{
    const int channel = row + 1;
    const auto name = static_cast<EditSteps::Field>(field);
    m_committing = true;
    const bool changed = m_document.edit([channel, name] { return EditSteps::channelField(channel, name); },
                                         EditScope::channel(row), change);
    m_committing = false;
    return changed;
}

bool ChannelTableModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    if (!index.isValid() || role != Qt::EditRole)
        return false;
    const int row = index.row();
    const int column = index.column();
    if (column < ColumnRx || column > ColumnScan)
        return false;
    // Every field but RX belongs to an existing channel; the grid opens the
    // RX editor for an empty row, so a late commit into one is dropped.
    if (column != ColumnRx && m_cells[row][ColumnRx].isEmpty())
        return false;

    if (column == ColumnRx || column == ColumnTx)
        commitFrequency(row, column, value.toString());
    else if (column == ColumnDecode || column == ColumnEncode)
        commitTone(row, column, value.toString());
    else
        commitOption(row, column, value.toInt());
    // Returns true once a commit has been dispatched, whether or not the image changed.
    return true;
}

void ChannelTableModel::commitFrequency(int row, int column, const QString &typed)
{
    const int n = row;
    auto &cells = m_cells[row];
    const BandState band = m_document.band();
    FrequencyEdit result;
    if (column == ColumnRx) {
        // Both flags are read before the edit, because the cells are rewritten after it.
        const bool wasEmpty = cells[ColumnDecode].isEmpty();
        const bool hadTxCell = !cells[ColumnTx].isEmpty();
        edit(row, int(EditSteps::Field::Rx), [&](RadioImage &image) {
            result = CommitRxText(image, n, typed, band, NewChannelCaller::Grid);
        });
        // Clearing Rx empties the cells from Tx through Spacing.
        if (typed.isEmpty()) {
            for (int c = ColumnTx; c <= ColumnSpacing; ++c)
                setCell(row, c, QString());
        } else {
            // A row with no Decode text before the commit gets the default tone, scan, power and
            // spacing entries.
            if (wasEmpty) {
                setCell(row, ColumnDecode, m_toneList.at(0));
                setCell(row, ColumnEncode, m_toneList.at(0));
                setCell(row, ColumnScan, m_scanList.at(kScanAdd));
                setCell(row, ColumnPower, m_powerList.at(kPowerHigh));
                setCell(row, ColumnSpacing, m_spacingList.at(kSpacingWide));
            }
            // An empty Tx cell takes the committed Rx text.
            if (!hadTxCell)
                setCell(row, ColumnTx, result.text);
        }
    } else {
        edit(row, int(EditSteps::Field::Tx), [&](RadioImage &image) {
            result = CommitTxText(image, n, typed, band, TxEditStyle::Grid);
        });
        if (typed.isEmpty())
            setCell(row, ColumnEncode, QString());
        else if (cells[ColumnEncode].isEmpty())
            setCell(row, ColumnEncode, m_toneList.at(0));
    }
    // The edited cell shows the text returned by the commit, not what was typed.
    setCell(row, column, result.text);
    // The warning comes after the cells are updated, so the grid already shows the committed
    // value.
    if (result.outOfRange)
        warnOutOfRange();
}

void ChannelTableModel::commitTone(int row, int column, const QString &typed)
{
    const ToneSide side = column == ColumnDecode ? ToneSide::Decode : ToneSide::Encode;
    QString text;
    edit(row, int(column == ColumnDecode ? EditSteps::Field::Decode : EditSteps::Field::Encode),
         [&](RadioImage &image) { text = CommitToneText(image, row, side, typed); });
    setCell(row, column, text);
}

void ChannelTableModel::commitOption(int row, int column, int listIndex)
{
    const QStringList &list = column == ColumnPower     ? m_powerList
                              : column == ColumnSpacing ? m_spacingList
                                                        : m_scanList;
    // An index outside the list, such as -1, is ignored.
    if (listIndex < 0 || listIndex >= list.size())
        return;
    if (column == ColumnPower)
        edit(row, int(EditSteps::Field::Power), [&](RadioImage &image) { SetTxPower(image, row, listIndex); });
    else if (column == ColumnSpacing)
        edit(row, int(EditSteps::Field::Spacing), [&](RadioImage &image) { SetSpacing(image, row, listIndex); });
    else
        edit(row, int(EditSteps::Field::Scan),
             [&](RadioImage &image) { SetScanAdd(image, row, listIndex == kScanAdd); });
    // The cell takes the list entry itself, so it matches what analyseRows would decode.
    setCell(row, column, list.at(listIndex));
}

void ChannelTableModel::warnOutOfRange()
{
    // A warning with only an Ok button; nothing depends on the answer.
    m_prompter.ask(PromptIcon::Warning, PromptButtons::Ok, AppTitle(), tr("Frequency is out of range!"));
}

} // namespace zr515
