#include "ui/main_window.h"
#include "ui/window_placement.h"

#include <QGuiApplication>
#include <QScreen>
#include <QTest>
#include <QWindow>

#include <gtest/gtest.h>

namespace {

// Built for screens of several sizes; the headless screen gives each window a frame.
TEST(MainWindow, OpensWithItsWholeFrameOnTheScreenAtTheLaidOutPlaceOrTheNearest)
{
    TForm1 window;
    // The program's event loop starts before the window has a frame: what the window handled
    // while it was being made must not have used up its placement by the frame.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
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

struct Wanted
{
    const char *name;
    QPoint wanted; // relative to the second screen's top-left corner
    QSize size;
};

void PrintTo(const Wanted &w, std::ostream *out)
{
    *out << w.name;
}

class OnTheSecondScreen : public ::testing::TestWithParam<Wanted>
{};

// A place on the second of two screens puts the window there, whole frame and all, as near
// the place as fits: placed by its frame once the frame is known.
TEST_P(OnTheSecondScreen, AWindowOpensWithItsWholeFrameAtTheNearestFittingPlace)
{
    const auto screens = QGuiApplication::screens();
    if (screens.size() < 2)
        GTEST_SKIP() << "run by the small-screen program, which has a second screen";
    const QRect available = screens[1]->availableGeometry();
    const QPoint wanted = available.topLeft() + GetParam().wanted;
    QWidget window;
    window.resize(GetParam().size);
    PlaceOnScreen(window, wanted);
    // Placed before it shows, so that it appears there and does not jump once it has a frame.
    EXPECT_EQ(window.pos(), NearestFittingPosition(wanted, window.size(), available));
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    const QRect frame = window.frameGeometry();
    ASSERT_NE(frame, window.geometry()) << "no frame to place";
    EXPECT_EQ(window.screen(), screens[1]);
    EXPECT_TRUE(available.contains(frame))
        << frame.x() << "," << frame.y() << " " << frame.width() << "x" << frame.height();
    EXPECT_EQ(frame.topLeft(), NearestFittingPosition(wanted, frame.size(), available));
}

// Once placed, the window is the user's: moving it elsewhere, even partly off the screen,
// leaves it there.
TEST(PlacedWindow, StaysWhereItIsMovedAfterItOpens)
{
    QWidget window;
    window.resize(100, 80);
    const QRect available = window.screen()->availableGeometry();
    PlaceOnScreen(window, available.topLeft() + QPoint(20, 30));
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    ASSERT_NE(window.frameGeometry(), window.geometry()) << "no frame to place";
    const QPoint moved = available.bottomRight() - QPoint(40, 30);
    window.move(moved);
    QCoreApplication::processEvents();
    EXPECT_EQ(window.pos(), moved);
}

// A window that shows without a frame is where it was placed; should a frame come later, the
// window, by then the user's, stays where the user took it.
TEST(PlacedWindow, ShownWithoutAFrameIsTheUsersFromThenOn)
{
    QWidget window;
    window.setWindowFlag(Qt::FramelessWindowHint);
    window.resize(100, 80);
    const QRect available = window.screen()->availableGeometry();
    const QPoint wanted = available.topLeft() + QPoint(20, 30);
    PlaceOnScreen(window, wanted);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    ASSERT_EQ(window.frameGeometry(), window.geometry()) << "a frame after all";
    EXPECT_EQ(window.pos(), wanted);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    const QPoint moved = wanted + QPoint(40, 30);
    window.move(moved);
    window.setWindowFlag(Qt::FramelessWindowHint, false);
    window.windowHandle()->destroy(); // made anew, with a frame
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    ASSERT_NE(window.frameGeometry(), window.geometry()) << "no frame came";
    EXPECT_EQ(window.pos(), moved);
}

INSTANTIATE_TEST_SUITE_P(Places, OnTheSecondScreen,
                         ::testing::Values(Wanted{"Inside", {20, 30}, {100, 80}},
                                           Wanted{"PastTheRightEdge", {300, 30}, {100, 80}},
                                           Wanted{"PastTheBottomEdge", {20, 230}, {100, 80}},
                                           Wanted{"InTheCorner", {319, 239}, {200, 150}}),
                         [](const auto &info) { return std::string(info.param.name); });

} // namespace
