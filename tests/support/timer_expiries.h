#pragma once

#include <QObject>

// Counts the expiries that reach the program's timers (ball ticks and wall checks) from the
// moment it is made, seen by the application before any handler runs. One that swallows them
// lets none through: a tick that reaches a ball already gone is counted, not run.
class TimerExpiries : public QObject
{
public:
    enum Mode { Deliver, Swallow };

    explicit TimerExpiries(Mode mode = Deliver);
    ~TimerExpiries() override;
    Q_DISABLE_COPY_MOVE(TimerExpiries)

    int count() const { return FCount; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    Mode FMode;
    int FCount = 0;
};
