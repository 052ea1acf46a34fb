#pragma once

#include <QObject>

#include <chrono>
#include <cstdint>
#include <functional>
#include <vector>

class QWidget;

// Watches one window from its showing to its first paint and, in a full run, through an
// idle spell and a spell of motion, then prints what it saw on stdout as key=value pairs
// and quits. Usage of the executable that hosts it:
//   startup                         stop after the first paint
//   run IDLE_MS MOVING_MS TICKS     also measure processor use idle and moving, and the
//                                   periods between TICKS + 1 moves of the mover
class Probe : public QObject
{
public:
    // `launch` starts the motion and `mover` is the widget that moves; a window with
    // nothing to move passes neither and simply sits through the moving spell.
    Probe(QWidget &window, std::function<void()> launch, QWidget *mover);

    // Reads the scenario from the command line; false when it cannot be read.
    bool Configure(int argc, char *argv[]);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void Painted();
    void StartIdle();
    void StartMoving();
    void EndMovingSpell();
    void Finish();

    QWidget &FWindow;
    std::function<void()> FLaunch;
    QWidget *FMover;
    bool FFullRun = false;
    int FIdleMs = 0;
    int FMovingMs = 0;
    int FTicks = 0;
    bool FPaintSeen = false;
    bool FRecording = false;
    bool FMovingSpellOver = false;
    bool FFinished = false;
    std::int64_t FSpellCpu = 0;
    std::int64_t FSpellWall = 0;
    std::vector<std::int64_t> FMoves;
};
