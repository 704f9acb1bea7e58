#include "editors/ChannelTableModel.h"

#include "model/AppState.h"
#include "model/ChannelCodec.h"
#include "model/OptionLists.h"
#include "model/Product.h"
#include "platform/Prompter.h"

#include <QGuiApplication>
#include <QPalette>

namespace zr515 {

namespace {
constexpr int kPowerHigh = 1;
constexpr int kSpacingWide = 1;
constexpr int kScanAdd = 0;
} // namespace

ChannelTableModel::ChannelTableModel(AppState &state, Prompter &prompter, QObject *parent)
    : QAbstractTableModel(parent)
    , m_state(state)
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
    for (int row = 0; row < RowCount; ++row)
        m_cells[row][ColumnChannel] = QString::number(row + 1);
}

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
    if (m_cells[row][column] == text)
        return;
    m_cells[row][column] = text;
    const QModelIndex changed = index(row, column);
    emit dataChanged(changed, changed, {Qt::DisplayRole, Qt::EditRole});
}

void ChannelTableModel::analyse()
{
    for (int row = 0; row < RowCount; ++row) {
        auto &cells = m_cells[row];
        for (int column = ColumnRx; column <= ColumnScan; ++column)
            cells[column].clear();
        cells[ColumnMore] = QStringLiteral(">>");

        const int n = row;
        const DecodedFrequency rx = DecodeRx(m_state.image, n);
        if (!rx.valid) {
            // An empty channel is never left in the scan list.
            SetScanAdd(m_state.image, n, false);
            continue;
        }
        cells[ColumnRx] = rx.text;
        const DecodedFrequency tx = DecodeTx(m_state.image, n);
        if (tx.valid)
            cells[ColumnTx] = tx.text;
        cells[ColumnDecode] = DecodeTone(DecodeToneWord(m_state.image, n));
        cells[ColumnEncode] = DecodeTone(EncodeToneWord(m_state.image, n));
        cells[ColumnPower] = m_powerList.at(TxPowerIndex(m_state.image, n));
        cells[ColumnSpacing] = m_spacingList.at(SpacingIndex(m_state.image, n));
        cells[ColumnScan] = m_scanList.at(GetScanAdd(m_state.image, n) ? 0 : 1);
    }
    // Cell texts change in place so that an open in-place editor survives.
    emit dataChanged(index(0, 0), index(RowCount - 1, ColumnCount - 1), {Qt::DisplayRole, Qt::EditRole});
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
    return true;
}

void ChannelTableModel::commitFrequency(int row, int column, const QString &typed)
{
    const int n = row;
    auto &cells = m_cells[row];
    QString text = typed;
    if (column == ColumnRx) {
        if (text.isEmpty()) {
            for (int c = ColumnTx; c <= ColumnSpacing; ++c)
                setCell(row, c, QString());
            ClearChannel(m_state.image, n);
        } else {
            const NormalisedFrequency normalised =
                NormaliseFrequencyText(text, m_state.band.low, m_state.band.high);
            if (normalised.outOfRange)
                warnOutOfRange();
            text = normalised.text;
            if (cells[ColumnDecode].isEmpty()) {
                setCell(row, ColumnDecode, m_toneList.at(0));
                setCell(row, ColumnEncode, m_toneList.at(0));
                setCell(row, ColumnScan, m_scanList.at(kScanAdd));
                setCell(row, ColumnPower, m_powerList.at(kPowerHigh));
                setCell(row, ColumnSpacing, m_spacingList.at(kSpacingWide));
                InitNewChannel(m_state.image, n, NewChannelCaller::Grid);
            }
            const FrequencyBcd bytes = EncodeFrequency(text);
            SetRxBytes(m_state.image, n, bytes);
            if (cells[ColumnTx].isEmpty()) {
                SetTxBytes(m_state.image, n, bytes);
                setCell(row, ColumnTx, text);
            }
        }
    } else {
        if (text.isEmpty()) {
            setCell(row, ColumnEncode, QString());
            ClearTx(m_state.image, n);
        } else {
            const NormalisedFrequency normalised =
                NormaliseFrequencyText(text, m_state.band.low, m_state.band.upperLimit);
            if (normalised.outOfRange)
                warnOutOfRange();
            text = normalised.text;
            if (cells[ColumnEncode].isEmpty())
                setCell(row, ColumnEncode, m_toneList.at(0));
            SetTxBytes(m_state.image, n, EncodeFrequency(text));
        }
    }
    m_state.gridDataChanged = true;
    setCell(row, column, text);
}

void ChannelTableModel::commitTone(int row, int column, const QString &typed)
{
    const QString text = NormaliseToneText(typed);
    const ToneWord word = EncodeToneText(text);
    if (column == ColumnDecode)
        SetDecodeTone(m_state.image, row, word);
    else
        SetEncodeTone(m_state.image, row, word);
    m_state.gridDataChanged = true;
    setCell(row, column, text);
}

void ChannelTableModel::commitOption(int row, int column, int listIndex)
{
    const QStringList &list = column == ColumnPower     ? m_powerList
                              : column == ColumnSpacing ? m_spacingList
                                                        : m_scanList;
    if (listIndex < 0 || listIndex >= list.size())
        return;
    if (column == ColumnPower)
        SetTxPower(m_state.image, row, listIndex);
    else if (column == ColumnSpacing)
        SetSpacing(m_state.image, row, listIndex);
    else
        SetScanAdd(m_state.image, row, listIndex == kScanAdd);
    m_state.gridDataChanged = true;
    setCell(row, column, list.at(listIndex));
}

void ChannelTableModel::warnOutOfRange()
{
    m_prompter.ask(PromptIcon::Warning, PromptButtons::Ok, AppTitle(), tr("Frequency is out of range!"));
}

} // namespace zr515
