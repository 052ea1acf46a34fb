#include "platform/button.h"
#include "platform/error_box.h"
#include "platform/error_handler.h"
#include "platform/exceptions.h"

#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

namespace {

// Runs `look` on the first message box that comes up, then presses Return on whatever
// window has the keyboard focus. A box still up a second later is closed, and counted.
class WhileTheBoxIsUp
{
public:
    explicit WhileTheBoxIsUp(std::function<void(QMessageBox &)> look)
        : FLook(std::move(look))
    {
        QObject::connect(&FPoll, &QTimer::timeout, [this] { Poll(); });
        FPoll.start(5);
    }

    int seen = 0;
    int leftOpen = 0;

private:
    void Poll()
    {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box)
            return;
        if (box->property("looked").toBool()) {
            ++leftOpen;
            box->reject();
            return;
        }
        ++seen;
        box->setProperty("looked", true);
        // As a window manager does with a new window; the offscreen screen does not.
        box->windowHandle()->requestActivate();
        EXPECT_TRUE(QTest::qWaitFor([box] { return QApplication::activeWindow() == box; }));
        FLook(*box);
        QTest::keyClick(QGuiApplication::focusWindow(), Qt::Key_Return);
        FPoll.start(1000);
    }

    std::function<void(QMessageBox &)> FLook;
    QTimer FPoll;
};

struct Text
{
    const char *name;
    QString typed;
};

void PrintTo(const Text &t, std::ostream *out)
{
    *out << t.name;
}

QString Repeated(const QString &piece, int length)
{
    return piece.repeated(length / int(piece.size()) + 1).left(length);
}

// The longest text an edit box holds.
constexpr int Longest = 32767;

// The label Qt's message box shows its text in.
QLabel *LabelOf(const QMessageBox &box)
{
    return box.findChild<QLabel *>(QStringLiteral("qt_msgbox_label"));
}

// The size of an error box whose text scrolls, where the screen has room for it.
constexpr QSize ComfortableSize{600, 450};

// A window to open the box over, with a button that must not hear the keys the box gets.
class AnErrorBox : public ::testing::TestWithParam<Text>
{
protected:
    AnErrorBox()
    {
        OnClick(&behind, [this] { ++clicksBehind; });
        behind.resize(200, 100);
        behind.show();
        behind.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&behind));
        behind.setFocus();
    }

    TButton behind;
    int clicksBehind = 0;
};

