#pragma once

#include <QAbstractTableModel>
#include <QStringList>

#include <array>
#include <functional>

namespace zr515 {

class Document;
class RadioImage;
class Prompter;

// The channel grid's table: one row per channel (model row 0 = channel 1),
// column 0 the channel number, columns 1-7 the channel's fields as text,
// column 8 the "More" marker. The cell texts are the grid's own state: they
// are rebuilt from the document's image by analyse() and whenever another
// window changed channels, and setData() applies the grid's commit rules as
// one undoable edit of the document and updates the neighbouring cells of
// the row.
class ChannelTableModel : public QAbstractTableModel
{
    Q_OBJECT
    Q_DISABLE_COPY(ChannelTableModel)

public:
    enum Column {
        ColumnChannel = 0,
        ColumnRx = 1,
        ColumnTx = 2,
        ColumnDecode = 3,
        ColumnEncode = 4,
        ColumnPower = 5,
        ColumnSpacing = 6,
        ColumnScan = 7,
        ColumnMore = 8,
        ColumnCount = 9
    };
    static constexpr int RowCount = 16;

    ChannelTableModel(Document &document, Prompter &prompter, QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;

    // Commits an in-grid edit: a text for columns 1-4, a list position for
    // columns 5-7. Returns false when nothing was written.
    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;

    // Rebuilds every row from the image; clears the scan bit of empty channels.
    void analyse();
    // Rebuilds rows first..last (channel indices).
    void analyseRows(int first, int last);

    QString cellText(int row, int column) const;

    // The lists of the in-place editors, in the language of the window.
    const QStringList &toneList() const { return m_toneList; }
    const QStringList &powerList() const { return m_powerList; }
    const QStringList &spacingList() const { return m_spacingList; }
    const QStringList &scanList() const { return m_scanList; }

private:
    void setCell(int row, int column, const QString &text);
    void commitFrequency(int row, int column, const QString &typed);
    void commitTone(int row, int column, const QString &typed);
    void commitOption(int row, int column, int listIndex);
    void warnOutOfRange();
    bool edit(int row, int field, const std::function<void(RadioImage &)> &change);

    Document &m_document;
    bool m_committing = false;
    Prompter &m_prompter;
    std::array<std::array<QString, ColumnCount>, RowCount> m_cells;
    QStringList m_headers;
    QStringList m_toneList;
    QStringList m_powerList;
    QStringList m_spacingList;
    QStringList m_scanList;
};

} // namespace zr515
