#include "shell/shell.h"

#include "core/random.h"
#include "shell/mainwindow.h"
#include "widgets/form.h"
#include "windows/btnbottomdlg2.h"
#include "windows/btnbottomdlg3.h"

#include <QApplication>
#include <QIcon>

namespace quadrivo {

Shell::Shell()
{
    // Creation order matters: the main window first, then the exercise
    // windows in the order of the program's units.
    main_ = std::make_unique<TMain>(*this);
    Main = main_.get();
    btnBottomDlg2_ = std::make_unique<TBtnBottomDlg2>();
    BtnBottomDlg2 = btnBottomDlg2_.get();
    btnBottomDlg3_ = std::make_unique<TBtnBottomDlg3>();
    BtnBottomDlg3 = btnBottomDlg3_.get();
}

Shell::~Shell() = default;

void SetUpApplication()
{
    InstallFontSubstitutes();
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/quadrivo.png")));
    QApplication::setApplicationName(QStringLiteral("Quadrivo"));
    QApplication::setDesktopFileName(QStringLiteral("quadrivo"));
}

int RunApplication(int argc, char **argv)
{
    QApplication app(argc, argv);
    SetUpApplication();
    Randomize();
    Shell shell;
    shell.Main->showMaximized();
    return app.exec();
}

} // namespace quadrivo
