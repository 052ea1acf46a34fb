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
    FSharper = QPixmap();
    FSharperRatio = 1;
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
    const QPixmap &drawing = DrawingFor(ratio);
    // A drawing made for another resolution than the screen's is scaled smoothly to it.
    painter.setRenderHint(QPainter::SmoothPixmapTransform,
                          drawing.devicePixelRatio() > 1 && drawing.devicePixelRatio() != ratio);
    painter.drawPixmap(FStretch ? rect() : QRect(QPoint(0, 0), FPicture.size()), drawing);
}

const QPixmap &TImage::DrawingFor(qreal ratio)
{
    if (ratio <= 1 || FSource.isEmpty())
        return FPicture;
    if (ratio != FSharperRatio) {
        FSharper = ReadSharperPicture(FSource, ratio);
        FSharperRatio = ratio;
    }
    return FSharper.isNull() ? FPicture : FSharper;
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
