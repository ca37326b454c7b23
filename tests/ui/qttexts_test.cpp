// Qt's own texts in German: the file and print dialogs of the worksheet and
// the record's export dialog speak German, the designed message boxes keep
// their designed captions, and without Qt's translation the program starts
// all the same, in Qt's English.

#include "driver.h"
#include "shell/qttexts.h"
#include "widgets/errorbox.h"

#include <QDialogButtonBox>
#include <QFileDialog>
#include <QPrintDialog>
#include <QTemporaryDir>
#include <QTranslator>
#include <QTreeWidget>

using namespace quadrivo;
using namespace quadrivo::testing;

namespace {

QString Plain(QString caption)
{
    return caption.remove(u'&');
}

// The captions of a dialog's buttons without their access keys.
QStringList ButtonCaptions(const QWidget *dialog)
{
    QStringList captions;
    for (const QDialogButtonBox *box : dialog->findChildren<QDialogButtonBox *>())
        for (const QAbstractButton *button : box->buttons())
            captions << Plain(button->text());
    return captions;
}

bool QtSpeaksGerman()
{
    return QCoreApplication::translate("QPlatformTheme", "Cancel") == QStringLiteral("Abbrechen");
}

// Chooses a topic in the dialog «Arbeitsblatt» and clicks one of its
// buttons; returns the dialog it opens (objectName `opened`).
template <class D> D *OpenFromWorksheetDialog(QWidget *worksheetDialog, const char *button, const char *opened)
{
    auto *topics = worksheetDialog->findChild<QTreeWidget *>(QStringLiteral("TopicList"));
    EXPECT_NE(topics, nullptr);
    if (!topics)
        return nullptr;
    topics->topLevelItem(0)->setCheckState(0, Qt::Checked);
    QTest::mouseClick(worksheetDialog->findChild<QAbstractButton *>(QString::fromLatin1(button)), Qt::LeftButton);
    return worksheetDialog->findChild<D *>(QString::fromLatin1(opened));
}

TEST(QtTexts, TheDialogsAroundTheSheetAndTheRecordSpeakGerman)
{
    ASSERT_TRUE(QtSpeaksGerman()) << "Qt's German translation (qt6-translations-l10n) is not installed";
    Driver d;
    QWidget *dialog = d.open("ExtrasArbeitsblatt");
    ASSERT_NE(dialog, nullptr);

    auto *files = OpenFromWorksheetDialog<QFileDialog>(dialog, "SaveButton", "SaveDialog");
    ASSERT_NE(files, nullptr);
    ASSERT_TRUE(files->testOption(QFileDialog::DontUseNativeDialog) || files->findChild<QDialogButtonBox *>())
        << "Qt's own file dialog";
    EXPECT_EQ(files->windowTitle(), QStringLiteral("Arbeitsblatt als PDF speichern"));
    EXPECT_EQ(ButtonCaptions(files), (QStringList{QStringLiteral("Speichern"), QStringLiteral("Abbrechen")}));
    auto *lookIn = files->findChild<QLabel *>(QStringLiteral("lookInLabel"));
    ASSERT_NE(lookIn, nullptr);
    EXPECT_EQ(Plain(lookIn->text()), QStringLiteral("Suchen in:"));
    files->reject();

    auto *print = OpenFromWorksheetDialog<QPrintDialog>(dialog, "PrintButton", "PrintDialog");
    ASSERT_NE(print, nullptr);
    EXPECT_EQ(print->windowTitle(), QStringLiteral("Drucken"));
    EXPECT_EQ(ButtonCaptions(print), (QStringList{QStringLiteral("Drucken"), QStringLiteral("Abbrechen"),
                                                  QStringLiteral("Einstellungen >>")}));
    print->reject();

    // The record's export.
    QTemporaryDir dir;
    d.shell().keepRecord(dir.filePath(QStringLiteral("lernstand.sqlite")));
    d.open("ExtrasLernstand");
    d.click("Exportieren");
    auto *export_ = d.window()->findChild<QFileDialog *>(QStringLiteral("ExportDialog"));
    ASSERT_NE(export_, nullptr);
    EXPECT_EQ(ButtonCaptions(export_), (QStringList{QStringLiteral("Speichern"), QStringLiteral("Abbrechen")}));
    export_->reject();
}

// The message boxes of the windows keep the captions they were designed
// with, though Qt's own would now be German.
TEST(QtTexts, DesignedMessageBoxesKeepTheirCaptions)
{
    ASSERT_TRUE(QtSpeaksGerman());
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "&Yes"), QStringLiteral("&Ja"));

    // The error box of a handler.
    QWidget parent;
    ReportError(&parent, QStringLiteral("Etwas ging schief."));
    auto *error = parent.findChild<QMessageBox *>(QStringLiteral("ErrorBox"));
    ASSERT_NE(error, nullptr);
    EXPECT_EQ(error->button(QMessageBox::Ok)->text(), QStringLiteral("OK"));
    EXPECT_EQ(error->windowTitle(), QStringLiteral("Fehler"));
    error->close();

    // The question of «Lernstand» before it forgets everything.
    QTemporaryDir dir;
    Driver d;
    d.shell().keepRecord(dir.filePath(QStringLiteral("lernstand.sqlite")));
    emit d.shell().answered(JudgedAnswer{TopicById("klasse8.geraden"), Outcome::Right, 10, {}, 1});
    d.open("ExtrasLernstand");
    d.click("Zuruecksetzen");
    QMessageBox *question = Driver::messageBox();
    ASSERT_NE(question, nullptr);
    EXPECT_EQ(question->button(QMessageBox::Yes)->text(), QStringLiteral("&Yes"));
    EXPECT_EQ(question->button(QMessageBox::No)->text(), QStringLiteral("&No"));
    d.answer(QMessageBox::No);
}

// Without Qt's translation file the program starts as ever, its windows
// follow the first paint, and Qt's own texts stay English.
TEST(QtTexts, WithoutTheTranslationTheProgramStartsInQtsEnglish)
{
    // The translation the test run installed is taken away for this test.
    const auto installed = qApp->findChildren<QTranslator *>(Qt::FindDirectChildrenOnly);
    for (QTranslator *t : installed)
        QCoreApplication::removeTranslator(t);
    QTemporaryDir empty;
    EXPECT_FALSE(InstallQtTranslation(empty.path()));
    EXPECT_TRUE(qApp->findChildren<QTranslator *>(Qt::FindDirectChildrenOnly).size() == installed.size());
    EXPECT_FALSE(QtSpeaksGerman());
    {
        const ScriptedClock clock;
        Shell shell(clock, Shell::Creation::AfterFirstPaint);
        shell.Main->show();
        ASSERT_TRUE(QTest::qWaitFor([&] { return shell.windowsCreated(); }, 10000));
        shell.Main->item(QStringLiteral("ExtrasArbeitsblatt"))->trigger();
        QWidget *dialog = shell.window(QStringLiteral("Arbeitsblatt"));
        ASSERT_TRUE(dialog && dialog->isVisible());
        auto *files = OpenFromWorksheetDialog<QFileDialog>(dialog, "SaveButton", "SaveDialog");
        ASSERT_NE(files, nullptr);
        EXPECT_EQ(ButtonCaptions(files), (QStringList{QStringLiteral("Save"), QStringLiteral("Cancel")}));
        files->reject();
    }
    // The translation comes back for the tests that follow.
    qDeleteAll(installed);
    EXPECT_TRUE(InstallQtTranslation());
    EXPECT_TRUE(QtSpeaksGerman());
}

} // namespace
