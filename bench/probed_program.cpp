#include "ui/program.h"

// The program under the probe (probe_main.cpp): its own start-up, as its main runs it.
int ProbedMain(int argc, char *argv[])
{
    return RunProgram(argc, argv);
}
