#include "platform/timer.h"

#include "platform/error_handler.h"

#include <QAbstractEventDispatcher>
#include <QTimerEvent>

#include <algorithm>
#include <limits>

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
    QAbstractEventDispatcher *dispatcher = QAbstractEventDispatcher::instance(thread());
    if (FCounting && dispatcher)
        dispatcher->unregisterTimer(FTimerId);
    FCounting = false;
    if (FInterval == 0 || !FOnTimer)
        return;
    // A precise timer never fires early, so a 50 ms interval means 50 ms.
    const auto interval
        = static_cast<int>(std::min<std::uint32_t>(FInterval, std::numeric_limits<int>::max()));
    if (FTimerId == 0) {
        // The object owns the id from here on and gives it back when it goes.
        FTimerId = startTimer(interval, Qt::PreciseTimer);
        FCounting = FTimerId != 0;
    } else if (dispatcher) {
        dispatcher->registerTimer(FTimerId, interval, Qt::PreciseTimer, this);
        FCounting = true;
    }
}

void TTimer::timerEvent(QTimerEvent *event)
{
    if (event->timerId() != FTimerId || !FCounting)
        return QObject::timerEvent(event);
    // The handler may assign a new handler, replacing the one running: call a copy.
    const TNotifyEvent handler = FOnTimer;
    Dispatch([&] { handler(this); });
}
