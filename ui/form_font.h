#pragma once

// Makes the form's font, Liberation Sans, the program's own: the copy compiled into its
// resources or, built with PALLA_SYSTEM_FONT, the file the system's package installs, so the
// window is laid out alike whatever other fonts the system has. Safe to call more than once;
// the font is read the first time.
void LoadFormFont();
