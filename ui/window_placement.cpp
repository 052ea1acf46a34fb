#include "ui/window_placement.h"

#include <QEvent>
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

namespace {

void Place(QWidget &window, QPoint wanted)
{
    const QScreen *screen = QGuiApplication::screenAt(wanted);
    if (!screen)
        screen = window.screen();
    if (!screen)
        return;
    const QPoint placed = NearestFittingPosition(wanted, window.frameGeometry().size(),
                                                 screen->availableGeometry());
    if (placed != window.pos())
        window.move(placed);
}

// Places the window again the first time it is seen with a frame, then retires.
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

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        const QEvent::Type type = event->type();
        if (watched == &FWindow
            && (type == QEvent::Show || type == QEvent::Move || type == QEvent::Resize)
            && FWindow.isVisible() && FWindow.frameGeometry() != FWindow.geometry()) {
            FWindow.removeEventFilter(this);
            Place(FWindow, FWanted);
            deleteLater();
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
