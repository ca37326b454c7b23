#pragma once
// The dialog «Arbeitsblatt» of the menu "E&xtras": the topics (several at
// once), the number of tasks, the seed (shown, so the same sheet can be
// made again), a title and whether the answer key is included; it saves
// the sheet as a PDF or prints it. The sheet itself comes from worksheet/.

#include "worksheet/sheet.h"

#include <QDialog>

#include <memory>
#include <optional>

class QCheckBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPrinter;
class QPushButton;
class QSpinBox;

namespace quadrivo {

class WorksheetDialog : public QDialog {
    Q_OBJECT
public:
    WorksheetDialog();
    ~WorksheetDialog() override;

private:
    // The options of the controls; nullopt (with a message) when no topic
    // is chosen or the seed is not a whole number.
    std::optional<worksheet::SheetOptions> options();
    void SaveButtonClick();
    void PrintButtonClick();
    void NewSeedButtonClick();
    void save(const QString &path);
    void tell(const QString &message);

    QListWidget *TopicList;
    QSpinBox *CountBox;
    QLineEdit *SeedEdit;
    QPushButton *NewSeedButton;
    QLineEdit *TitleEdit;
    QCheckBox *KeyBox;
    QPushButton *SaveButton;
    QPushButton *PrintButton;
    QPushButton *CloseButton;
    QLabel *MessageLabel; // what became of the last save or print
    std::unique_ptr<QPrinter> printer_;
};

} // namespace quadrivo
