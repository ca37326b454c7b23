/*
 * Hands the command line to Start and exits with its result.
 */
#include "shell/start.h"

int main(int argc, char **argv)
{
    return quadrivo::Start(argc, argv);
}
