#pragma once

#include <QPixmap>
#include <QString>

// A picture file, read once: later calls get the copy kept in Qt's pixmap cache. The
// format read is the one the file's suffix names, so no image plugin is loaded to guess
// it; a file that is not what its name says still loads, the slow way.
QPixmap ReadPictureFile(const QString &file);
