#pragma once
// Connects "E&xtras > &Was üben?" with the learner's record: the window
// «Was üben?» shows the suggestions of the record's cards for the class
// chosen, anew when it is shown, when the class changes and after every
// answer while it is open; its "Üben" chooses the topic's menu entry.

#include <QObject>

#include <memory>

namespace quadrivo {

class MainWindow;
class PracticeWindow;
class RecordLink;

class PracticeLink : public QObject {
    Q_OBJECT
public:
    PracticeLink(MainWindow *main, RecordLink &record);
    ~PracticeLink() override;

    void showWindow();
    // After an answer: the suggestions anew, if the window is open.
    void answered();
    // The window; nullptr before it was first shown.
    PracticeWindow *window() const { return window_.get(); }

private:
    void refresh();

    MainWindow *main_;
    RecordLink &record_;
    std::unique_ptr<PracticeWindow> window_;
};

} // namespace quadrivo
