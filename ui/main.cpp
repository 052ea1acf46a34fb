#include "ui/command_line.h"
#include "ui/program.h"

// The program's entry. The benchmark runs the same start-up, RunProgram, under its probe
// (bench/probed_program.cpp), so what it measures is the program as users start it.
int main(int argc, char **argv)
{
    AnswerCommandLine(argc, argv);
    return RunProgram(argc, argv);
}
