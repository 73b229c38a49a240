/*
 * Hands the command line to runNerivo and returns its result.
 */
#include "flow/window/Startup.h"

int main(int argc, char **argv)
{
    return flow::runNerivo(argc, argv);
}
