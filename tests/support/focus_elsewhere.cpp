#include "tests/support/focus_elsewhere.h"

#include <QApplication>
#include <QTest>

namespace {

// Shows the window and gives it the focus; whether it took it from the program's windows.
bool TakeTheFocus(QWindow &window)
{
    window.resize(100, 100);
    window.show();
    window.requestActivate();
    return QTest::qWaitFor([&] { return QGuiApplication::focusWindow() == &window; })
           && QApplication::activeWindow() == nullptr;
}

} // namespace

FocusElsewhere::FocusElsewhere()
    : FTaken(TakeTheFocus(FWindow))
{}
