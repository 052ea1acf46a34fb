#include "tests/support/message_box_catcher.h"
#include "tests/support/raised_error.h"

#include "platform/button.h"
#include "platform/error_handler.h"
#include "platform/exceptions.h"

#include <QCoreApplication>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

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

} // namespace
