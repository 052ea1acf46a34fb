#pragma once

#include <QIcon>

// The ball's smiling face, at every size a window's icon is drawn at (16 to 64 pixels).
QIcon ProgramIcon();

// Gives every window the program opens, its error boxes included, the program's icon, and
// tells the desktop which menu entry the windows belong to, so that task bars show them
// under it. Call once the application object exists.
void PresentToDesktop();
