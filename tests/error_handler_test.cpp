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
    bool after = false;
    OnClick(&button, GetParam().raise);
    button.click();
    after = true;
    ASSERT_EQ(boxes.seen().size(), 1u);
    const MessageBoxCatcher::Seen &box = boxes.seen().front();
    EXPECT_EQ(box.text, GetParam().shown);
    EXPECT_EQ(box.title, QStringLiteral("platform_tests"));
    EXPECT_EQ(box.icon, QMessageBox::Critical);
    EXPECT_EQ(box.buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
    EXPECT_EQ(box.format, Qt::PlainText);
    EXPECT_TRUE(after);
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
