#pragma once

#include <QIcon>
#include <QString>

// The name the desktop knows the program by: its menu entry, its icon and its AppStream
// metadata are installed under it.
QString ApplicationId();

// The ball's smiling face, at every size it is drawn at.
QIcon ProgramIcon();

// Gives every window the program opens, its error boxes included, the program's icon, and
// tells the desktop which menu entry the windows belong to, so that task bars show them
// under it. Call once the application object exists.
void PresentToDesktop();
