#include "platform/picture_file.h"

#include <QFileInfo>
#include <QImageReader>
#include <QPixmapCache>

// Naming the format and forbidding the guess keeps Qt from loading every image plugin
// (and libjpeg) to ask each whether it knows the file better.
QPixmap ReadPictureFile(const QString &file)
{
    QPixmap picture;
    if (QPixmapCache::find(file, &picture))
        return picture;
    QImageReader reader(file, QFileInfo(file).suffix().toLatin1());
    reader.setAutoDetectImageFormat(false);
    QImage image = reader.read();
    if (!image.isNull())
        picture = QPixmap::fromImage(std::move(image));
    else
        picture.load(file);
    if (!picture.isNull())
        QPixmapCache::insert(file, picture);
    return picture;
}
