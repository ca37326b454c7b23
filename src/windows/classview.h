#pragma once
// The window «Klassenübersicht» of the menu "E&xtras": a teacher's view of
// a class on the school server. A class chooser and a period; a table with
// a row per pupil (the name, «Gesamt» over all topics, per topic the share
// right and the number of tasks, coloured by the share, the day of the
// latest answer) and the class's rows last, sortable by any column, its
// names, heads and class rows in view while it scrolls; the topics nobody
// practised in the period only with «Alle Themen zeigen»; the selected
// cell's pupil and topic as a chart of 28 days; the class's weak topics and
// the pupils who have not practised; the class report as CSV, printed or
// as a PDF; and a worksheet of the weak topics. Without a class to show it
// says why in one sentence in place of the table.
//
// The window knows no server: it shows what it is given and asks for the
// rest with its signals. Nothing of the class is kept but files the
// teacher saves.

#include "core/classfigures.h"
#include "core/progress.h"

#include <QDate>
#include <QDateTime>
#include <QStringList>
#include <QWidget>

#include <functional>
#include <memory>
#include <vector>

class QBoxLayout;
class QCheckBox;
class QComboBox;
class QLabel;
class QPrinter;
class QPushButton;

namespace quadrivo {

class FigureGrid;
class FigureModel;
class ImageView;

class ClassViewWindow : public QWidget {
    Q_OBJECT
public:
    explicit ClassViewWindow(QWidget *parent = nullptr);
    ~ClassViewWindow() override;

    // Nothing to show, and why, in one sentence (no server, no class).
    void showUnavailable(const QString &sentence);
    // The role's classes; the first is chosen unless the chosen one is
    // among them.
    void showClasses(const QStringList &classes);
    // The figures of a class in a period, read from the server at readAt;
    // periodText names the period with its days.
    void showClass(const ClassFigures &figures, Period period, const QString &periodText, const QDateTime &readAt);
    // The chart of the selected pupil and topic.
    void showDays(const std::vector<DayTally> &days, const QDate &today);
    // The line at the bottom: loading, a fault, the time of the figures.
    void setNote(const QString &text);

    QString chosenClass() const;
    Period chosenPeriod() const;
    // When the figures shown were read; invalid: none shown.
    QDateTime readAt() const { return hasClass_ ? readAt_ : QDateTime(); }
    // The weak topics of the class shown, lowest share first.
    const std::vector<WeakTopic> &weakTopics() const { return weak_; }

protected:
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;

signals:
    // The chosen class or period changed, or "Aktualisieren".
    void classRequested();
    // A cell of a pupil and a topic was selected.
    void daysRequested(const QString &pupil, const QString &topic);
    // "Arbeitsblatt dazu…": a worksheet of these topics.
    void worksheetRequested(const std::vector<const quadrivo::Topic *> &topics);

private:
    // The report, the table and the lists of the class shown, with the
    // topics the check box asks for.
    void fillClass();
    void selectionChanged();
    void ExportierenClick();
    void DruckenClick();
    void AlsPdfClick();
    void drawChart();
    // The file dialog for a saved file: its caption, filter and suffix;
    // the name offered carries the class, the period and the day.
    void chooseFile(const QString &caption, const QString &filter, const QString &suffix,
                    const std::function<void(const QString &)> &save);
    void enableActions();
    // The table beside the chart where the width holds both, else above.
    void arrange();
    void setWide(bool wide);
    // The size that shows the whole table, within the screen.
    QSize fittingSize();

    QWidget *content_; // every control; it fills the window or its scrolling surface
    QComboBox *Klasse;
    QComboBox *Zeitraum;
    QPushButton *Aktualisieren;
    QCheckBox *AlleThemen;
    QLabel *Meldung; // the sentence in place of the table when there is no class
    QWidget *classArea_;
    QBoxLayout *arrangement_, *side_;
    FigureGrid *Tabelle;
    FigureModel *Figures;
    QLabel *Legende;
    ImageView *Diagramm;
    QLabel *SchwacheThemen;
    QLabel *NichtGeuebt;
    QLabel *Hinweis;
    QPushButton *ArbeitsblattDazu;
    QPushButton *Exportieren;
    QPushButton *Drucken;
    QPushButton *AlsPdf;
    QPushButton *Schliessen;

    ClassFigures shown_;
    bool hasClass_ = false;
    bool fitPending_ = false; // the first class after the window opens fits it
    Period period_ = Period::FourWeeks;
    QString periodText_;
    QDateTime readAt_;
    ClassReport report_;
    std::vector<WeakTopic> weak_;
    std::vector<DayTally> days_;
    bool daysShown_ = false;
    QString chartTitle_;
    std::unique_ptr<QPrinter> printer_;
};

} // namespace quadrivo
