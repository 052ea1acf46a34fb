#include "ui/window_placement.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include <algorithm>

QPoint NearestFittingPosition(QPoint wanted, QSize size, const QRect &available)
{
    const int right = std::max(available.left(), available.right() + 1 - size.width());
    const int bottom = std::max(available.top(), available.bottom() + 1 - size.height());
    return {std::clamp(wanted.x(), available.left(), right),
            std::clamp(wanted.y(), available.top(), bottom)};
}

void PlaceOnScreen(QWidget &window, QPoint wanted)
{
    const QScreen *screen = QGuiApplication::screenAt(wanted);
    if (!screen)
        screen = window.screen();
    if (!screen)
        return;
    window.move(
        NearestFittingPosition(wanted, window.frameGeometry().size(), screen->availableGeometry()));
}
