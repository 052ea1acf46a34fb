#include "ui/lazy_icon_engine.h"

#include "platform/picture_file.h"

#include <QPainter>

#include <algorithm>

LazyIconEngine::LazyIconEngine(QList<Drawing> drawings)
    : FDrawings(std::move(drawings))
{
    std::sort(FDrawings.begin(), FDrawings.end(),
              [](const Drawing &a, const Drawing &b) { return a.side < b.side; });
}

// Every mode and state shows the same drawing: the icon marks windows, which are never
// disabled or selected.
void LazyIconEngine::paint(QPainter *painter, const QRect &rect, QIcon::Mode mode,
                           QIcon::State state)
{
    painter->drawPixmap(rect, pixmap(rect.size(), mode, state));
}

QPixmap LazyIconEngine::pixmap(const QSize &size, QIcon::Mode mode, QIcon::State state)
{
    if (isNull() || size.isEmpty())
        return {};
    QPixmap drawn = ReadPictureFile(BestFor(size).file);
    const QSize wanted = actualSize(size, mode, state);
    if (drawn.size() == wanted)
        return drawn;
    return drawn.scaled(wanted, Qt::KeepAspectRatio, Qt::SmoothTransformation);
}

// Like any icon, never larger than asked for.
QSize LazyIconEngine::actualSize(const QSize &size, QIcon::Mode /*mode*/, QIcon::State /*state*/)
{
    if (isNull() || size.isEmpty())
        return {};
    const int side = std::min({BestFor(size).side, size.width(), size.height()});
    return {side, side};
}

QList<QSize> LazyIconEngine::availableSizes(QIcon::Mode /*mode*/, QIcon::State /*state*/)
{
    QList<QSize> sizes;
    for (const Drawing &drawing : FDrawings)
        sizes.append({drawing.side, drawing.side});
    return sizes;
}

QIconEngine *LazyIconEngine::clone() const
{
    return new LazyIconEngine(FDrawings);
}

QString LazyIconEngine::key() const
{
    return QStringLiteral("LazyIconEngine");
}

bool LazyIconEngine::isNull()
{
    return FDrawings.isEmpty();
}

const LazyIconEngine::Drawing &LazyIconEngine::BestFor(const QSize &size) const
{
    const int wanted = std::max(size.width(), size.height());
    const auto larger = std::find_if(FDrawings.cbegin(), FDrawings.cend(),
                                     [wanted](const Drawing &d) { return d.side >= wanted; });
    return larger != FDrawings.cend() ? *larger : FDrawings.back();
}
