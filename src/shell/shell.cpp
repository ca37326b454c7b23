#include "shell/shell.h"

#include "core/random.h"
#include "shell/btnbottomdlg.h"
#include "shell/mainwindow.h"
#include "widgets/form.h"
#include "windows/btnbottomdlg2.h"
#include "windows/btnbottomdlg3.h"
#include "windows/parabel.h"
#include "windows/unitscheitel.h"

#include <QApplication>
#include <QIcon>

namespace quadrivo {

Shell::Shell()
{
    // Creation order matters: the main window first, then the exercise
    // windows in the order of the program's units.
    main_ = std::make_unique<TMain>(*this);
    Main = main_.get();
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
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/quadrivo.png")));
    QApplication::setApplicationName(QStringLiteral("Quadrivo"));
    QApplication::setDesktopFileName(QStringLiteral("quadrivo"));
}

int RunApplication(int argc, char **argv, const std::function<void(QWidget *)> &onShown)
{
    QApplication app(argc, argv);
    SetUpApplication();
    Randomize();
    Shell shell;
    shell.Main->showMaximized();
    if (onShown)
        onShown(shell.Main);
    return app.exec();
}

} // namespace quadrivo
