/*
 * Hands the arguments to runBlockIde and returns its exit code.
 */
#include "app/window/Startup.h"

int main(int argc, char **argv)
{
    return runBlockIde(argc, argv);
}
