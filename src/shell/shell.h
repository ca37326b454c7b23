#pragma once
// The application's windows: each created once, hidden, in a fixed order,
// the main window first; none is freed or created again while the program
// runs. The menu reaches every window through this object.
//
// The program shows its main window before it creates the exercise windows:
// they follow, in their order, as soon as the main window has been painted
// (and at the latest when a menu entry is chosen), so the menu appears at
// once. Tests create everything in the constructor.

#include <functional>
#include <memory>

class QWidget;

namespace quadrivo {

class TMain;
class TParabel;
class TBtnBottomDlg;
class TBtnBottomDlg2;
class TBtnBottomDlg3;
class TUnitscheitel;

class Shell {
public:
    enum class Creation {
        Now,             // every window in the constructor
        AfterFirstPaint, // the main window now, the others once it is painted
    };

    explicit Shell(Creation creation = Creation::Now);
    ~Shell();
    Shell(const Shell &) = delete;
    Shell &operator=(const Shell &) = delete;

    TMain *Main = nullptr;
    TParabel *Parabel = nullptr;
    TBtnBottomDlg *BtnBottomDlg = nullptr;
    TBtnBottomDlg2 *BtnBottomDlg2 = nullptr;
    TBtnBottomDlg3 *BtnBottomDlg3 = nullptr;
    TUnitscheitel *Unitscheitel = nullptr;

    // Creates the exercise windows, in order, unless that happened already.
    void createWindows();
    bool windowsCreated() const { return Parabel != nullptr; }

private:
    std::unique_ptr<TMain> main_;
    std::unique_ptr<TParabel> parabel_;
    std::unique_ptr<TBtnBottomDlg> btnBottomDlg_;
    std::unique_ptr<TBtnBottomDlg2> btnBottomDlg2_;
    std::unique_ptr<TBtnBottomDlg3> btnBottomDlg3_;
    std::unique_ptr<TUnitscheitel> unitscheitel_;
};

// Start-up: application icon and fonts, the windows, the message loop with
// the main window maximized. Returns when the main window is closed.
// onShown, if given, sees the main window right after it is shown.
int RunApplication(int argc, char **argv, const std::function<void(QWidget *)> &onShown = {});

// Application-wide set-up that the tests share with the program: the icon
// and the font substitutes.
void SetUpApplication();

} // namespace quadrivo
