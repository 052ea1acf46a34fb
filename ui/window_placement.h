#pragma once

#include <QPoint>
#include <QRect>

class QWidget;

// The position nearest to `wanted` at which a window of `size` lies wholly inside
// `available`; a window larger than the area keeps to its top-left corner.
QPoint NearestFittingPosition(QPoint wanted, QSize size, const QRect &available);

// Moves a top-level window to `wanted`, or as near as keeps it wholly on its screen.
void PlaceOnScreen(QWidget &window, QPoint wanted);
