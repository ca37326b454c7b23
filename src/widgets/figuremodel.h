#pragma once
// The Qt model of a table of answer figures (core/figuretable.h), for a
// QTableView: the table of «Lernstand» and the class table of
// «Klassenübersicht». It shows the cells' texts, aligns numbers right,
// colours the cells of a share by its band, greys topics never practised,
// sets headings and the total in bold, and sorts through the core's
// SortRows, so that the total stays last. A view shows headings across
// the row with ShowHeadings.

#include "core/figuretable.h"

#include <QAbstractTableModel>
#include <QCollator>
#include <QLocale>
#include <QBrush>
#include <QColor>
#include <QFont>

class QTableView;

namespace quadrivo {

class FigureModel : public QAbstractTableModel {
    Q_OBJECT
public:
    using QAbstractTableModel::QAbstractTableModel;

    // The colour of a share band (none: white); light enough for black
    // text, and apart in grey as well.
    static QColor BandColour(ShareBand band);

    // Shows `table`, in the order last sorted by, if any (the column of
    // the same head).
    void setTable(FigureTable table);
    // The column of a head; -1: none.
    int columnOf(const std::string &head) const;
    // The column sorted by; -1: none.
    int sortColumn() const { return sortColumn_; }
    Qt::SortOrder sortOrder() const { return sortOrder_; }
    const FigureTable &table() const { return table_; }
    // The brush of text never practised (the view's disabled text), and
    // the view's font, which headings and the total show in bold.
    void setLook(const QBrush &dim, const QFont &font);

    // The key of a row (a topic's id, a pupil) and the row of a key; -1:
    // none.
    QString key(int row) const;
    int rowOf(const QString &key) const;
    const FigureRow *row(int row) const;

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;
    void sort(int column, Qt::SortOrder order) override;

private:
    FigureTable table_;
    QBrush dim_;
    QFont bold_;
    int sortColumn_ = -1;
    std::string sortHead_;
    Qt::SortOrder sortOrder_ = Qt::AscendingOrder;
    // Names sort as a German class list does.
    QCollator german_{QLocale(QLocale::German, QLocale::Germany)};
    TextOrder textOrder() const;
};

// Spans each heading of the model across the view's row; called again
// whenever the rows change.
void ShowHeadings(QTableView *view, const FigureModel *model);

} // namespace quadrivo