TEST_P(AnErrorBox, FitsTheScreenWithItsButtonFocusedAndTheWholeMessageReadable)
{
    const QString message
        = QStringLiteral("'%1' is not a valid integer value.").arg(GetParam().typed);
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    WhileTheBoxIsUp box([&](QMessageBox &shown) {
        EXPECT_EQ(shown.text(), message);
        EXPECT_EQ(shown.textFormat(), Qt::PlainText);
        EXPECT_EQ(shown.icon(), QMessageBox::Critical);
        EXPECT_EQ(shown.standardButtons(), QMessageBox::StandardButtons(QMessageBox::Ok));
        EXPECT_EQ(shown.windowTitle(), QStringLiteral(PALLA_ERROR_BOX_TITLE));
        EXPECT_TRUE(screen.contains(shown.frameGeometry()))
            << shown.frameGeometry().width() << "x" << shown.frameGeometry().height();

        QAbstractButton *ok = shown.button(QMessageBox::Ok);
        ASSERT_NE(ok, nullptr);
        EXPECT_TRUE(ok->isVisible());
        EXPECT_TRUE(shown.rect().contains(QRect(ok->mapTo(&shown, QPoint()), ok->size())));
        EXPECT_TRUE(ok->hasFocus());
        EXPECT_TRUE(qobject_cast<QPushButton *>(ok)->isDefault());

        // The keys are the box's: the window behind does not hear them.
        QTest::keyClick(behind.windowHandle(), Qt::Key_Space);
        EXPECT_EQ(QGuiApplication::focusWindow(), shown.windowHandle());

        // The whole message can be read: in a label that shows all of it, or in a view
        // that wraps it anywhere and scrolls.
        const auto views = shown.findChildren<QPlainTextEdit *>();
        ASSERT_LE(views.size(), 1);
        const auto *view = views.isEmpty() ? nullptr : views.front();
        if (view && view->isVisible()) {
            // As large as it needs, up to a comfortable size; filled to it if it scrolls.
            EXPECT_EQ(shown.width(), ComfortableSize.width());
            EXPECT_LE(shown.height(), ComfortableSize.height());
            if (view->verticalScrollBar()->maximum() > 0) {
                EXPECT_EQ(shown.height(), ComfortableSize.height());
            }
            EXPECT_EQ(view->toPlainText(), message);
            EXPECT_EQ(view->wordWrapMode(), QTextOption::WrapAtWordBoundaryOrAnywhere);
            // Read-only, and its text selectable from the keyboard too, to be copied.
            EXPECT_TRUE(view->isReadOnly());
            EXPECT_EQ(view->textInteractionFlags(),
                      Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
            // Read as the label it stands for: no frame, no background of its own; and a
            // scroll bar that does not come and go, so the text keeps its width.
            EXPECT_EQ(view->frameShape(), QFrame::NoFrame);
            EXPECT_FALSE(view->viewport()->autoFillBackground());
            EXPECT_EQ(view->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
            EXPECT_GT(view->viewport()->width(), 100);
            EXPECT_GT(view->viewport()->height(), 3 * view->fontMetrics().height());
        } else {
            const auto *label = LabelOf(shown);
            ASSERT_NE(label, nullptr);
            EXPECT_TRUE(label->isVisible());
            const QSize needed = label->wordWrap() ? QSize(label->minimumSizeHint().width(),
                                                           label->heightForWidth(label->width()))
                                                   : label->sizeHint();
            EXPECT_LE(needed.width(), label->width());
            EXPECT_LE(needed.height(), label->height());
        }
    });
    bool after = false;
    Dispatch([&] { throw EConvertError(message.chopped(1)); });
    after = true;
    EXPECT_EQ(box.seen, 1);
    EXPECT_EQ(box.leftOpen, 0) << "Return did not close the box";
    EXPECT_EQ(clicksBehind, 0);
    EXPECT_TRUE(after);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, AnErrorBox,
    ::testing::Values(
        Text{"Short", QStringLiteral("abc")},
        Text{"LongWithSpaces", Repeated(QStringLiteral("ab "), Longest)},
        Text{"LongWithoutSpaces", Repeated(QStringLiteral("ab"), Longest)},
        Text{"AWordWiderThanTheScreen", QStringLiteral("x").repeated(300)},
        Text{"RightToLeftDigits", Repeated(QStringLiteral("\u0661\u0662\u0663 "), Longest)},
        Text{"FullWidthDigits", Repeated(QStringLiteral("\uff11\uff12\uff13"), Longest)},
        Text{"Emoji", Repeated(QStringLiteral("\U0001F600"), Longest)},
        Text{"Markup", Repeated(QStringLiteral("<b>1</b><br>&amp;"), Longest)}));

// A box shown over a window, looked at and closed without waiting for a click.
class ABoxShown : public ::testing::Test
{
protected:
    ABoxShown()
    {
        over.resize(200, 100);
        over.show();
    }

    QWidget over;
};

struct Length
{
    int length;
    bool inTheView;
};

void PrintTo(const Length &l, std::ostream *out)
{
    *out << l.length << " characters";
}

class AMessageOfLength : public ABoxShown, public ::testing::WithParamInterface<Length>
{};

// Even where a longer text would fit as a label: laying it out as one costs more than
// showing it in the view.
TEST_P(AMessageOfLength, IsShownInALabelUpToAThousandCharactersAndInTheViewBeyond)
{
    TErrorBox box(QStringLiteral("palla"), Repeated(QStringLiteral("ab "), GetParam().length),
                  &over);
    box.show();
    const auto *view = box.findChild<QPlainTextEdit *>();
    EXPECT_EQ(view && view->isVisible(), GetParam().inTheView);
    const auto *label = LabelOf(box);
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->isVisible(), !GetParam().inTheView);
}

INSTANTIATE_TEST_SUITE_P(Lengths, AMessageOfLength,
                         ::testing::Values(Length{1000, false}, Length{1001, true}));

struct Fit
{
    const char *name;
    bool overAWindow;
    Qt::Orientation across;
    int pixelsOver; // how far the framed box reaches past the screen's edge
    bool keepsItsLabel;
};

void PrintTo(const Fit &f, std::ostream *out)
{
    *out << f.name;
}

class ABoxNearTheScreensSize : public ABoxShown, public ::testing::WithParamInterface<Fit>
{
protected:
    static int Along(Qt::Orientation across, QSize size)
    {
        return across == Qt::Horizontal ? size.width() : size.height();
    }
};

// The frame the window manager gives the box is taken to be the one its window has; with
// no window to judge by, to be none. A message of any size is stood for by one whose label
// is made as large as the test needs.
TEST_P(ABoxNearTheScreensSize, KeepsItsLabelOnlyWhenItFitsFrameAndAll)
{
    const Fit fit = GetParam();
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    if (fit.across == Qt::Horizontal && screen.width() > 1024)
        GTEST_SKIP() << "Qt lets a box be as wide as the screen only up to 1024 pixels";
    over.move(screen.topLeft() + QPoint(100, 100));
    QCoreApplication::processEvents();
    QWidget *parent = fit.overAWindow ? &over : nullptr;
    const QSize frame = fit.overAWindow ? over.frameGeometry().size() - over.size() : QSize(0, 0);
    const int wanted = Along(fit.across, screen.size() - frame) + fit.pixelsOver;

    // A word wider than Qt's narrowest box, so that the box's width follows its label's.
    const QString message = QStringLiteral("m").repeated(30);
    const auto enlarge = [&](QLabel *label, int length) {
        if (fit.across == Qt::Horizontal)
            label->setMinimumWidth(length);
        else
            label->setMinimumHeight(length);
    };
    // What the icon, the button and the margins take, with a label larger than the icon.
    int around = 0;
    {
        TErrorBox box(QStringLiteral("palla"), message, parent);
        QLabel *label = LabelOf(box);
        ASSERT_NE(label, nullptr);
        enlarge(label, 400);
        box.show();
        QCoreApplication::processEvents();
        around = Along(fit.across, box.size() - label->size());
    }

    TErrorBox box(QStringLiteral("palla"), message, parent);
    QLabel *label = LabelOf(box);
    ASSERT_NE(label, nullptr);
    enlarge(label, wanted - around);
    box.show();
    QCoreApplication::processEvents();
    EXPECT_EQ(label->isVisible(), fit.keepsItsLabel);
    const auto *view = box.findChild<QPlainTextEdit *>();
    EXPECT_EQ(view && view->isVisible(), !fit.keepsItsLabel);
    if (fit.keepsItsLabel) {
        EXPECT_EQ(Along(fit.across, box.size()), wanted);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Fits, ABoxNearTheScreensSize,
    ::testing::Values(Fit{"AsWideAsTheScreen", true, Qt::Horizontal, 0, true},
                      Fit{"APixelWiderThanTheScreen", true, Qt::Horizontal, 1, false},
                      Fit{"AsTallAsTheScreen", true, Qt::Vertical, 0, true},
                      Fit{"APixelTallerThanTheScreen", true, Qt::Vertical, 1, false},
                      Fit{"AsTallAsTheScreenWithNoWindowToJudgeItsFrameBy", false, Qt::Vertical, 0,
                          true},
                      Fit{"APixelTallerThanTheScreenWithNoWindowToJudgeItsFrameBy", false,
                          Qt::Vertical, 1, false}),
    [](const auto &info) { return std::string(info.param.name); });

// Qt places the box before it is shown; a message moved to the view then changes its size.
TEST_F(ABoxShown, MovedToTheViewIsCentredOverItsWindowAgain)
{
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    over.move(screen.center() - QPoint(100, 50));
    QCoreApplication::processEvents();
    TErrorBox box(QStringLiteral("palla"), QStringLiteral("a\n").repeated(200), &over);
    box.show();
    QCoreApplication::processEvents();
    const auto *view = box.findChild<QPlainTextEdit *>();
    ASSERT_TRUE(view && view->isVisible());
    const QPoint offCentre = box.frameGeometry().center() - over.frameGeometry().center();
    EXPECT_LE(offCentre.manhattanLength(), 2) << offCentre.x() << "," << offCentre.y();
}

// A screen smaller than a comfortable box, below the small one.
TEST_F(ABoxShown, OnAScreenSmallerThanTheBoxFitsItFrameAndAll)
{
    const auto screens = QGuiApplication::screens();
    if (screens.size() < 2)
        GTEST_SKIP() << "run by the small-screen program, which has a second, tiny screen";
    const QRect tiny = screens[1]->availableGeometry();
    over.move(tiny.topLeft() + QPoint(10, 10));
    ASSERT_EQ(over.screen(), screens[1]);
    // Long; wide; and narrow but taller than the screen.
    for (const QString &message :
         {Repeated(QStringLiteral("ab "), Longest), Repeated(QStringLiteral("ab "), 400),
          QStringLiteral("a\n").repeated(20)}) {
        TErrorBox box(QStringLiteral("palla"), message, &over);
        box.show();
        QCoreApplication::processEvents();
        EXPECT_TRUE(tiny.contains(box.frameGeometry()))
            << box.frameGeometry().x() << "," << box.frameGeometry().y() << " "
            << box.frameGeometry().width() << "x" << box.frameGeometry().height();
        const auto *view = box.findChild<QPlainTextEdit *>();
        ASSERT_NE(view, nullptr);
        EXPECT_TRUE(view->isVisible()) << message.size();
        EXPECT_EQ(box.frameGeometry().width(), tiny.width());
    }
}

// Laying a long text out is most of the cost of showing it: it is laid out once, when
// the view has its final width.
TEST_F(ABoxShown, GivesALongTextToItsViewOnceWhenShown)
{
    const QString message = Repeated(QStringLiteral("ab "), Longest);
    TErrorBox box(QStringLiteral("palla"), message, &over);
    auto *view = box.findChild<QPlainTextEdit *>();
    ASSERT_NE(view, nullptr);
    int changes = 0;
    QObject::connect(view, &QPlainTextEdit::textChanged, [&] { ++changes; });
    QCoreApplication::processEvents();
    EXPECT_TRUE(view->document()->isEmpty());
    box.show();
    QCoreApplication::processEvents();
    EXPECT_EQ(view->toPlainText(), message);
    EXPECT_EQ(changes, 1);
}

} // namespace
