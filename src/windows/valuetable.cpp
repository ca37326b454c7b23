/*
 * Lays out the table dialog and carries a task through it. newTask reseeds, draws the task,
 * prepares recognisers for its typical mistakes and fills the cells; check later feeds the typed
 * texts to task_ and matches the wrong ones against those recognisers. task_, slopeHints_ and
 * cellHints_ therefore describe the same task and must be renewed together. An event filter adds
 * judging on leaving a box, and placeHints resizes the window to suit the hint text.
 */
#include "windows/valuetable.h"

#include "core/random.h"
#include "hints/topics.h"
#include "widgets/accessibility.h"
#include "widgets/builders.h"
#include "widgets/fitting.h"
#include "widgets/fonts.h"
#include "widgets/texts.h"

#include <QEvent>
#include <QFocusEvent>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <algorithm>

namespace quadrivo {

namespace {
constexpr QSize DesignSize(491, 296);
// The hint line's room in the frame, under the rule line: four lines.
constexpr QRect HintInFrame(86, 157, 330, 60);
// The columns stand 48 pixels apart, so cells 45 wide leave a gap of 3.
constexpr int CellLeft[ValueTable::Columns] = {136, 184, 232, 280, 328};

// The last column has no neighbour to its right and can be wider: it ends at 328 + 50 = 378,
// inside the frame's right edge at 423.
int cellWidth(int index)
{
    return index == ValueTable::Columns - 1 ? 50 : 45;
}
} // namespace

ValueTableWindow::ValueTableWindow(ProgramDraws &draws, const QString &name, const QString &caption,
                                   const ValueTableKind &kind, const RuleLine &rule)
    : draws_(draws), task_(kind)
{
    setObjectName(name);
    setWindowTitle(caption);
    setFont(uiFont(QStringLiteral("MS Sans Serif"), 11));
    setFixedSize(DesignSize);

    const QFont heading = uiFont(QStringLiteral("MS Sans Serif"), 13, true);
    const QFont cell = uiFont(QStringLiteral("MS Sans Serif"), 16, true);
    const QFont ruleFont = uiFont(QStringLiteral("MS Sans Serif"), 19, true);
    const QFont kindFont = uiFont(QStringLiteral("System"), 13, true);

    // The frame lies under the table and the rule line.
    tableFrame_ = new QFrame(this);
    tableFrame_->setObjectName(QStringLiteral("Bevel1"));
    tableFrame_->setFrameStyle(QFrame::Box | QFrame::Sunken);
    tableFrame_->setGeometry(78, 8, 345, 209);

    xLabel_ = makeLabel(this, QStringLiteral("Label2"), {104, 48}, QStringLiteral("x"), &heading);
    yLabel_ = makeLabel(this, QStringLiteral("Label3"), {104, 80}, QStringLiteral("y"), &heading);
    // i = 0 names the pair Edit1 and Edit6, i = 4 the pair Edit5 and Edit10.
    for (int i = 0; i < ValueTable::Columns; ++i) {
        xCells_[i] = makeEdit(this, QStringLiteral("Edit%1").arg(i + 1),
                              QRect(CellLeft[i], 40, cellWidth(i), 28), &cell);
        yCells_[i] = makeEdit(this, QStringLiteral("Edit%1").arg(i + 6),
                              QRect(CellLeft[i], 72, cellWidth(i), 28), &cell);
        setAccessible(xCells_[i], QStringLiteral("x-Wert, Spalte %1").arg(i + 1));
        setAccessible(yCells_[i], QStringLiteral("y-Wert, Spalte %1").arg(i + 1));
    }

    ruleLabel_ = makeLabel(this, QStringLiteral("Label4"), rule.labelPos, rule.text, &ruleFont);
    slopeEdit_ = makeEdit(this, QStringLiteral("Edit11"), rule.slopeBox, &cell);
    setAccessible(slopeEdit_, rule.slopeName, "Funktionsvorschrift f (x)");
    // Without an intercept box interceptEdit_ stays null, and the code below tests the pointer to
    // tell the two kinds of table apart.
    if (rule.interceptBox) {
        interceptEdit_ = makeEdit(this, QStringLiteral("Edit16"), *rule.interceptBox, &cell);
        setAccessible(interceptEdit_, rule.interceptName, "Funktionsvorschrift f (x)");
    }

    checkButton_ = makeButton(this, QStringLiteral("Button1"), QRect(76, 220, 89, 27),
                              QStringLiteral("&Prüfen"), &heading);
    newButton_ = makeButton(this, QStringLiteral("Button2"), QRect(168, 220, 89, 27),
                            QStringLiteral("&Neu"), &heading);
    helpButton_ = makeKindButton(this, QStringLiteral("HelpBtn"), QRect(264, 220, 77, 27),
                                 ButtonKind::Help, QStringLiteral("&Hilfe"), &kindFont);
    cancelButton_ = makeKindButton(this, QStringLiteral("CancelBtn"), QRect(348, 220, 77, 27),
                                   ButtonKind::Cancel, QStringLiteral("&Esc"), &kindFont);
    setAccessible(cancelButton_, CaptionAsName, ClosesTheWindow);
    messageLabel_ = makeLabel(this, QStringLiteral("Label1"), {16, 264}, QString(), &heading);
    AnnounceTexts(messageLabel_);
    // In the frame, under the rule line (the columns that share a mistake
    // share its line); see placeHints.
    hint_ = makeHintLine(this, HintInFrame);

    // Tab order: the rule line, the buttons, the x row, the y row, then the
    // intercept box.
    QList<QWidget *> chain{slopeEdit_, checkButton_, newButton_, helpButton_, cancelButton_};
    for (QLineEdit *box : xCells_)
        chain.append(box);
    for (QLineEdit *box : yCells_)
        chain.append(box);
    if (interceptEdit_)
        chain.append(interceptEdit_);
    setTabChain(chain);

    connect(checkButton_, &QPushButton::clicked, this, &ValueTableWindow::check);
    connect(newButton_, &QPushButton::clicked, this, &ValueTableWindow::newTask);
    connect(cancelButton_, &QPushButton::clicked, this, &QWidget::close);
    // The base class watches the slope box only; a subclass with an intercept box can register its
    // own handler through onExit.
    onExit(slopeEdit_, [this] { slopeLeft(); });

    // The first x cell takes the focus rather than the slope box, the head of the tab chain;
    // starting there would judge the empty slope box as soon as the user moved on.
    xCells_[0]->setFocus();
}

// Keeps one handler per box: a second call for the same box replaces the first handler, and
// installing the same filter again does not make it run twice.
void ValueTableWindow::onExit(QLineEdit *box, std::function<void()> handler)
{
    exits_.insert(box, std::move(handler));
    box->installEventFilter(this);
}

bool ValueTableWindow::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::FocusOut) {
        // Switching to another window or opening the box's context menu
        // leaves the focus where it is; only a move to another control counts.
        const Qt::FocusReason reason = static_cast<QFocusEvent *>(event)->reason();
        if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason) {
            // The filter may see objects that have no handler registered; they pass through
            // untouched.
            const auto it = exits_.constFind(watched);
            if (it != exits_.cend())
                (*it)();
        }
    }
    // The event is passed on after the handler has run, so the box still does its own focus-out
    // work, such as hiding the cursor.
    return QDialog::eventFilter(watched, event);
}

