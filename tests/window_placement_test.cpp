#include "ui/main_window.h"
#include "ui/window_placement.h"

#include <QGuiApplication>
#include <QScreen>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// Built for screens of several sizes; the headless screen gives each window a frame.
TEST(MainWindow, OpensWithItsWholeFrameOnTheScreenAtTheLaidOutPlaceOrTheNearest)
{
    TForm1 window;
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    const QRect frame = window.frameGeometry();
    ASSERT_NE(frame, window.geometry()) << "no frame to place";
    const QRect available = window.screen()->availableGeometry();
    // A screen too small for the whole frame shows its top-left corner, title bar and all.
    if (frame.width() <= available.width() && frame.height() <= available.height())
        EXPECT_TRUE(available.contains(frame));
    else
        EXPECT_EQ(frame.topLeft(), available.topLeft());
    const QRect laidOut(TForm1::LaidOutPosition, frame.size());
    if (available.contains(laidOut))
        EXPECT_EQ(frame.topLeft(), TForm1::LaidOutPosition);
    else
        EXPECT_EQ(frame.topLeft(),
                  NearestFittingPosition(TForm1::LaidOutPosition, frame.size(), available));
}

} // namespace
