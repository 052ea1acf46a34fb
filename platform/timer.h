#pragma once

#include "platform/notify_event.h"

#include <QObject>

#include <cstdint>

// A periodic timer on the event loop. A new timer has an interval of 1000 ms and
// no handler, and does not fire until it has one. Setting the interval or assigning
// the handler restarts the countdown from the full interval (an interval of 0 stops
// it). Each expiry calls the handler with the timer as sender, through the error
// handler, so a handler that raises leaves the timer running.
class TTimer final : public QObject
{
public:
    TTimer() = default;

    std::uint32_t Interval() const { return FInterval; }
    void SetInterval(std::uint32_t milliseconds);
    void SetOnTimer(TNotifyEvent handler);

protected:
    void timerEvent(QTimerEvent *event) override;

private:
    void Restart();

    int FTimerId = 0; // 0 while not counting down
    std::uint32_t FInterval = 1000;
    TNotifyEvent FOnTimer;
};
