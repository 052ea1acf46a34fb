#include "platform/image.h"

#include "platform/picture_file.h"

#include <QLabel>
#include <QPainter>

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
    // The same picture file serves several controls: it is read once.
    SetPicture(ReadPictureFile(source));
}

void TImage::AssignPicture(const TImage &other)
{
    FSource = other.FSource;
    SetPicture(other.FPicture.copy());
    setAccessibleName(other.accessibleName());
    setAccessibleDescription(other.accessibleDescription());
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
    // Device pixels per pixel of what is painted on: the screen's, or a grab's when the
    // window is rendered into a picture of another resolution.
    const qreal ratio = painter.deviceTransform().m11();
    const QPixmap sharper = ReadSharperPicture(FSource, ratio);
    // A drawing made for high-resolution screens is scaled smoothly to this one. The
    // picture's own pixels are enlarged as they are: smoothed, its edges would blur into
    // colours it does not have.
    painter.setRenderHint(QPainter::SmoothPixmapTransform, !sharper.isNull());
    painter.drawPixmap(FStretch ? rect() : QRect(QPoint(0, 0), FPicture.size()),
                       sharper.isNull() ? FPicture : sharper);
}

void TImage::StayUnderWindowedControls()
{
    // Siblings are listed bottom to top; go just under the lowest one that is a
    // window of its own (anything but a picture or a label).
    for (QObject *sibling : parentWidget()->children()) {
        auto *widget = qobject_cast<QWidget *>(sibling);
        if (widget && !qobject_cast<TImage *>(widget) && !qobject_cast<QLabel *>(widget)) {
            stackUnder(widget);
            return;
        }
    }
}
