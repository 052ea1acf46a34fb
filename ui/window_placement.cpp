#include "ui/window_placement.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <QWindow>

#include <algorithm>

QPoint NearestFittingPosition(QPoint wanted, QSize size, const QRect &available)
{
    const int right = std::max(available.left(), available.right() + 1 - size.width());
    const int bottom = std::max(available.top(), available.bottom() + 1 - size.height());
    return {std::clamp(wanted.x(), available.left(), right),
            std::clamp(wanted.y(), available.top(), bottom)};
}

namespace {

void Place(QWidget &window, QPoint wanted)
{
    const QScreen *screen = QGuiApplication::screenAt(wanted);
    if (!screen)
        screen = window.screen();
    if (!screen)
        return;
    window.move(
        NearestFittingPosition(wanted, window.frameGeometry().size(), screen->availableGeometry()));
}

// Places the window again the first time it is seen with a frame, then retires, leaving the
// window wherever the user takes it. The frame comes with whatever event the platform sends
// once it knows it: the window's showing where Qt draws it, a move where an X11 window
// manager adds it. Where none comes by the window's first exposure (a window manager that
// draws none, or decorations a Wayland compositor draws and keeps to itself), the window is
// where it was placed and the filter retires all the same.
class FramePlacement : public QObject
{
public:
    FramePlacement(QWidget &window, QPoint wanted)
        : QObject(&window)
        , FWindow(window)
        , FWanted(wanted)
    {
        window.installEventFilter(this);
    }

    bool eventFilter(QObject *, QEvent *) override
    {
        const QWindow *handle = FWindow.windowHandle();
        if (FWindow.frameGeometry() != FWindow.geometry() || (handle && handle->isExposed())) {
            Place(FWindow, FWanted);
            deleteLater(); // and the filter goes with it
        }
        return false;
    }

private:
    QWidget &FWindow;
    QPoint FWanted;
};

} // namespace

void PlaceOnScreen(QWidget &window, QPoint wanted)
{
    Place(window, wanted);
    new FramePlacement(window, wanted);
}
