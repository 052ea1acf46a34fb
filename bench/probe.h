#pragma once

#include <QBasicTimer>
#include <QObject>

#include <cstdint>
#include <vector>

class QWidget;

// Watches a program from inside, as an application-wide event filter: the first paint
// of its window and, in a full run, an idle spell and a spell of motion. It prints what
// it saw on stdout as key=value pairs and ends the program. Scenarios, read from the
// command line of the probe:
//   startup                         stop after the first paint
//   run IDLE_MS MOVING_MS TICKS     also measure processor use idle and moving, and the
//                                   periods between TICKS + 1 moves of the ball
// The motion is launched as a user would, by clicking the window's ">" button
// (Button2, speed 150, no damping). A window without one (the floors) runs instead the
// program's timers with no work in them: from its first paint, a 50 ms precise timer
// restarted from its own handler, as the walls' are, and from the "click", a second one,
// as the ball's is. The second one's periods are the floor for the ball's.
class Probe : public QObject
{
public:
    // Reads the scenario; false when it cannot be read.
    bool Configure(int argc, char *argv[]);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void timerEvent(QTimerEvent *event) override;

private:
    void Painted();
    void StartIdle();
    void StartMoving();
    void EndMovingSpell();
    void Finish();
    void RecordMove();
    bool IsFloor() const;

    QWidget *FWindow = nullptr;
    QBasicTimer FBareTimer;
    QBasicTimer FBareChecker;
    bool FFullRun = false;
    int FIdleMs = 0;
    int FMovingMs = 0;
    int FTicks = 0;
    bool FLaunched = false;
    bool FMovingSpellOver = false;
    bool FFinished = false;
    std::int64_t FSpellCpu = 0;
    std::int64_t FSpellWall = 0;
    std::int64_t FSpellWakeups = 0;
    std::vector<std::int64_t> FMoves;
    int FPaintsWhileMoving = 0;
};
