// The real program, with the startup probe on its main window.
#include "shell/shell.h"
#include "startupprobe.h"

int main(int argc, char **argv)
{
    return quadrivo::RunApplication(argc, argv, [](QWidget *main) { new StartupProbe(main, true); });
}
