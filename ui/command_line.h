#pragma once

// Answers --help and --version (and -h, -v) on standard output and ends the program there,
// without opening its window; returns when there is nothing to answer. -platform NAME is
// left to Qt's application object, as in any Qt program; every other argument is ignored, as
// the program reads none. Needs no display and no application object.
void AnswerCommandLine(int argc, char **argv);
