#include "tests/support/soak_commands.h"

#include "sim/ball.h"
#include "ui/main_window.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

// A long run of commands on the real window: the window still works after it. The soak's
// longer run, which holds its memory to account, is memory_soak_test.cpp (make soak).
namespace {

TEST(Soak, AfterThousandsOfCommandsEveryErrorWasShownAndTheBallTicksOnOneTimer)
{
    TForm1 window;
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    SoakCommands soak(window, 1);
    ASSERT_TRUE(soak.Run(2000)) << soak.Problem().toStdString();
    EXPECT_GT(soak.ErrorsExpected(), 100);
    EXPECT_EQ(soak.ErrorsShown(), soak.ErrorsExpected());

    // One speed point lost per tick counts the ticks of the real loop.
    window.findChild<QLineEdit *>(QStringLiteral("Edit1"))->setText(QStringLiteral("1000"));
    window.findChild<QLineEdit *>(QStringLiteral("Edit2"))->setText(QStringLiteral("90"));
    window.findChild<QLineEdit *>(QStringLiteral("Edit3"))->setText(QStringLiteral("20"));
    QTest::mouseClick(window.findChild<QPushButton *>(QStringLiteral("Button10")), Qt::LeftButton);
    QTest::qWait(500);
    const std::int32_t ticks = 999 - window.GetPalla()->GetVettore().GetIntensita();
    EXPECT_GE(ticks, 3);
    EXPECT_LE(ticks, 14); // two timers would tick about 20 times
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

} // namespace
