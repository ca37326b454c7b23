#pragma once
// A table of figures (figuremodel.h) whose fixed columns (the names,
// FigureTable::fixedColumns), heads and total rows stay in view while the
// other figures scroll: four table views on one model and one selection,
//
//     names  | body      the rows of figures: body scrolls both ways, names
//     -------+------     up and down with it;
//     corner | totals    the rows of kind Total: totals scrolls sideways with
//                        body and carries the horizontal scroll bar.
//
// A column is as wide as its widest text (a row that wraps counts with its
// longest word and breaks into lines), the same in both views that show
// it; the heads of names and body are equally high. A click on a head of
// names or body sorts the model by that column.

#include <QFrame>
#include <QSize>

class QScrollBar;
class QTableView;

namespace quadrivo {

class FigureModel;
class FigurePart;

class FigureGrid : public QFrame {
    Q_OBJECT
public:
    explicit FigureGrid(FigureModel *model, QWidget *parent = nullptr);

    QTableView *body() const;
    QTableView *names() const;
    QTableView *totals() const;
    QTableView *corner() const;

    // The size that shows every row and column without scrolling.
    QSize fullSize() const;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    // Which rows and columns each view shows, their widths and heights;
    // after every new table of the model.
    void fit();
    // The heights of the total rows.
    void fitTotals();
    // The scroll bars the figures need at this size.
    void placeScrollBars();
    int columnWidth(int column) const;
    void showSortIndicator();

    FigureModel *model_;
    FigurePart *body_, *names_, *totals_, *corner_;
    QScrollBar *down_; // scrolls body and names
};

} // namespace quadrivo
