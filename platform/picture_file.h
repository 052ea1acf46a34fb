#pragma once

#include <QPixmap>
#include <QString>

// A picture file, read once: later calls get the copy kept in Qt's pixmap cache. The
// format read is the one the file's suffix names, so no image plugin is loaded to guess
// it; a file that is not what its name says gives no picture.
QPixmap ReadPictureFile(const QString &file);

// The drawing of the same picture made for screens of `ratio` device pixels per pixel:
// "name@2x.png" or "name@3x.png" beside "name.<suffix>", read once as any picture file, with
// the device pixel ratio its name gives. The least that is sharp enough, else the
// sharpest there is; null when the picture itself is sharp enough (`ratio` up to 1) or
// there is none.
QPixmap ReadSharperPicture(const QString &file, qreal ratio);
