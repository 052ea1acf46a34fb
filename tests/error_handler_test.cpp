#include "tests/support/focus_elsewhere.h"
#include "tests/support/message_box_catcher.h"
#include "tests/support/raised_error.h"

#include "platform/button.h"
#include "platform/error_box.h"
#include "platform/error_handler.h"
#include "platform/exceptions.h"

#include <QCoreApplication>
#include <QDialog>
#include <QPointer>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <array>
#include <stdexcept>

namespace {

TEST(ErrorHandler, TitlesItsBoxWithTheExecutableNameUpToItsFirstFullStop)
{
    EXPECT_EQ(ApplicationTitle(), QStringLiteral("platform_tests"));
}

class AnErrorInAHandler : public ::testing::TestWithParam<Raised>
{};

TEST_P(AnErrorInAHandler, EndsInAnErrorBoxAndTheProgramCarriesOn)
{
    MessageBoxCatcher boxes;
    QPushButton button;
    OnClick(&button, GetParam().raise);
    EXPECT_NO_THROW(button.click());
    ASSERT_EQ(boxes.seen().size(), 1u);
    const MessageBoxCatcher::Seen &box = boxes.seen().front();
    EXPECT_EQ(box.text, GetParam().shown);
    EXPECT_EQ(box.title, QStringLiteral("platform_tests"));
    EXPECT_TRUE(box.errorIcon);
    EXPECT_EQ(box.buttons, QStringList{QStringLiteral("OK")});
    EXPECT_EQ(box.format, Qt::PlainText);

    // The handler is still there for the next click.
    EXPECT_NO_THROW(button.click());
    EXPECT_EQ(boxes.seen().size(), 2u);
}

INSTANTIATE_TEST_SUITE_P(
    Errors, AnErrorInAHandler,
    ::testing::Values(
        Raised{[] { throw EConvertError(QStringLiteral("'abc' is not a valid integer value")); },
               QStringLiteral("'abc' is not a valid integer value.")},
        Raised{[] { throw EConvertError(QStringLiteral("Already a sentence.")); },
               QStringLiteral("Already a sentence.")},
        Raised{[] { throw std::runtime_error("standard error"); },
               QStringLiteral("standard error.")},
        Raised{[] { throw 42; }, QStringLiteral("Unknown error.")}));

// Over the window the user works in, even a box or another dialog, as an earlier error's box
// still up is: the new box stays above it.
TEST(AnErrorWhileADialogIsActive, OpensItsBoxOverTheDialog)
{
    QWidget window;
    window.show();
    QDialog dialog;
    dialog.show();
    dialog.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
    MessageBoxCatcher boxes;
    ShowException(std::make_exception_ptr(std::runtime_error("standard error")));
    ASSERT_EQ(boxes.seen().size(), 1u);
    EXPECT_EQ(boxes.seen().front().parent, &dialog);
}

// With the focus in another program's window, the box opens over the program's window on the
// screen: not over one that is hidden, nor over a dialog, which comes and goes. Many of
// each, so that a box opened over any window made would rarely find the right one by chance.
TEST(AnErrorWhileNoWindowOfTheProgramIsActive, OpensItsBoxOverTheWindowOnTheScreen)
{
    std::array<QWidget, 32> hidden;
    std::array<QDialog, 32> dialogs;
    for (QDialog &dialog : dialogs)
        dialog.show();
    QWidget window;
    window.show();
    const FocusElsewhere elsewhere;
    ASSERT_TRUE(elsewhere.taken());
    MessageBoxCatcher boxes;
    ShowException(std::make_exception_ptr(std::runtime_error("standard error")));
    ASSERT_EQ(boxes.seen().size(), 1u);
    EXPECT_EQ(boxes.seen().front().parent, &window);
}

// A screen reader asks about a box after it is told the box closed: the box over a window is kept,
// closed, until the next has closed; one over no window goes at once.
TEST(ErrorHandler, KeepsTheBoxOverAWindowUntilTheNextHasClosed)
{
    QWidget window;
    auto *button = new QPushButton(&window);
    OnClick(button,
            [] { throw EConvertError(QStringLiteral("'abc' is not a valid integer value")); });
    window.show();
    const auto activate = [&window] {
        window.activateWindow();
        return QTest::qWaitForWindowActive(&window);
    };
    ASSERT_TRUE(activate());
    MessageBoxCatcher boxes;

    button->click();
    ASSERT_EQ(boxes.seen().size(), 1u);
    QList<TErrorBox *> kept = window.findChildren<TErrorBox *>();
    ASSERT_EQ(kept.size(), 1);
    const QPointer<TErrorBox> first = kept.front();
    EXPECT_FALSE(first->isVisible());

    ASSERT_TRUE(activate());
    button->click();
    ASSERT_EQ(boxes.seen().size(), 2u);
    EXPECT_TRUE(first.isNull()) << "the first box outlived the second";
    kept = window.findChildren<TErrorBox *>();
    ASSERT_EQ(kept.size(), 1);
    EXPECT_FALSE(kept.front()->isVisible());

    // The next box, over no window, goes at once, and the kept one with it.
    window.hide();
    ASSERT_EQ(QApplication::activeWindow(), nullptr);
    const QPointer<TErrorBox> second = kept.front();
    button->click();
    ASSERT_EQ(boxes.seen().size(), 3u);
    EXPECT_TRUE(second.isNull());
    for (const QWidget *top : QApplication::topLevelWidgets())
        EXPECT_EQ(qobject_cast<const TErrorBox *>(top), nullptr) << "a box was kept";
}

} // namespace
