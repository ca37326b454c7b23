/*
 * Holds one table of figures and answers a view's questions about it role by role, from the cells
 * and the kind of each row. The order shown is the order of the rows in the table itself: both a
 * new table and a sort rearrange them through SortRows, so row numbers and row pointers last only
 * until the next of either. The head sorted by is remembered as text, which carries the order over
 * to a table with other columns.
 */
#include "widgets/figuremodel.h"

#include "widgets/texts.h"

#include <QFont>
#include <QTableView>

namespace quadrivo {

QColor FigureModel::BandColour(ShareBand band)
{
    switch (band) {
    case ShareBand::High:
        return QColor(198, 239, 206); // light green
    case ShareBand::Middle:
        return QColor(255, 235, 156); // light yellow
    case ShareBand::Low:
        return QColor(255, 180, 180); // light red
    case ShareBand::None:
        break;
    }
    return QColor(Qt::white);
}

void FigureModel::setTable(FigureTable table)
{
    beginResetModel();
    table_ = std::move(table);
    // The column sorted by may stand elsewhere in the new table.
    sortColumn_ = columnOf(sortHead_);
    // Sorting inside the reset needs no layout signals. Where the new table lacks the head,
    // sortColumn_ is -1, but sortHead_ stays, so a later table with that head is sorted by it
    // again.
    SortRows(table_, sortColumn_, sortOrder_ == Qt::DescendingOrder, textOrder());
    endResetModel();
}

// The comparison holds a pointer to this model and must not outlive it.
TextOrder FigureModel::textOrder() const
{
    return [this](const std::string &a, const std::string &b) {
        return german_.compare(QString::fromStdString(a), QString::fromStdString(b)) < 0;
    };
}

int FigureModel::columnOf(const std::string &head) const
{
    for (std::size_t c = 0; c < table_.columns.size(); ++c)
        if (table_.columns[c].head == head)
            return int(c);
    return -1;
}

// Emits no signal: a view already on screen takes up the new look when it next asks for the data.
void FigureModel::setLook(const QBrush &dim, const QFont &font)
{
    dim_ = dim;
    bold_ = font;
    bold_.setBold(true);
}

QString FigureModel::key(int r) const
{
    const FigureRow *f = row(r);
    return f ? qtext(f->key) : QString();
}

// Looks at rows of kind Figures only, so the key of a heading or total gives -1; of equal keys the
// first row wins.
int FigureModel::rowOf(const QString &key) const
{
    const std::string k = key.toStdString();
    for (std::size_t r = 0; r < table_.rows.size(); ++r)
        if (table_.rows[r].kind == FigureRow::Kind::Figures && table_.rows[r].key == k)
            return int(r);
    return -1;
}

const FigureRow *FigureModel::row(int r) const
{
    return r >= 0 && r < int(table_.rows.size()) ? &table_.rows[std::size_t(r)] : nullptr;
}

int FigureModel::rowCount(const QModelIndex &parent) const
{
    // A table has no rows below a cell, hence 0 for a valid parent.
    return parent.isValid() ? 0 : int(table_.rows.size());
}

int FigureModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(table_.columns.size());
}

QVariant FigureModel::data(const QModelIndex &index, int role) const
{
    const FigureRow *r = row(index.row());
    if (!r || index.column() < 0 || index.column() >= int(table_.columns.size()))
        return {};
    const std::size_t column = std::size_t(index.column());
    // A row may hold fewer cells than there are columns; the rest stay blank.
    if (column >= r->cells.size())
        return {};
    const FigureCell &cell = r->cells[column];
    switch (role) {
    case Qt::DisplayRole:
        return qtext(cell.text);
    case Qt::TextAlignmentRole:
        // A heading starts at the left even where column 0 holds numbers.
        return r->kind != FigureRow::Kind::Heading && table_.columns[column].number
                   ? QVariant(Qt::AlignRight | Qt::AlignVCenter)
                   : QVariant(Qt::AlignLeft | Qt::AlignVCenter);
    case Qt::BackgroundRole:
        // A coloured cell of band None is painted white, not left to the view's background.
        if (cell.coloured)
            return QBrush(BandColour(cell.band));
        return {};
    case Qt::ForegroundRole:
        // Until setLook gives a brush, dim cells keep the view's own text colour.
        if (cell.dim && dim_.style() != Qt::NoBrush)
            return dim_;
        return {};
    case Qt::FontRole:
        if (r->kind != FigureRow::Kind::Figures)
            return bold_;
        return {};
    default:
        return {};
    }
}

QVariant FigureModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || section < 0 || section >= int(table_.columns.size()))
        return {};
    if (role == Qt::DisplayRole)
        return qtext(table_.columns[std::size_t(section)].head);
    if (role == Qt::AccessibleTextRole) {
        QString head = qtext(table_.columns[std::size_t(section)].head);
        return head.replace(QLatin1Char('\n'), QLatin1Char(' '));
    }
    return {};
}

Qt::ItemFlags FigureModel::flags(const QModelIndex &index) const
{
    return index.isValid() ? Qt::ItemIsEnabled | Qt::ItemIsSelectable : Qt::NoItemFlags;
}

void FigureModel::sort(int column, Qt::SortOrder order)
{
    if (column < 0 || column >= int(table_.columns.size()))
        return;
    sortColumn_ = column;
    sortHead_ = table_.columns[std::size_t(column)].head;
    sortOrder_ = order;
    // Must come before the persistent indexes are read: a selection model stores its selection as
    // such indexes on this signal.
    emit layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
    // Rows are found again by their keys (the total and headings by theirs,
    // which do not move).
    const QModelIndexList before = persistentIndexList();
    // Copied before SortRows, since the old row numbers then name other rows; an empty string
    // means the row number is kept.
    std::vector<std::string> keys;
    for (const QModelIndex &i : before)
        keys.push_back(table_.rows[std::size_t(i.row())].kind == FigureRow::Kind::Figures
                           ? table_.rows[std::size_t(i.row())].key
                           : std::string());
    SortRows(table_, column, order == Qt::DescendingOrder, textOrder());
    QModelIndexList after;
    for (std::size_t n = 0; n < std::size_t(before.size()); ++n) {
        const QModelIndex &i = before[qsizetype(n)];
        int to = i.row();
        if (!keys[n].empty())
            to = rowOf(QString::fromStdString(keys[n]));
        // If the row with key "b" moves from 3 to 0, the index (3, 2) becomes (0, 2), so the
        // selection follows its figures.
        after << index(to, i.column());
    }
    changePersistentIndexList(before, after);
    emit layoutChanged({}, QAbstractItemModel::VerticalSortHint);
}

void ShowHeadings(QTableView *view, const FigureModel *model)
{
    view->clearSpans();
    for (int r = 0; r < model->rowCount(); ++r)
        if (model->row(r)->kind == FigureRow::Kind::Heading)
            view->setSpan(r, 0, 1, model->columnCount());
}

} // namespace quadrivo
