/*
 * Shows one model as a table whose first columns and total rows stay in place while the rest
 * scrolls. Four views share the model and the selection, and each hides the rows and columns that
 * belong to the others. A model reset leads to fit, which divides the cells, measures the columns,
 * evens out the heads and then sets the total rows and scroll bars; a resize repeats only the
 * scroll bar step. Since the views scroll and size themselves separately, widths, heights and
 * scroll positions have to be kept equal between neighbours.
 */
#include "widgets/figuregrid.h"

#include "widgets/figuremodel.h"

#include <QGridLayout>
#include <QHeaderView>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QStyle>
#include <QStyledItemDelegate>
#include <QTableView>

#include <algorithm>

namespace quadrivo {

// One of the grid's four views, which the grid measures and aligns.
class FigurePart : public QTableView {
public:
    using QTableView::QTableView;
    using QTableView::initViewItemOption;
    using QTableView::setViewportMargins;
};

namespace {

FigurePart *MakePart(QWidget *parent, const char *name, FigureModel *model)
{
    auto *v = new FigurePart(parent);
    v->setObjectName(QLatin1String(name));
    v->setModel(model);
    v->setFrameShape(QFrame::NoFrame);
    v->verticalHeader()->hide();
    // Rows side by side line up only if both views give them the same height, so it is fixed here
    // and not left to the contents. A font 17 pixels high gives rows of 23, a font of 12 the
    // minimum of 20.
    v->verticalHeader()->setDefaultSectionSize(std::max(20, v->fontMetrics().height() + 6));
    v->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    v->setSelectionMode(QAbstractItemView::SingleSelection);
    v->setEditTriggers(QAbstractItemView::NoEditTriggers);
    v->setWordWrap(false);
    // Per pixel, the scroll bars of coupled views count in the same unit, so a value can be handed
    // from one to the other as it is.
    v->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    v->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    // Tab leaves the table; the arrow keys move in it.
    v->setTabKeyNavigation(false);
    return v;
}

// Each of two scroll bars follows the other.
void Couple(QScrollBar *a, QScrollBar *b)
{
    // The two connections do not run in a circle: setValue emits valueChanged only when the value
    // really changes.
    QObject::connect(a, &QScrollBar::valueChanged, b, &QScrollBar::setValue);
    QObject::connect(b, &QScrollBar::valueChanged, a, &QScrollBar::setValue);
}

int FixedColumns(const FigureModel *model)
{
    // Capped at the columns there are, so a model without columns yields 0.
    return std::min(int(model->table().fixedColumns), model->columnCount());
}

bool TotalRow(const FigureModel *model, int row)
{
    // A row for which the model gives no FigureRow counts as an ordinary one.
    const FigureRow *r = model->row(row);
    return r && r->kind == FigureRow::Kind::Total;
}

int HeadHeight(const QTableView *view)
{
    const QHeaderView *head = view->horizontalHeader();
    // Asks for the height the head needs, not the one it has, so it can be used before the layout
    // has placed the views.
    return std::max(head->minimumHeight(), head->sizeHint().height());
}

} // namespace

// The views, the scroll bar and the layout are children of the grid and go with it. The model is
// only pointed to: the grid does not own it, and it has to stay alive as long as the grid uses it.
FigureGrid::FigureGrid(FigureModel *model, QWidget *parent) : QFrame(parent), model_(model)
{
    setFrameShape(QFrame::StyledPanel);
    // Never larger than the whole table, so that the class's rows stand
    // under the last pupil's.
    setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Maximum);
    body_ = MakePart(this, "Tabelle", model);
    names_ = MakePart(this, "Namen", model);
    totals_ = MakePart(this, "Summen", model);
    corner_ = MakePart(this, "SummenNamen", model);
    // A view takes only a selection model that works on its own model, so this has to follow
    // MakePart, which sets the model. A cell chosen in one view is then the current one in all
    // four.
    for (FigurePart *v : {names_, totals_, corner_})
        v->setSelectionModel(body_->selectionModel());
    for (FigurePart *v : {totals_, corner_}) {
        // The columns are already headed by the views above. Words may wrap here because rows
        // marked as wrapping are given the height their text needs.
        v->horizontalHeader()->hide();
        v->setWordWrap(true);
    }
    // Leaves the keyboard focus to body and totals.
    for (FigurePart *v : {names_, corner_})
        v->setFocusPolicy(Qt::NoFocus);
    // The scroll bars: across under the class's rows, down beside the
    // pupils' rows, outside body so that its columns and those of totals
    // are equally wide.
    for (FigurePart *v : {body_, names_, totals_, corner_}) {
        v->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        v->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    }
    down_ = new QScrollBar(Qt::Vertical, this);
    down_->setObjectName(QStringLiteral("TabelleRollen"));
    down_->hide();
    QScrollBar *inner = body_->verticalScrollBar();
    // The visible bar takes over range and steps from the hidden one of body. Without the range,
    // setValue would cut the coupled positions off at the old limits.
    connect(inner, &QScrollBar::rangeChanged, down_, [this, inner](int min, int max) {
        down_->setRange(min, max);
        down_->setPageStep(inner->pageStep());
        down_->setSingleStep(inner->singleStep());
    });
    // The bar of body is the hub: moving down_ moves body, and body moves names. Across, the bar
    // that can be seen is that of totals, and it moves body.
    Couple(inner, down_);
    Couple(body_->horizontalScrollBar(), totals_->horizontalScrollBar());
    Couple(inner, names_->verticalScrollBar());
    // A column widened by hand stays as wide in the view under it.
    connect(body_->horizontalHeader(), &QHeaderView::sectionResized, this,
            [this](int column, int, int width) { totals_->setColumnWidth(column, width); });
    // The fixed views are exactly as wide as their columns, so a column widened by hand also needs
    // the sum taken anew, or the last fixed column would be cut off or leave a gap.
    connect(names_->horizontalHeader(), &QHeaderView::sectionResized, this, [this](int column, int, int width) {
        corner_->setColumnWidth(column, width);
        int fixed = 0;
        for (int c = 0; c < FixedColumns(model_); ++c)
            fixed += names_->columnWidth(c);
        names_->setFixedWidth(fixed);
        corner_->setFixedWidth(fixed);
    });

