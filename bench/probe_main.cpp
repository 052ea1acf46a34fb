#include "bench/probe.h"

#include <QCoreApplication>

#include <cstdio>

// The measured program's start-up: the program's RunProgram (probed_program.cpp), or a
// floor's main compiled under this name.
int ProbedMain(int argc, char *argv[]);

namespace {

Probe probe;

// Runs as the program's application object is made, before its window exists.
void WatchTheApplication()
{
    QCoreApplication::instance()->installEventFilter(&probe);
}
Q_COREAPP_STARTUP_FUNCTION(WatchTheApplication)

} // namespace

// Runs the program exactly as it is, under the probe. The program takes no arguments:
// it gets only its name, and the rest are the probe's.
int main(int argc, char *argv[])
{
    if (!probe.Configure(argc, argv)) {
        std::fputs("usage: PROBE startup | run IDLE_MS MOVING_MS TICKS\n", stderr);
        return 2;
    }
    int programArgc = 1;
    char *programArgv[] = {argv[0], nullptr};
    return ProbedMain(programArgc, programArgv);
}
