#include "shell/commandline.h"
#include "shell/shell.h"

int main(int argc, char **argv)
{
    if (const auto status = quadrivo::StartFromCommandLine(argc, argv))
        return *status;
    return quadrivo::RunApplication(argc, argv);
}