    auto *layout = new QGridLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(names_, 0, 0);
    layout->addWidget(body_, 0, 1);
    layout->addWidget(corner_, 1, 0);
    layout->addWidget(totals_, 1, 1);
    layout->addWidget(down_, 0, 2);
    // Spare room goes to body. The fixed columns and the total rows keep the sizes set for them.
    layout->setRowStretch(0, 1);
    layout->setColumnStretch(1, 1);

    // The model sorts; both heads show by which column.
    for (FigurePart *v : {body_, names_}) {
        // Turning sorting on sorts at once by the column the head indicates, so the indicator is
        // cleared first; otherwise the first column would be chosen.
        v->horizontalHeader()->setSortIndicator(-1, Qt::AscendingOrder);
        v->setSortingEnabled(true);
    }
    connect(model, &QAbstractItemModel::modelReset, this, &FigureGrid::fit);
    connect(model, &QAbstractItemModel::layoutChanged, this, &FigureGrid::showSortIndicator);
    // The model may have been filled before the grid was made, in which case no reset follows.
    fit();
}

QTableView *FigureGrid::body() const
{
    return body_;
}

QTableView *FigureGrid::names() const
{
    return names_;
}

QTableView *FigureGrid::totals() const
{
    return totals_;
}

QTableView *FigureGrid::corner() const
{
    return corner_;
}