void ValueTableWindow::showMessage(const std::string &text)
{
    setLabelText(messageLabel_, qtext(text));
}

// The intercept box is left out; newTask overwrites it with the task's own text.
void ValueTableWindow::clearBoxes()
{
    for (int i = 0; i < ValueTable::Columns; ++i) {
        emptyEdit(xCells_[i]);
        emptyEdit(yCells_[i]);
    }
    emptyEdit(slopeEdit_);
}

// Columns count from 1 and the array from 0: column 3 is yCells_[2].
void ValueTableWindow::fillY(int column, int value)
{
    yCells_[column - 1]->setText(QString::number(value));
}

// The order matters: the recognisers are built from task_, so they come after the draw, and
// taskPosed goes out before the cells are filled. If pressing "Neu" takes the focus from the slope
// box, slopeLeft runs first and its message is replaced here.
void ValueTableWindow::newTask()
{
    clearBoxes();
    showMessage("Bitte alle Werte eingeben");
    // Every task starts from a new seed.
    draws_.reseed();
    task_.newTask(draws_);
    hint_->clear();
    // Measured again after clearing, so that a window grown for the last hint can return to its
    // designed size.
    placeHints();
    slopeHints_.emplace(task_.slopeText(), hints::ValueSlopeMistakes(task_), hints::Compare::Number);
    const std::vector<int> given = task_.givenColumns();
    for (int column = 1; column <= ValueTable::Columns; ++column) {
        std::optional<hints::Recogniser> &cell = cellHints_[column - 1];
        // A given column shows its y value and needs no recogniser. With columns 2 and 4 given,
        // cellHints_[1] and cellHints_[3] are reset, which also drops what the previous task left
        // there, and the other three are built anew.
        if (std::find(given.begin(), given.end(), column) == given.end())
            cell.emplace(task_.yText(column), hints::ValueCellMistakes(task_, column), hints::Compare::Number);
        else
            cell.reset();
    }
    emit taskPosed();
    for (int i = 1; i <= ValueTable::Columns; ++i)
        xCells_[i - 1]->setText(qtext(task_.xText(i)));
    for (int column : task_.givenColumns())
        fillY(column, task_.value(column));
    if (interceptEdit_)
        interceptEdit_->setText(qtext(task_.interceptText()));
}

