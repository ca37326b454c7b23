#include "windows/valuetable.h"

#include "core/random.h"
#include "widgets/exercise.h"
#include "widgets/accessibility.h"
#include "widgets/builders.h"
#include "widgets/fonts.h"
#include "widgets/texts.h"

#include <QEvent>
#include <QFocusEvent>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace quadrivo {

namespace {
constexpr int CellLeft[ValueTable::Columns] = {136, 184, 232, 280, 328};

int cellWidth(int index)
{
    return index == ValueTable::Columns - 1 ? 50 : 45;
}
} // namespace

ValueTableWindow::ValueTableWindow(const QString &name, const QString &caption,
                               const ValueTableKind &kind, const RuleLine &rule)
    : task_(kind)
{
    setObjectName(name);
    setWindowTitle(caption);
    setFont(uiFont(QStringLiteral("MS Sans Serif"), 11));
    setFixedSize(491, 296);

    const QFont heading = uiFont(QStringLiteral("MS Sans Serif"), 13, true);
    const QFont cell = uiFont(QStringLiteral("MS Sans Serif"), 16, true);
    const QFont ruleFont = uiFont(QStringLiteral("MS Sans Serif"), 19, true);
    const QFont kindFont = uiFont(QStringLiteral("System"), 13, true);

    // The frame lies under the table and the rule line.
    Bevel1 = new QFrame(this);
    Bevel1->setObjectName(QStringLiteral("Bevel1"));
    Bevel1->setFrameStyle(QFrame::Box | QFrame::Sunken);
    Bevel1->setGeometry(78, 8, 345, 209);

    Label2 = makeLabel(this, QStringLiteral("Label2"), {104, 48}, QStringLiteral("x"), &heading);
    Label3 = makeLabel(this, QStringLiteral("Label3"), {104, 80}, QStringLiteral("y"), &heading);
    for (int i = 0; i < ValueTable::Columns; ++i) {
        XCells[i] = makeEdit(this, QStringLiteral("Edit%1").arg(i + 1),
                             QRect(CellLeft[i], 40, cellWidth(i), 28), &cell);
        YCells[i] = makeEdit(this, QStringLiteral("Edit%1").arg(i + 6),
                             QRect(CellLeft[i], 72, cellWidth(i), 28), &cell);
        setAccessible(XCells[i], QStringLiteral("x-Wert, Spalte %1").arg(i + 1));
        setAccessible(YCells[i], QStringLiteral("y-Wert, Spalte %1").arg(i + 1));
    }

    Label4 = makeLabel(this, QStringLiteral("Label4"), rule.labelPos, rule.text, &ruleFont);
    Edit11 = makeEdit(this, QStringLiteral("Edit11"), rule.slopeBox, &cell);
    setAccessible(Edit11, rule.slopeName, "Funktionsvorschrift f (x)");
    if (rule.interceptBox) {
        Edit16 = makeEdit(this, QStringLiteral("Edit16"), *rule.interceptBox, &cell);
        setAccessible(Edit16, rule.interceptName, "Funktionsvorschrift f (x)");
    }

    Button1 = makeButton(this, QStringLiteral("Button1"), QRect(76, 220, 89, 27),
                         QStringLiteral("&Prüfen"), &heading);
    Button2 = makeButton(this, QStringLiteral("Button2"), QRect(168, 220, 89, 27),
                         QStringLiteral("&Neu"), &heading);
    HelpBtn = makeKindButton(this, QStringLiteral("HelpBtn"), QRect(264, 220, 77, 27),
                             ButtonKind::Help, QStringLiteral("&Hilfe"), &kindFont);
    CancelBtn = makeKindButton(this, QStringLiteral("CancelBtn"), QRect(348, 220, 77, 27),
                               ButtonKind::Cancel, QStringLiteral("&Esc"), &kindFont);
    setAccessible(CancelBtn, CaptionAsName, ClosesTheWindow);
    Label1 = makeLabel(this, QStringLiteral("Label1"), {16, 264}, QString(), &heading);

    // Tab order: the rule line, the buttons, the x row, the y row, then the
    // intercept box.
    QList<QWidget *> chain{Edit11, Button1, Button2, HelpBtn, CancelBtn};
    for (QLineEdit *e : XCells)
        chain.append(e);
    for (QLineEdit *e : YCells)
        chain.append(e);
    if (Edit16)
        chain.append(Edit16);
    setTabChain(chain);

    connect(Button1, &QPushButton::clicked, this, &ValueTableWindow::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &ValueTableWindow::Button2Click);
    connect(CancelBtn, &QPushButton::clicked, this, &ValueTableWindow::CancelBtnClick);
    onExit(Edit11, [this] { Edit11Exit(); });

    XCells[0]->setFocus();
}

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
            const auto it = exits_.constFind(watched);
            if (it != exits_.cend())
                (*it)();
        }
    }
    return QDialog::eventFilter(watched, event);
}

void ValueTableWindow::showMessage(const std::string &text)
{
    setLabelText(Label1, qtext(text));
}

void ValueTableWindow::Reset()
{
    for (int i = 0; i < ValueTable::Columns; ++i) {
        emptyEdit(XCells[i]);
        emptyEdit(YCells[i]);
    }
    emptyEdit(Edit11);
}

void ValueTableWindow::Fill(int P, int W)
{
    YCells[P - 1]->setText(QString::number(W));
}

void ValueTableWindow::Button2Click()
{
    newTask();
}

void ValueTableWindow::newTask()
{
    Reset();
    showMessage("Bitte alle Werte eingeben");
    // Every task starts from a new seed.
    Randomize();
    task_.newTask();
    timer_.start();
    for (int i = 1; i <= ValueTable::Columns; ++i)
        XCells[i - 1]->setText(qtext(task_.xText(i)));
    for (int column : task_.givenColumns())
        Fill(column, task_.value(column));
    if (Edit16)
        Edit16->setText(qtext(task_.interceptText()));
}

void ValueTableWindow::Edit11Exit()
{
    showMessage(task_.slopeExit(textOf(Edit11)));
}

void ValueTableWindow::Button1Click()
{
    check();
}

void ValueTableWindow::check()
{
    std::array<std::string, ValueTable::Columns> y;
    for (int i = 0; i < ValueTable::Columns; ++i)
        y[i] = textOf(YCells[i]);
    const std::string intercept = Edit16 ? textOf(Edit16) : std::string();
    const ValueTableVerdict verdict = task_.check(textOf(Edit11), intercept, y);
    showMessage(verdict.message);
    if (verdict.judged)
        Report(*this, timer_, topic_ ? topic_ : "", verdict.right() ? Outcome::Right : Outcome::Wrong);
}

void ValueTableWindow::CancelBtnClick()
{
    close();
}

} // namespace quadrivo
