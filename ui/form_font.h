#pragma once

// Makes the form's font, Liberation Sans, available from the program's own resources, so
// the window is laid out alike whatever fonts the system has. Safe to call more than once;
// the font is read the first time.
void LoadFormFont();
