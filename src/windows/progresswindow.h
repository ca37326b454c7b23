#pragma once
// The window «Lernstand»: the learner's record per topic, grouped by class
// as in the menu (tasks; solved at the first try, solved later, not solved,
// revealed; share solved at the first try, time spent, last practised),
// and a chart of the solved and unsolved tasks of each of the last 28 days,
// of all topics or of the one selected in the table.
//
// The window knows no database: it shows the plain counts it is given and
// asks for the rest with its signals ("Exportieren…" once a file is chosen,
// "Zurücksetzen" once the learner has confirmed, a new selection).

#include "core/progress.h"

#include <QDate>
#include <QWidget>

#include <string>
#include <vector>

class QCheckBox;
class QLabel;
class QPushButton;
class QTableView;

namespace quadrivo {

class FigureModel;
class ImageView;

class ProgressWindow : public QWidget {
    Q_OBJECT
public:
    explicit ProgressWindow(QWidget *parent = nullptr);

    // Fills the table; the selection stays on its topic.
    void showTallies(const std::vector<TopicTally> &rows);
    // Draws the chart: ChartDays days ending with `today`, oldest first.
    void showDays(const std::vector<DayTally> &days, const QDate &today);
    // The line under the table: where the record lives, or why it does not
    // record.
    void setNote(const QString &text);
    // Whether "Zurücksetzen" can delete anything.
    void setResettable(bool resettable);

    // The id of the topic selected in the table; empty for all topics.
    std::string selectedTopic() const;

signals:
    void selectionChanged();
    void exportRequested(const QString &file);
    void resetConfirmed();

private:
    void ExportierenClick();
    void ZuruecksetzenClick();
    void drawChart();
    void fillTable();
    void fitNames();

    QTableView *Table;
    FigureModel *Figures; // the table's rows
    ImageView *Chart;
    QLabel *Hinweis;
    QPushButton *Exportieren;
    QPushButton *Zuruecksetzen;
    QPushButton *Schliessen;
    QCheckBox *HideUnpractised;
    std::vector<TopicTally> tallies_; // as last given; the table shows them

    std::vector<DayTally> days_;
    QDate today_;
};

} // namespace quadrivo