// Changes the message line alone; no answered signal is sent, so leaving the box does not count as
// an attempt.
void ValueTableWindow::slopeLeft()
{
    showMessage(task_.slopeExit(textOf(slopeEdit_)));
}

void ValueTableWindow::placeHints()
{
    // The frame holds four lines; more go under the message line, where
    // the window grows by what they need (the least change that shows
    // them whole), and it is its designed size again once they fit.
    const int inFrame = hint_->heightForWidth(HintInFrame.width());
    if (inFrame <= HintInFrame.height()) {
        hint_->setGeometry(HintInFrame);
        growTo(this, DesignSize);
        scrollIntoView({hint_, slopeEdit_}, 8);
        return;
    }
    // The rectangle starts at y = 296 - 6 = 290 and is 491 - 32 = 459 wide. Being wider than the
    // place in the frame, it wraps the text differently, so the height is measured afresh. A text
    // 80 high makes the window 290 + 80 + 8 = 378 high.
    const QRect below(16, DesignSize.height() - 6, DesignSize.width() - 32, 0);
    const int height = hint_->heightForWidth(below.width());
    growTo(this, {DesignSize.width(), below.top() + height + 8});
    hint_->setGeometry(below.adjusted(0, 0, 0, height));
    scrollIntoView({hint_, slopeEdit_}, 8);
}

// Reads the boxes, lets task_ judge them together, then shows the message, the hints and finally
// reports the outcome.
void ValueTableWindow::check()
{
    std::array<std::string, ValueTable::Columns> y;
    for (int i = 0; i < ValueTable::Columns; ++i)
        y[i] = textOf(yCells_[i]);
    const std::string intercept = interceptEdit_ ? textOf(interceptEdit_) : std::string();
    const ValueTableVerdict verdict = task_.check(textOf(slopeEdit_), intercept, y);
    showMessage(verdict.message);
    // An entry that task_ declines to judge gets its message but no hint and no signal, so
    // listeners do not count it as an answer.
    if (!verdict.judged) {
        hint_->clear();
        placeHints();
        return;
    }
    // The rule's hint first, then each wrong column's, one line for the
    // columns that share a mistake («Tipp: Spalte 1 und 4: …»).
    std::vector<hints::Box> boxes;
    const std::string slope = textOf(slopeEdit_);
    // All names are complete before the first Box is built, so no later push_back moves a string
    // that is already in use.
    std::vector<std::string> names;
    for (int column : verdict.wrongColumns)
        names.push_back("Spalte " + std::to_string(column));
    if (!verdict.ruleRight)
        boxes.push_back({&slopeHints_, slope});
    // With wrong columns 1 and 4 this adds cellHints_[0] with y[0] as "Spalte 1", then
    // cellHints_[3] with y[3] as "Spalte 4". names runs parallel to wrongColumns, hence the shared
    // index i.
    for (std::size_t i = 0; i < verdict.wrongColumns.size(); ++i) {
        const int column = verdict.wrongColumns[i];
        boxes.push_back({&cellHints_[column - 1], y[column - 1], names[i]});
    }
    const hints::CheckHints hints = hints::HintsOf(boxes);
    setStaticText(hint_, qtext(hints.text));
    placeHints();
    // An empty mistake means that none was recognised; the answer is still reported below.
    if (!hints.mistake.empty())
        emit mistakeNamed(hints.mistake);
    emit answered(verdict.right() ? Outcome::Right : Outcome::Wrong);
}

} // namespace quadrivo
