#include "shell/commandline.h"
#include "shell/shell.h"

int main(int argc, char **argv)
{
    quadrivo::StartOptions options;
    if (const auto status = quadrivo::StartFromCommandLine(argc, argv, &options))
        return *status;
    return quadrivo::RunApplication(argc, argv, {}, options);
}
