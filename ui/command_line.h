#pragma once

// Answers --help and --version (and -h, -v) on standard output and returns true: the
// program then ends without opening its window. Every other argument is ignored, as the
// program reads none. Needs no display and no application object.
bool AnswerCommandLine(int argc, char **argv);
