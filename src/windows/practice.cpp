/*
 * Lets the learner choose a class and lists practice topics with a button each. The window
 * computes no suggestions itself: a new class is stored in the settings and announced with
 * levelChanged, and the rows change only when showSuggestions is called. That method keeps its own
 * copy of the list, which the buttons consult when pressed. All controls hang on one child widget,
 * which resizeEvent fits to the window.
 */
#include "windows/practice.h"

#include "widgets/accessibility.h"
#include "widgets/fitting.h"
#include "widgets/fonts.h"
#include "widgets/texts.h"
#include "widgets/windowsetup.h"
#include "windows/worksheetdialog.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGuiApplication>
#include <QScreen>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSettings>
#include <QShortcut>
#include <QVBoxLayout>

namespace quadrivo {

namespace {

const char *const LevelKey = "WasUeben/Klasse";
constexpr int Levels[] = {8, 9, 10};

} // namespace

PracticeWindow::PracticeWindow(QWidget *parent) : QWidget(parent, Qt::Window)
{
    setObjectName(QStringLiteral("WasUeben"));
    setWindowTitle(QStringLiteral("Was üben?"));
    setFont(uiFont(QStringLiteral("MS Sans Serif"), 11));

    // The controls lie on one surface: the window, or the scrolling
    // surface of a screen too small for them.
    content_ = new QWidget(this);
    Klasse = new QComboBox(content_);
    Klasse->setObjectName(QStringLiteral("Klasse"));
    for (int level : Levels)
        Klasse->addItem(QStringLiteral("Klasse %1").arg(level), level);
    // Without a stored class 8 is taken. A stored number that is not on offer, say 7, makes
    // findData return -1, which std::max raises to index 0, again class 8.
    const int remembered = WorksheetDialog::Settings()->value(QLatin1String(LevelKey), 8).toInt();
    Klasse->setCurrentIndex(std::max(0, Klasse->findData(remembered)));
    setAccessible(Klasse, "Deine Klasse", "Themen höherer Klassen werden nicht vorgeschlagen");
    auto *klasseLabel = new QLabel(QStringLiteral("&Deine Klasse:"), content_);
    klasseLabel->setBuddy(Klasse);

    auto *grid = new QGridLayout;
    for (int r = 0; r < Rows; ++r) {
        Themen[r] = new QLabel(content_);
        Themen[r]->setObjectName(QStringLiteral("Thema%1").arg(r + 1));
        Themen[r]->setWordWrap(true);
        Ueben[r] = new QPushButton(QStringLiteral("Üben"), content_);
        Ueben[r]->setObjectName(QStringLiteral("Ueben%1").arg(r + 1));
        grid->addWidget(Themen[r], r, 0);
        grid->addWidget(Ueben[r], r, 1);
        // The button knows its row, not its topic, because the list behind the rows changes. The
        // topic is looked up at the click, and a row past the end of the list does nothing.
        connect(Ueben[r], &QPushButton::clicked, this, [this, r] {
            if (std::size_t(r) < shown_.size())
                emit practiseRequested(shown_[std::size_t(r)].topic);
        });
    }
    grid->setColumnStretch(0, 1);

    Hinweis = new QLabel(content_);
    Hinweis->setObjectName(QStringLiteral("Hinweis"));
    Hinweis->setWordWrap(true);
    Schliessen = new QPushButton(QStringLiteral("&Schließen"), content_);
    Schliessen->setObjectName(QStringLiteral("Schliessen"));
    setAccessible(Schliessen, CaptionAsName, ClosesTheWindow);

    auto *top = new QHBoxLayout;
    top->addWidget(klasseLabel);
    top->addWidget(Klasse);
    top->addStretch();
    auto *bottom = new QHBoxLayout;
    bottom->addStretch();
    bottom->addWidget(Schliessen);
    auto *all = new QVBoxLayout(content_);
    all->addLayout(top);
    all->addSpacing(8);
    all->addLayout(grid);
    all->addSpacing(8);
    all->addWidget(Hinweis);
    all->addStretch();
    all->addLayout(bottom);

    // The window has no layout of its own, so the minimum of the content must be handed on by
    // hand. It is taken before showSuggestions hides the buttons.
    setMinimumSize(content_->minimumSizeHint());
    QList<QWidget *> chain{Klasse};
    for (QPushButton *b : Ueben)
        chain << b;
    chain << Schliessen;
    setTabChain(chain);
    connect(new QShortcut(QKeySequence(Qt::Key_Escape), this), &QShortcut::activated, this, &QWidget::hide);
    connect(Schliessen, &QPushButton::clicked, this, &QWidget::hide);
    // activated comes from a choice by the user, not from setCurrentIndex, so restoring the class
    // above writes no setting. The setting is stored before the signal goes out.
    connect(Klasse, &QComboBox::activated, this, [this] {
        WorksheetDialog::Settings()->setValue(QLatin1String(LevelKey), level());
        emit levelChanged();
    });
    // Starts with all rows empty, so the size hint below is that of a window without suggestions.
    showSuggestions({});
    // Centred on the screen, like the exercise windows.
    // Wide enough for a topic and its reason on one line, where the screen
    // has room; the texts wrap on a narrow one.
    QSize size = content_->sizeHint().expandedTo(QSize(600, 0)).expandedTo(minimumSize());
    if (const QScreen *screen = QGuiApplication::primaryScreen()) {
        // The minimum is applied last and wins over the screen: with 1024 x 728 available the
        // window gets at most 1008 x 688, unless its minimum is larger.
        size = size.boundedTo(screen->availableGeometry().size() - QSize(16, 40)).expandedTo(minimumSize());
        resize(size);
        move(CentredOnDesktop(size).topLeft());
    }
}

int PracticeWindow::level() const
{
    return Klasse->currentData().toInt();
}

// Fills the rows from the top and empties the rest; entries beyond Rows are not displayed. Each
// suggestion must have a topic, since its pointer is followed without a test.
void PracticeWindow::showSuggestions(const std::vector<practice::Suggestion> &suggestions)
{
    shown_ = suggestions;
    for (int r = 0; r < Rows; ++r) {
        const bool shown = std::size_t(r) < shown_.size();
        const practice::Suggestion *s = shown ? &shown_[std::size_t(r)] : nullptr;
        const QString topic = s ? qtext(MenuPath(*s->topic)) : QString();
        // Without a record a suggestion has no reason.
        Themen[r]->setText(!s ? QString() : s->reason.empty() ? topic : QStringLiteral("%1 – %2").arg(topic, qtext(s->reason)));
        Ueben[r]->setVisible(shown);
        // The captions all read "Üben", so the accessible name adds the topic to tell the buttons
        // apart.
        setAccessible(Ueben[r], s ? QStringLiteral("%1 üben").arg(topic) : QStringLiteral("Üben"),
                      s ? qtext(s->reason) : QString());
    }
}

void PracticeWindow::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    content_->setGeometry(QRect(QPoint(0, 0), surfaceSize(this)));
}

void PracticeWindow::setNote(const QString &text)
{
    Hinweis->setText(text);
}

} // namespace quadrivo
