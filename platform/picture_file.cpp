#include "platform/picture_file.h"

#include <QFile>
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
    if (image.isNull())
        return {};
    picture = QPixmap::fromImage(std::move(image));
    QPixmapCache::insert(file, picture);
    return picture;
}

QPixmap ReadSharperPicture(const QString &file, qreal ratio)
{
    QPixmap sharper;
    if (ratio <= 1)
        return sharper;
    const QString base = file.left(file.lastIndexOf(u'.'));
    for (const int scale : {2, 3}) {
        const QString name = base + QStringLiteral("@%1x.png").arg(scale);
        if (!QFile::exists(name))
            continue;
        sharper = ReadPictureFile(name);
        if (scale >= ratio)
            break;
    }
    return sharper;
}