// The width a column needs: the widest of its head and its cells, measured in the view that shows
// it. Heading rows are left out, so a long heading does not widen the column it begins in.
int FigureGrid::columnWidth(int column) const
{
    FigurePart *view = column < FixedColumns(model_) ? names_ : body_;
    int width = view->horizontalHeader()->sectionSizeHint(column);
    QStyleOptionViewItem option;
    view->initViewItemOption(&option);
    // The cell's text margins, and its grid line, as the view measures.
    const int grid = view->showGrid() ? 1 : 0;
    // Needed for wrapped texts only, as the delegate's size hint already holds the margins. With a
    // style margin of 2 and grid lines it is 2 * (2 + 1) + 1 = 7, so a longest word of 50 pixels
    // asks for 57.
    const int margin = 2 * (view->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, view) + 1) + grid;
    for (int r = 0; r < model_->rowCount(); ++r) {
        const FigureRow *row = model_->row(r);
        if (!row || row->kind == FigureRow::Kind::Heading)
            continue;
        const QModelIndex index = model_->index(r, column);
        if (!row->wraps) {
            width = std::max(width, view->itemDelegateForIndex(index)->sizeHint(option, index).width() + grid);
            continue;
        }
        // A text that wraps needs its longest word.
        const QVariant font = index.data(Qt::FontRole);
        // Measured in the cell's own font where the model gives one, since a bold word is wider
        // than the view's font would tell.
        const QFontMetrics metrics(font.isValid() ? font.value<QFont>() : view->font());
        for (const QString &word : index.data().toString().split(u' ', Qt::SkipEmptyParts))
            width = std::max(width, metrics.horizontalAdvance(word) + margin);
    }
    return width;
}

// Lays the whole grid out anew from the model. Widths chosen by hand are replaced by measured
// ones.
void FigureGrid::fit()
{
    const int fixed = FixedColumns(model_);
    for (int r = 0; r < model_->rowCount(); ++r) {
        const bool total = TotalRow(model_, r);
        // Each row is shown either in the upper or in the lower pair of views.
        body_->setRowHidden(r, total);
        names_->setRowHidden(r, total);
        totals_->setRowHidden(r, !total);
        corner_->setRowHidden(r, !total);
    }
    for (int c = 0; c < model_->columnCount(); ++c) {
        // Likewise each column belongs to the left or the right pair: with 2 fixed columns out of
        // 5, names and corner show 0 and 1, body and totals 2 to 4.
        names_->setColumnHidden(c, c >= fixed);
        corner_->setColumnHidden(c, c >= fixed);
        body_->setColumnHidden(c, c < fixed);
        totals_->setColumnHidden(c, c < fixed);
    }
    int fixedWidth = 0;
    for (int c = 0; c < model_->columnCount(); ++c) {
        const int width = columnWidth(c);
        if (c < fixed) {
            names_->setColumnWidth(c, width);
            corner_->setColumnWidth(c, width);
            fixedWidth += width;
        } else {
            body_->setColumnWidth(c, width);
            totals_->setColumnWidth(c, width);
        }
    }
    names_->setFixedWidth(fixedWidth);
    corner_->setFixedWidth(fixedWidth);
    // The minimum left by the last fit would count in HeadHeight, and the heads could grow but
    // never shrink again. Both then get the greater height, so that the first rows of names and
    // body are level.
    for (FigurePart *v : {body_, names_})
        v->horizontalHeader()->setMinimumHeight(0);
    const int head = std::max(HeadHeight(body_), HeadHeight(names_));
    for (FigurePart *v : {body_, names_})
        v->horizontalHeader()->setMinimumHeight(head);
    // Only after the column widths are set, because the height of a wrapped text depends on them.
    fitTotals();
    showSortIndicator();
    // The size hint is summed from the widths and heights just set, so the layout around the grid
    // has to ask for it again.
    updateGeometry();
}

void FigureGrid::fitTotals()
{
    for (int r = 0; r < model_->rowCount(); ++r) {
        if (!TotalRow(model_, r))
            continue;
        // TotalRow has already ruled out a null row. The height is found in totals and copied to
        // corner, which keeps the two halves of a row level.
        if (model_->row(r)->wraps)
            totals_->resizeRowToContents(r);
        else
            totals_->setRowHeight(r, totals_->verticalHeader()->defaultSectionSize());
        corner_->setRowHeight(r, totals_->rowHeight(r));
    }
    placeScrollBars();
}

