#pragma once

#include <QString>
#include <QStringList>

// The Qt platforms the user names for the window, as Qt reads them: from the command line
// (-platform or --platform, the last one given), or else from QT_QPA_PLATFORM. Several are
// tried in turn, separated by semicolons; options may follow a name after a colon, and are left
// out. None when Qt is left to choose. Read before the application object, which takes Qt's
// options off the command line.
QStringList NamedPlatforms(int argc, char **argv);

// Whether Qt has a plugin for the platform of that name (in either case), in the folders it
// loads plugins from. Reads the plugins' descriptions, not the plugins.
bool QtHasPlatform(const QString &name);
