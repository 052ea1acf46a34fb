#include "tests/support/message_box_catcher.h"

#include "ui/main_window.h"

#include <QGuiApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTest>

#include <gtest/gtest.h>

// Run on an offscreen screen of 2560 x 1440, which holds the window at its laid-out place.
namespace {

TEST(OnALargeScreen, TheWindowOpensAtItsLaidOutPosition)
{
    ASSERT_EQ(QGuiApplication::primaryScreen()->geometry(), QRect(0, 0, 2560, 1440));
    TForm1 window;
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    EXPECT_EQ(window.pos(), QPoint(1282, 158));
    EXPECT_EQ(window.frameGeometry().topLeft(), QPoint(1282, 158));
    EXPECT_EQ(window.size(), QSize(688, 540));
}

// This program's file is palla.large_screen.tests.
TEST(OnALargeScreen, AnErrorBoxIsTitledWithTheProgramsFileNameUpToItsFirstFullStop)
{
    TForm1 window;
    window.show();
    auto *speed = window.findChild<QLineEdit *>(QStringLiteral("Edit1"));
    ASSERT_NE(speed, nullptr);
    speed->setText(QStringLiteral("abc"));
    MessageBoxCatcher boxes;
    QTest::mouseClick(window.findChild<QPushButton *>(QStringLiteral("Button10")), Qt::LeftButton);
    ASSERT_EQ(boxes.seen().size(), 1u);
    EXPECT_EQ(boxes.seen().front().title, QStringLiteral("palla"));
}

} // namespace
