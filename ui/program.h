#pragma once

// Starts the program as a user starts it: shows the window on the platform Qt chooses, or
// says in one line that there is none, and runs the event loop until the window closes;
// returns the exit status. The program's
// main is this call and nothing else, so the benchmark's probe (bench/) can start the
// program exactly as it is.
int RunProgram(int argc, char **argv);
