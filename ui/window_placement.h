#pragma once

#include <QPoint>
#include <QRect>

class QWidget;

// The position nearest to `wanted` at which a window whose frame has `size` lies wholly
// inside `available`; a window larger than the area keeps to its top-left corner.
QPoint NearestFittingPosition(QPoint wanted, QSize size, const QRect &available);

// Moves a top-level window's frame to `wanted`, or as near as keeps the whole frame on
// its screen. The window manager frames a window only once it is shown: the window is
// placed again then, by the frame it has been given.
void PlaceOnScreen(QWidget &window, QPoint wanted);
