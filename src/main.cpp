/*
 * Lets StartFromCommandLine end the program with a status, or else runs the application.
 */
#include "shell/commandline.h"
#include "shell/shell.h"

int main(int argc, char **argv)
{
    bool record = true;
    if (const auto status = quadrivo::StartFromCommandLine(argc, argv, &record))
        return *status;
    return quadrivo::RunApplication(argc, argv, {}, record);
}
