#include "shell/shell.h"

#include "core/random.h"
#include "shell/appinfo.h"
#include "shell/btnbottomdlg.h"
#include "shell/mainwindow.h"
#include "widgets/form.h"
#include "windows/btnbottomdlg2.h"
#include "windows/btnbottomdlg3.h"
#include "windows/parabel.h"
#include "windows/unitscheitel.h"

#include <QApplication>
#include <QEvent>
#include <QTimer>

namespace quadrivo {

namespace {

// Creates the exercise windows once the main window has been painted.
class AfterFirstPaint : public QObject {
public:
    AfterFirstPaint(Shell &shell, QWidget *window) : QObject(window), shell_(shell)
    {
        window->installEventFilter(this);
    }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint) {
            watched->removeEventFilter(this);
            QTimer::singleShot(0, this, [this] {
                shell_.createWindows();
                deleteLater();
            });
        }
        return false;
    }

private:
    Shell &shell_;
};

} // namespace

Shell::Shell(Creation creation)
{
    main_ = std::make_unique<TMain>(*this);
    Main = main_.get();
    if (creation == Creation::Now)
        createWindows();
    else
        new AfterFirstPaint(*this, Main);
}

void Shell::createWindows()
{
    if (windowsCreated())
        return;
    // Creation order matters: the exercise windows follow the main window in
    // the order of the program's units.
    parabel_ = std::make_unique<TParabel>();
    Parabel = parabel_.get();
    btnBottomDlg_ = std::make_unique<TBtnBottomDlg>();
    BtnBottomDlg = btnBottomDlg_.get();
    btnBottomDlg2_ = std::make_unique<TBtnBottomDlg2>();
    BtnBottomDlg2 = btnBottomDlg2_.get();
    btnBottomDlg3_ = std::make_unique<TBtnBottomDlg3>();
    BtnBottomDlg3 = btnBottomDlg3_.get();
    unitscheitel_ = std::make_unique<TUnitscheitel>();
    Unitscheitel = unitscheitel_.get();
}

Shell::~Shell() = default;

void SetUpApplication()
{
    InstallFontSubstitutes();
    SetApplicationInfo();
}

int RunApplication(int argc, char **argv, const std::function<void(QWidget *)> &onShown)
{
    QApplication app(argc, argv);
    SetUpApplication();
    Randomize();
    Shell shell(Shell::Creation::AfterFirstPaint);
    shell.Main->showMaximized();
    if (onShown)
        onShown(shell.Main);
    return app.exec();
}

} // namespace quadrivo
