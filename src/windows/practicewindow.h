#pragma once
// The window «Was üben?» of the menu "E&xtras": the learner's class, chosen
// once and remembered, and up to five topics to practise next, each with
// its reason and a button "Üben" that opens its exercise as the menu does.
// The suggestions come from core/practice.h; the window knows no record.

#include "core/practice.h"

#include <QWidget>

#include <vector>

class QComboBox;
class QLabel;
class QPushButton;

namespace quadrivo {

class PracticeWindow : public QWidget {
    Q_OBJECT
public:
    explicit PracticeWindow(QWidget *parent = nullptr);

    // The class chosen: 8, 9 or 10.
    int level() const;
    void showSuggestions(const std::vector<practice::Suggestion> &suggestions);
    // The line under the suggestions: where they come from, or why there is
    // no record.
    void setNote(const QString &text);

protected:
    void resizeEvent(QResizeEvent *event) override;

signals:
    void levelChanged();
    // "Üben" of a suggestion: the topic's menu entry.
    void practiseRequested(const quadrivo::Topic *topic);

private:
    static constexpr int Rows = practice::Suggestions;

    QWidget *content_; // every control; it fills the window or its scrolling surface
    QComboBox *Klasse;
    QLabel *Themen[Rows];
    QPushButton *Ueben[Rows];
    QLabel *Hinweis;
    QPushButton *Schliessen;
    std::vector<practice::Suggestion> shown_;
};

} // namespace quadrivo
