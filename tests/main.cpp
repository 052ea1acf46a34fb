#include "tests/support/headless.h"

#include <QApplication>

#include <gtest/gtest.h>

int main(int argc, char *argv[])
{
    UseHeadlessScreen();
    ::testing::InitGoogleTest(&argc, argv);
    QApplication application(argc, argv);
    return RUN_ALL_TESTS();
}
