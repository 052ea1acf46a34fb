#include "platform/image.h"

#include <QFileInfo>
#include <QImageReader>
#include <QLabel>
#include <QPainter>
#include <QPixmapCache>

namespace {

// The pictures are BMPs, which Qt reads itself. Naming the format and forbidding the
// guess keeps Qt from loading every image plugin (and libjpeg) at start-up to ask each
// whether it knows the file better; a file that is not what its name says still loads,
// the slow way.
QPixmap ReadPicture(const QString &source)
{
    QImageReader reader(source, QFileInfo(source).suffix().toLatin1());
    reader.setAutoDetectImageFormat(false);
    QImage image = reader.read();
    if (!image.isNull())
        return QPixmap::fromImage(std::move(image));
    QPixmap picture;
    picture.load(source);
    return picture;
}

} // namespace

TImage::TImage(QWidget *parent)
    : QWidget(parent)
{
    if (parent) {
        StayUnderWindowedControls();
        show();
    }
}

void TImage::LoadPicture(const QString &source)
{
    FSource = source;
    // The same picture file serves several controls: read it once.
    QPixmap picture;
    if (!QPixmapCache::find(source, &picture)) {
        picture = ReadPicture(source);
        QPixmapCache::insert(source, picture);
    }
    SetPicture(picture);
}

void TImage::AssignPicture(const TImage &other)
{
    FSource = other.FSource;
    SetPicture(other.FPicture.copy());
}

void TImage::SetPicture(QPixmap picture)
{
    FPicture = std::move(picture);
    FitToPicture();
    update();
}

void TImage::SetStretch(bool stretch)
{
    FStretch = stretch;
    update();
}

void TImage::SetAutoSize(bool autoSize)
{
    FAutoSize = autoSize;
    FitToPicture();
}

void TImage::FitToPicture()
{
    if (FAutoSize && !FPicture.isNull())
        resize(FPicture.size());
}

void TImage::paintEvent(QPaintEvent *)
{
    if (FPicture.isNull())
        return;
    QPainter painter(this);
    if (FStretch)
        painter.drawPixmap(rect(), FPicture);
    else
        painter.drawPixmap(0, 0, FPicture);
}

void TImage::StayUnderWindowedControls()
{
    // Siblings are listed bottom to top; go just under the lowest one that is a
    // window of its own (anything but a picture or a label).
    for (QObject *sibling : parentWidget()->children()) {
        auto *widget = qobject_cast<QWidget *>(sibling);
        if (widget && widget != this && !qobject_cast<TImage *>(widget)
            && !qobject_cast<QLabel *>(widget)) {
            stackUnder(widget);
            return;
        }
    }
}
