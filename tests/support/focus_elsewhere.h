#pragma once

#include <QWindow>

// While alive, a window that is none of the program's widgets has the focus, as another
// program's would: no window of the program is active. The headless screen activates every
// window it shows, so a test makes a window inactive with this.
class FocusElsewhere
{
public:
    FocusElsewhere();

    // Whether the focus came here, away from the program's windows.
    bool taken() const { return FTaken; }

private:
    QWindow FWindow;
    bool FTaken; // made after the window
};
