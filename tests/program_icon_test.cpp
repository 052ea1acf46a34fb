#include "tests/support/message_box_catcher.h"

#include "ui/main_window.h"
#include "ui/program_icon.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QWindow>

#include <gtest/gtest.h>

namespace {

// The sizes the windows' icon is drawn at (the build's list); the installed icon has
// larger ones too.
const QList<int> DrawnSizes{PALLA_WINDOW_ICON_SIZES};

// Alike when they show the same pixels at every size the program's icon is drawn at.
::testing::AssertionResult SameIcon(const QIcon &shown, const QIcon &expected)
{
    if (shown.isNull())
        return ::testing::AssertionFailure() << "no icon";
    for (int size : DrawnSizes) {
        const QImage a = shown.pixmap(size).toImage().convertToFormat(QImage::Format_ARGB32);
        const QImage b = expected.pixmap(size).toImage().convertToFormat(QImage::Format_ARGB32);
        if (a != b)
            return ::testing::AssertionFailure() << "differs at " << size << " pixels";
    }
    return ::testing::AssertionSuccess();
}

class TheProgramIcon : public ::testing::TestWithParam<int>
{};

TEST_P(TheProgramIcon, ShowsTheYellowFaceWithDarkEyesOnNothingAtThisSize)
{
    const int size = GetParam();
    const QIcon icon = ProgramIcon();
    EXPECT_TRUE(icon.availableSizes().contains(QSize(size, size)));
    const QImage face = icon.pixmap(size).toImage();
    ASSERT_EQ(face.size(), QSize(size, size));
    EXPECT_EQ(face.pixelColor(size / 2, size / 2), QColor(Qt::yellow));
    EXPECT_EQ(face.pixelColor(0, 0).alpha(), 0);
    EXPECT_EQ(face.pixelColor(size - 1, size - 1).alpha(), 0);
    // The left eye, a third of the way across and down.
    const QColor eye = face.pixelColor(size * 94 / 256, size * 88 / 256);
    EXPECT_LT(qGray(eye.rgb()), 64) << eye.name().toStdString();
    EXPECT_EQ(eye.alpha(), 255);
}

INSTANTIATE_TEST_SUITE_P(Sizes, TheProgramIcon, ::testing::ValuesIn(DrawnSizes));

// The program as it starts: presented to the desktop, then its window shown.
class PresentedProgram : public ::testing::Test
{
protected:
    PresentedProgram()
    {
        PresentToDesktop();
        window.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
    }
    void TearDown() override
    {
        QGuiApplication::setWindowIcon({});
        QGuiApplication::setDesktopFileName({});
    }

    TForm1 window;
};

TEST_F(PresentedProgram, CarriesTheProgramIconOnItsWindowAndOnItsErrorBoxes)
{
    EXPECT_TRUE(SameIcon(window.windowIcon(), ProgramIcon()));
    ASSERT_NE(window.windowHandle(), nullptr);
    EXPECT_TRUE(SameIcon(window.windowHandle()->icon(), ProgramIcon()));

    MessageBoxCatcher boxes;
    window.findChild<QLineEdit *>(QStringLiteral("Edit1"))->setText(QStringLiteral("abc"));
    QTest::mouseClick(window.findChild<QPushButton *>(QStringLiteral("Button10")), Qt::LeftButton);
    ASSERT_EQ(boxes.seen().size(), 1u);
    EXPECT_TRUE(SameIcon(boxes.seen().front().windowIcon, ProgramIcon()));
}

} // namespace
