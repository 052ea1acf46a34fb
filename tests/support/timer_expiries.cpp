#include "tests/support/timer_expiries.h"

#include "platform/timer.h"

#include <QCoreApplication>
#include <QEvent>

TimerExpiries::TimerExpiries(Mode mode)
    : FMode(mode)
{
    QCoreApplication::instance()->installEventFilter(this);
}

TimerExpiries::~TimerExpiries()
{
    QCoreApplication::instance()->removeEventFilter(this);
}

bool TimerExpiries::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::Timer || !dynamic_cast<TTimer *>(watched))
        return false;
    ++FCount;
    return FMode == Swallow;
}
