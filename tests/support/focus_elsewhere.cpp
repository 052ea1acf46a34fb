#include "tests/support/focus_elsewhere.h"

#include <QApplication>
#include <QTest>

FocusElsewhere::FocusElsewhere()
{
    FWindow.resize(100, 100);
    FWindow.show();
    FWindow.requestActivate();
    FTaken = QTest::qWaitFor([this] { return QGuiApplication::focusWindow() == &FWindow; })
             && QApplication::activeWindow() == nullptr;
}
