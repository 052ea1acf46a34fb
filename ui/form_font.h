#pragma once

// Makes the form's font, Liberation Sans 2, the program's own: the copy compiled into its
// resources or, built with PALLA_SYSTEM_FONT, the first file of it the system has where Debian
// installs it, so the window is laid out alike whatever other fonts the system has. Where the
// font does not load, says so on standard error and leaves the window the desktop's font. Safe
// to call more than once; the font is read the first time.
void LoadFormFont();
