#include "platform/timer.h"

#include "platform/error_handler.h"

#include <QTimerEvent>

#include <algorithm>
#include <limits>
#include <utility>

void TTimer::SetInterval(std::uint32_t milliseconds)
{
    FInterval = milliseconds;
    Restart();
}

void TTimer::SetOnTimer(TNotifyEvent handler)
{
    FOnTimer = std::move(handler);
    Restart();
}

void TTimer::Restart()
{
    if (FTimerId != 0)
        killTimer(std::exchange(FTimerId, 0));
    if (FInterval == 0 || !FOnTimer)
        return;
    // A precise timer never fires early, so a 50 ms interval means 50 ms.
    const auto interval
        = static_cast<int>(std::min<std::uint32_t>(FInterval, std::numeric_limits<int>::max()));
    FTimerId = startTimer(interval, Qt::PreciseTimer);
}

void TTimer::timerEvent(QTimerEvent *event)
{
    if (event->timerId() != FTimerId)
        return QObject::timerEvent(event);
    // The handler may assign a new handler, replacing the one running: call a copy.
    const TNotifyEvent handler = FOnTimer;
    Dispatch([&] { handler(this); });
}
