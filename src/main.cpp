#include "shell/shell.h"

int main(int argc, char **argv)
{
    return quadrivo::RunApplication(argc, argv);
}
