#pragma once
// The dialog «Arbeitsblatt» of the menu "E&xtras": the topics (check boxes
// grouped by class as in the main menu, several at once), the number of
// tasks, the seed (shown, so the same sheet can be made again), a title and
// whether the answer key is included; beside them a preview of the sheet's
// pages. It saves the sheet as a PDF or prints it. The sheet itself comes
// from worksheet/.
//
// The preview follows the controls: a change starts a short single-shot
// timer (PreviewTimer), and only when it runs out, PreviewDelayMs after
// the last change, is the sheet made and painted, so that typing never
// waits for a sheet it is about to change again.
//
// The topics, the count and the title are remembered between runs in the
// program's settings (the seed is new each run).

#include "worksheet/papertask.h"
#include "worksheet/sheet.h"

#include <QDialog>

#include <memory>
#include <optional>
#include <vector>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPrintPreviewWidget;
class QPrinter;
class QPushButton;
class QSettings;
class QSpinBox;
class QTimer;
class QTreeWidget;

namespace quadrivo {

class WorksheetDialog : public QDialog {
    Q_OBJECT
public:
    // The time from the last change of a control to the making of the
    // preview; with making and painting a sheet of 40 tasks the preview
    // stands within 300 ms of the change.
    static constexpr int PreviewDelayMs = 150;

    WorksheetDialog();
    ~WorksheetDialog() override;

    // The program's settings, where the dialog remembers its choices: the
    // file of the application's organisation and name (the name for both
    // while no organisation is set).
    static std::unique_ptr<QSettings> Settings();

    // Chooses exactly these topics (those a sheet can hold), as a teacher
    // who ticks them.
    void choose(const std::vector<const Topic *> &topics);

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    // The options of the controls, or nullopt with the reason: no topic is
    // chosen or the seed is not a whole number.
    std::optional<worksheet::SheetOptions> sheet(QString *fault) const;
    // The same; a fault is told in the message line.
    std::optional<worksheet::SheetOptions> options();
    std::vector<const Topic *> chosenTopics() const;
    void SaveButtonClick();
    void PrintButtonClick();
    void NewSeedButtonClick();
    void save(const QString &path);
    void tell(const QString &message);

    // The preview: a change restarts the timer; when it runs out the sheet
    // is made and painted.
    void changed();
    void PreviewTimerTimeout();
    void paintPreview(QPrinter *printer);

    void restoreChoices();
    void rememberChoices() const;

    QWidget *content_; // every control; it fills the window or its scrolling surface
    QTreeWidget *TopicList;
    QSpinBox *CountBox;
    QLineEdit *SeedEdit;
    QPushButton *NewSeedButton;
    QLineEdit *TitleEdit;
    QCheckBox *KeyBox;
    QPrintPreviewWidget *Preview;
    QPushButton *SaveButton;
    QPushButton *PrintButton;
    QPushButton *CloseButton;
    QLabel *MessageLabel; // what became of the last save or print
    QTimer *PreviewTimer;
    std::unique_ptr<QPrinter> printer_;
    std::unique_ptr<QPrinter> previewPrinter_;
    // The sheet the preview shows; none: a page that tells what the
    // controls lack for a sheet.
    std::optional<worksheet::SheetOptions> shown_;
    std::vector<worksheet::PaperTask> shownTasks_;
};

} // namespace quadrivo