void FigureGrid::placeScrollBars()
{
    // Whether the figures need a scroll bar each way, the room of one
    // scroll bar taken into account for the other; decided here, so that
    // two scroll bars never keep each other.
    int contentWidth = 0, contentHeight = 0, totals = 0;
    for (int c = 0; c < model_->columnCount(); ++c)
        if (!body_->isColumnHidden(c))
            contentWidth += body_->columnWidth(c);
    for (int r = 0; r < model_->rowCount(); ++r) {
        if (TotalRow(model_, r))
            totals += totals_->rowHeight(r);
        else if (!body_->isRowHidden(r))
            contentHeight += body_->rowHeight(r);
    }
    const int bar = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
    // The minimum width of names is the fixed width from fit, valid even before the layout has
    // run.
    const int width = contentsRect().width() - names_->minimumWidth();
    const int height = contentsRect().height() - HeadHeight(body_) - totals;
    bool across = contentWidth > width, down = contentHeight > height;
    // One bar can make the other necessary. With a bar of 16, contents of 395 by 310 in a room of
    // 400 by 300 need the one down; that leaves 384 across, so the other is needed too. The second
    // pass lets the height take the bar across into account.
    for (int i = 0; i < 2; ++i) {
        down = contentHeight > height - (across ? bar : 0);
        across = contentWidth > width - (down ? bar : 0);
    }
    down_->setVisible(down);
    totals_->setHorizontalScrollBarPolicy(across ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    // The bar across lies inside totals and would cover its last row without the extra height.
    // Corner gets the same height, so that its rows stay beside those of totals.
    totals_->setFixedHeight(totals + (across ? bar : 0));
    corner_->setFixedHeight(totals + (across ? bar : 0));
}

void FigureGrid::resizeEvent(QResizeEvent *event)
{
    QFrame::resizeEvent(event);
    placeScrollBars();
}

void FigureGrid::showSortIndicator()
{
    const int column = model_->sortColumn(), fixed = FixedColumns(model_);
    // A changed indicator makes the view sort, which would change the model and lead back here.
    // With the heads' signals blocked, only the arrow changes.
    const QSignalBlocker quietNames(names_->horizontalHeader()), quietBody(body_->horizontalHeader());
    // At most one head shows the arrow: with 2 fixed columns and sorting by column 3, names gets
    // -1 and body 3. Without a sort column both get -1.
    names_->horizontalHeader()->setSortIndicator(column >= 0 && column < fixed ? column : -1, model_->sortOrder());
    body_->horizontalHeader()->setSortIndicator(column >= fixed ? column : -1, model_->sortOrder());
}

// The size at which everything is seen without scrolling, so no scroll bar is counted. Under the
// Maximum size policy it is also the most the layout gives the grid.
QSize FigureGrid::fullSize() const
{
    int width = 2 * frameWidth() + names_->minimumWidth(), height = 2 * frameWidth() + HeadHeight(body_);
    for (int c = 0; c < model_->columnCount(); ++c)
        if (!body_->isColumnHidden(c))
            width += body_->columnWidth(c);
    for (int r = 0; r < model_->rowCount(); ++r)
        height += TotalRow(model_, r) ? totals_->rowHeight(r) : body_->rowHeight(r);
    return {width, height};
}

QSize FigureGrid::sizeHint() const
{
    return fullSize();
}

QSize FigureGrid::minimumSizeHint() const
{
    const int bar = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
    int totals = 0;
    for (int r = 0; r < model_->rowCount(); ++r)
        if (TotalRow(model_, r))
            totals += totals_->rowHeight(r);
    // Room for the fixed columns, 120 pixels of the others, three rows of body and all the total
    // rows, with both scroll bars allowed for.
    return {2 * frameWidth() + names_->minimumWidth() + 120 + bar,
            2 * frameWidth() + HeadHeight(body_) + 3 * body_->verticalHeader()->defaultSectionSize() + totals + bar};
}

} // namespace quadrivo
