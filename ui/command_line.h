#pragma once

// Answers --help and --version (and -h, -v) on standard output and returns true: the
// program then ends without opening its window. -platform NAME is left to Qt's application
// object, as in any Qt program; every other argument is ignored, as the program reads none.
// Needs no display and no application object.
bool AnswerCommandLine(int argc, char **argv);
