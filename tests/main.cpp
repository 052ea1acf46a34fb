#include <QApplication>

#include <gtest/gtest.h>

int main(int argc, char *argv[])
{
    // Every test runs without a display, at one device pixel per pixel.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_SCALE_FACTOR", "1");
    ::testing::InitGoogleTest(&argc, argv);
    QApplication application(argc, argv);
    return RUN_ALL_TESTS();
}
