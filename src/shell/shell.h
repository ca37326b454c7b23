#pragma once
// The application's windows: each created once, hidden, in a fixed order,
// the main window first; none is freed or created again while the program
// runs. The menu reaches every window through this object.

#include <memory>

namespace quadrivo {

class TMain;
class TBtnBottomDlg2;
class TBtnBottomDlg3;

class Shell {
public:
    Shell();
    ~Shell();
    Shell(const Shell &) = delete;
    Shell &operator=(const Shell &) = delete;

    TMain *Main = nullptr;
    TBtnBottomDlg2 *BtnBottomDlg2 = nullptr;
    TBtnBottomDlg3 *BtnBottomDlg3 = nullptr;

private:
    std::unique_ptr<TMain> main_;
    std::unique_ptr<TBtnBottomDlg2> btnBottomDlg2_;
    std::unique_ptr<TBtnBottomDlg3> btnBottomDlg3_;
};

// Start-up: application icon and fonts, the windows, the message loop with
// the main window maximized. Returns when the main window is closed.
int RunApplication(int argc, char **argv);

// Application-wide set-up that the tests share with the program: the icon
// and the font substitutes.
void SetUpApplication();

} // namespace quadrivo
