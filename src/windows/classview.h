#pragma once
// The window «Klassenübersicht» of the menu "E&xtras": a teacher's view of
// a class on the school server. A class chooser and a period; a table with
// a row per pupil (the role name, per topic the share right and the number
// of tasks, coloured by the share, the day of the latest answer) and the
// class's row last, sortable by any column; the selected cell's pupil and
// topic as a chart of 28 days; the class's weak topics and the pupils who
// have not practised for two weeks; the table as CSV, printed or as a PDF
// report; and a worksheet of the weak topics.
//
// The window knows no server: it shows what it is given and asks for the
// rest with its signals. Nothing of the class is kept but files the
// teacher saves.

#include "core/classfigures.h"
#include "core/progress.h"

#include <QDate>
#include <QStringList>
#include <QWidget>

#include <memory>
#include <vector>

class QComboBox;
class QLabel;
class QPrinter;
class QPushButton;
class QTableView;

namespace quadrivo {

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
    // The figures of the chosen class and period; periodText names the
    // period with its days.
    void showClass(const ClassFigures &figures, const QString &periodText, const QDate &today);
    // The chart of the selected pupil and topic.
    void showDays(const std::vector<DayTally> &days, const QDate &today);
    // The line at the bottom: loading, a fault, the time of the figures.
    void setNote(const QString &text);

    QString chosenClass() const;
    Period chosenPeriod() const;
    // The weak topics of the class shown, lowest share first.
    const std::vector<WeakTopic> &weakTopics() const { return weak_; }

protected:
    void resizeEvent(QResizeEvent *event) override;

signals:
    // The chosen class or period changed, or "Aktualisieren".
    void classRequested();
    // A cell of a pupil and a topic was selected.
    void daysRequested(const QString &pupil, const QString &topic);
    // "Arbeitsblatt dazu…": a worksheet of these topics.
    void worksheetRequested(const std::vector<const quadrivo::Topic *> &topics);

private:
    void selectionChanged();
    void ExportierenClick();
    void DruckenClick();
    void AlsPdfClick();
    void drawChart();
    // The file dialog for a saved file: its caption, filter and name.
    void chooseFile(const QString &caption, const QString &filter, const QString &suffix,
                    const std::function<void(const QString &)> &save);
    // The title and the lines at the top of the CSV and the report.
    QString reportTitle() const;
    QStringList reportLines() const;
    void enableActions();

    QWidget *content_; // every control; it fills the window or its scrolling surface
    QComboBox *Klasse;
    QComboBox *Zeitraum;
    QPushButton *Aktualisieren;
    QTableView *Tabelle;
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
    QString periodText_;
    QDate today_;
    std::vector<WeakTopic> weak_;
    std::vector<DayTally> days_;
    QString chartTitle_;
    std::unique_ptr<QPrinter> printer_;
};

} // namespace quadrivo
