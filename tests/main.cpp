#include <QApplication>

#include <gtest/gtest.h>

int main(int argc, char *argv[])
{
    // Every test runs without a display, at one device pixel per pixel; a test may give
    // the headless screen a size of its own.
    if (!qEnvironmentVariable("QT_QPA_PLATFORM").startsWith(QLatin1String("offscreen")))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_SCALE_FACTOR", "1");
    ::testing::InitGoogleTest(&argc, argv);
    QApplication application(argc, argv);
    return RUN_ALL_TESTS();
}
