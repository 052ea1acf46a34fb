#include "ui/main_window.h"

#include <QImage>
#include <QTest>

#include <gtest/gtest.h>

// Built with the other copy of the window's font than the program (tests/CMakeLists.txt), the
// window is drawn as the program's own build drew it just before (palla_screenshot, to
// PALLA_WINDOW_DRAWING).
namespace {

TEST(EitherCopyOfItsFont, DrawsTheWindowPixelForPixelAlike)
{
    const QImage expected
        = QImage(QStringLiteral(PALLA_WINDOW_DRAWING)).convertToFormat(QImage::Format_RGB32);
    ASSERT_FALSE(expected.isNull()) << "no drawing in " PALLA_WINDOW_DRAWING;
    TForm1 window;
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    const QImage drawn = window.grab().toImage().convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(drawn.size(), expected.size());
    int differing = 0;
    QPoint first;
    for (int y = 0; y < drawn.height(); ++y)
        for (int x = 0; x < drawn.width(); ++x)
            if (drawn.pixel(x, y) != expected.pixel(x, y) && differing++ == 0)
                first = QPoint(x, y);
    EXPECT_EQ(differing, 0) << "pixels differ, the first at " << first.x() << "," << first.y();
}

} // namespace
