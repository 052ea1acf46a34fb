#include "platform/button.h"
#include "platform/error_box.h"
#include "platform/error_handler.h"
#include "platform/exceptions.h"

#include <QAccessible>
#include <QApplication>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLayout>
#include <QProxyStyle>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QStyle>
#include <QTest>
#include <QTextBlock>
#include <QTextEdit>
#include <QTextLayout>
#include <QTimer>
#include <QtMath>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <utility>

namespace {

// Runs `look` on the first error box that comes up, then presses `key` on whatever window
// has the keyboard focus. A box still up a second later is closed, and counted.
class WhileTheBoxIsUp
{
public:
    explicit WhileTheBoxIsUp(std::function<void(TErrorBox &)> look, Qt::Key key = Qt::Key_Return)
        : FLook(std::move(look))
        , FKey(key)
    {
        QObject::connect(&FPoll, &QTimer::timeout, [this] { Poll(); });
        FPoll.start(5);
    }

    int seen = 0;
    int leftOpen = 0;

private:
    void Poll()
    {
        auto *box = qobject_cast<TErrorBox *>(QApplication::activeModalWidget());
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
        QTest::keyClick(QGuiApplication::focusWindow(), FKey);
        FPoll.start(1000);
    }

    std::function<void(TErrorBox &)> FLook;
    Qt::Key FKey;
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

// The size of an error box whose text scrolls, where the screen has room for it.
constexpr QSize ComfortableSize{600, 450};

// The label that shows the error icon.
const QLabel *IconOf(const TErrorBox &box)
{
    for (const QLabel *label : box.findChildren<QLabel *>())
        if (!label->pixmap().isNull())
            return label;
    return nullptr;
}

// The whole message can be read: in a label that shows all of it, or in a view that wraps it
// anywhere and scrolls; never in both.
void ExpectTheWholeMessageReadable(const TErrorBox &box)
{
    const QLabel *label = box.Label();
    const QTextEdit *view = box.View();
    ASSERT_NE(label == nullptr, view == nullptr);
    // Sized to its message: not a box to be resized.
    EXPECT_EQ(box.minimumSize(), box.maximumSize());
    if (view) {
        EXPECT_TRUE(view->isVisible());
        // As large as it needs, up to a comfortable size; filled to it if it scrolls.
        const QSize largest = box.screen()->availableGeometry().size().boundedTo(ComfortableSize);
        EXPECT_EQ(box.width(), largest.width());
        EXPECT_LE(box.height(), largest.height());
        if (view->verticalScrollBar()->maximum() > 0) {
            EXPECT_EQ(box.height(), largest.height());
        }
        EXPECT_EQ(view->toPlainText(), box.Text());
        EXPECT_EQ(view->wordWrapMode(), QTextOption::WrapAtWordBoundaryOrAnywhere);
        // Read-only, and its text selectable from the keyboard too, to be copied.
        EXPECT_TRUE(view->isReadOnly());
        EXPECT_EQ(view->textInteractionFlags(),
                  Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
        // Read as the label it stands for: no frame, no background of its own; and a scroll
        // bar that does not come and go, so the text keeps its width.
        EXPECT_EQ(view->frameShape(), QFrame::NoFrame);
        EXPECT_FALSE(view->viewport()->autoFillBackground());
        EXPECT_EQ(view->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
        EXPECT_GT(view->viewport()->width(), 100);
        EXPECT_GE(view->viewport()->height(), 3 * view->fontMetrics().lineSpacing());
        // The label it stands for is gone, not only hidden.
        for (const QLabel *other : box.findChildren<QLabel *>())
            EXPECT_FALSE(other->text() == box.Text()) << "a label still holds the message";
    } else {
        EXPECT_TRUE(label->isVisible());
        EXPECT_EQ(label->text(), box.Text());
        EXPECT_EQ(label->textFormat(), Qt::PlainText);
        EXPECT_TRUE(label->wordWrap());
        // Every line and every word within the label's bounds.
        EXPECT_GE(label->height(), label->heightForWidth(label->width()));
        for (const QString &line : box.Text().split(u'\n')) {
            for (const QString &word : line.split(u' '))
                EXPECT_LE(label->fontMetrics().horizontalAdvance(word), label->width());
        }
        EXPECT_TRUE(box.rect().contains(label->geometry()));
        // No wider than the icon and the longest line need side by side, or OK if it is
        // wider, with the layout's margins and spacing around them.
        qreal longest = 0;
        for (const QString &line : box.Text().split(u'\n'))
            longest = std::max(longest, QFontMetricsF(label->font()).horizontalAdvance(line));
        const QLabel *icon = IconOf(box);
        ASSERT_NE(icon, nullptr);
        const QLayout *layout = box.layout();
        const QLayout *row = layout->itemAt(0)->layout();
        ASSERT_NE(row, nullptr);
        const auto *buttons = box.findChild<QDialogButtonBox *>();
        ASSERT_NE(buttons, nullptr);
        const int content = std::max(icon->pixmap().deviceIndependentSize().toSize().width()
                                         + row->spacing() + qCeil(longest),
                                     buttons->sizeHint().width());
        const QMargins margins = layout->contentsMargins();
        EXPECT_LE(box.width(), margins.left() + content + margins.right());
    }
}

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
    WhileTheBoxIsUp box([&](TErrorBox &shown) {
        EXPECT_EQ(shown.Text(), message);
        EXPECT_EQ(shown.windowTitle(), QStringLiteral(PALLA_ERROR_BOX_TITLE));
        EXPECT_TRUE(screen.contains(shown.frameGeometry()))
            << shown.frameGeometry().width() << "x" << shown.frameGeometry().height();

        // One button, OK, on the box, with the focus, pressed by Return.
        const auto buttons = shown.findChildren<QAbstractButton *>();
        ASSERT_EQ(buttons.size(), 1);
        QPushButton *ok = shown.OkButton();
        ASSERT_EQ(buttons.front(), ok);
        EXPECT_EQ(ok->text(), QStringLiteral("OK"));
        EXPECT_TRUE(ok->isVisible());
        EXPECT_TRUE(shown.rect().contains(QRect(ok->mapTo(&shown, QPoint()), ok->size())));
        EXPECT_TRUE(ok->hasFocus());
        EXPECT_TRUE(ok->isDefault());

        // The keys are the box's: the window behind does not hear them.
        QTest::keyClick(behind.windowHandle(), Qt::Key_Space);
        EXPECT_EQ(QGuiApplication::focusWindow(), shown.windowHandle());

        ExpectTheWholeMessageReadable(shown);
    });
    Dispatch([&] { throw EConvertError(message.chopped(1)); });
    EXPECT_EQ(box.seen, 1);
    EXPECT_EQ(box.leftOpen, 0) << "Return did not close the box";
    EXPECT_EQ(clicksBehind, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, AnErrorBox,
    ::testing::Values(
        Text{"Short", QStringLiteral("abc")},
        Text{"LongWithSpaces", Repeated(QStringLiteral("ab "), Longest)},
        Text{"LongWithoutSpaces", Repeated(QStringLiteral("ab"), Longest)},
        Text{"AWordWiderThanTheScreen", QStringLiteral("x").repeated(300)},
        Text{"ManyLines", QStringLiteral("a\n").repeated(60)},
        Text{"RightToLeftDigits", Repeated(QStringLiteral("\u0661\u0662\u0663 "), Longest)},
        Text{"FullWidthDigits", Repeated(QStringLiteral("\uff11\uff12\uff13"), Longest)},
        Text{"Emoji", Repeated(QStringLiteral("\U0001F600"), Longest)},
        Text{"Markup", Repeated(QStringLiteral("<b>1</b><br>&amp;"), Longest)},
        Text{"ShortMarkup", QStringLiteral("<b>1</b>")}));

class ClosedWith : public ::testing::TestWithParam<Qt::Key>
{};

TEST_P(ClosedWith, TheKeyTheBoxIsGone)
{
    QWidget over;
    over.show();
    WhileTheBoxIsUp box([](TErrorBox &) {}, GetParam());
    Dispatch([] { throw EConvertError(QStringLiteral("'abc' is not a valid integer value")); });
    EXPECT_EQ(box.seen, 1);
    EXPECT_EQ(box.leftOpen, 0);
}

INSTANTIATE_TEST_SUITE_P(Keys, ClosedWith,
                         ::testing::Values(Qt::Key_Return, Qt::Key_Enter, Qt::Key_Space,
                                           Qt::Key_Escape));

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
    EXPECT_EQ(box.View() != nullptr, GetParam().inTheView);
    ExpectTheWholeMessageReadable(box);
}

INSTANTIATE_TEST_SUITE_P(Lengths, AMessageOfLength,
                         ::testing::Values(Length{1000, false}, Length{1001, true}));

struct Growing
{
    const char *name;
    QString (*message)(int size);
    int largest;            // a size far too large for a label
    int inALabel;           // a size a label holds on any screen
    Qt::Orientation across; // the way the message grows
    int step(const QFontMetrics &metrics) const
    {
        return across == Qt::Vertical ? metrics.lineSpacing() : metrics.horizontalAdvance(u'm');
    }
};

void PrintTo(const Growing &g, std::ostream *out)
{
    *out << g.name;
}

class AGrowingMessage : public ABoxShown, public ::testing::WithParamInterface<Growing>
{};

// Around the largest message a label can hold on this screen, as it grows longer or wider:
// the message is whole and the box on the screen, in the label or, past it, in the view.
TEST_P(AGrowingMessage, FitsTheScreenWithTheWholeMessageOnEitherSideOfTheLargestLabel)
{
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    over.move(screen.topLeft() + QPoint(20, 20));
    QCoreApplication::processEvents();
    const Growing &growing = GetParam();
    int lastInALabel = 0;
    int lastLabelBox = 0; // its height or width, the way the message grows
    int step = 0;
    for (int size = 1; size < growing.largest; ++size) {
        TErrorBox box(QStringLiteral("palla"), growing.message(size), &over);
        box.show();
        QCoreApplication::processEvents();
        EXPECT_TRUE(screen.contains(box.frameGeometry())) << size;
        ExpectTheWholeMessageReadable(box);
        if (box.Label()) {
            lastInALabel = size;
            lastLabelBox = growing.across == Qt::Vertical ? box.height() : box.width();
            step = growing.step(box.Label()->fontMetrics());
        }
    }
    EXPECT_GT(lastInALabel, growing.inALabel);
    EXPECT_LT(lastInALabel, growing.largest - 1);
    // The label holds the message as long as the box fits a comfortable size: one step more
    // would not have fitted.
    const QSize largest = screen.size().boundedTo(ComfortableSize);
    const int most = growing.across == Qt::Vertical ? largest.height() : largest.width();
    EXPECT_LE(lastLabelBox, most);
    EXPECT_GT(lastLabelBox + step, most);
}

INSTANTIATE_TEST_SUITE_P(
    Messages, AGrowingMessage,
    ::testing::Values(
        Growing{"Lines", [](int size) { return QStringLiteral("a\n").repeated(size).chopped(1); },
                60, 10, Qt::Vertical},
        Growing{"Word", [](int size) { return QStringLiteral("m").repeated(size); }, 150, 20,
                Qt::Horizontal}),
    [](const auto &info) { return std::string(info.param.name); });

// Gives the application a style for one test, and its own back when the test ends, even at a
// failed assertion.
class StyleForATest
{
public:
    explicit StyleForATest(QStyle *style)
        : FPrevious(QApplication::style()->name())
    {
        QApplication::setStyle(style);
    }
    ~StyleForATest() { QApplication::setStyle(FPrevious); }
    StyleForATest(const StyleForATest &) = delete;
    StyleForATest &operator=(const StyleForATest &) = delete;
    StyleForATest(StyleForATest &&) = delete;
    StyleForATest &operator=(StyleForATest &&) = delete;

private:
    QString FPrevious;
};

// A style whose layouts leave a margin of any width left of and above a window's content.
class StyleWithAMargin : public QProxyStyle
{
public:
    int margin = 0;

    int pixelMetric(PixelMetric metric, const QStyleOption *option,
                    const QWidget *widget) const override
    {
        if (metric == PM_LayoutLeftMargin || metric == PM_LayoutTopMargin)
            return margin;
        return QProxyStyle::pixelMetric(metric, option, widget);
    }
};

// As the margin grows a pixel at a time, the message stays in the label for as long as its
// box fits the largest size, up to the last pixel.
TEST_P(AGrowingMessage, StaysInTheLabelWhileItsBoxFitsToThePixel)
{
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    over.move(screen.topLeft() + QPoint(20, 20));
    QCoreApplication::processEvents();
    const Growing &growing = GetParam();
    const QString message = growing.message(growing.inALabel);
    const QSize largest = screen.size().boundedTo(ComfortableSize);
    const int most = growing.across == Qt::Vertical ? largest.height() : largest.width();
    auto *withAMargin = new StyleWithAMargin;
    const StyleForATest styled(withAMargin);
    const auto extent = [&](int margin) {
        withAMargin->margin = margin;
        TErrorBox box(QStringLiteral("palla"), message, &over);
        box.show();
        QCoreApplication::processEvents();
        if (!box.Label())
            return -1;
        return growing.across == Qt::Vertical ? box.height() : box.width();
    };
    const int unmargined = extent(0);
    ASSERT_GT(unmargined, 0);
    int margin = most - unmargined - 2;
    int lastInALabel = -1;
    for (int inALabel = extent(margin); inALabel > 0 && margin < most; inALabel = extent(margin)) {
        lastInALabel = inALabel;
        ++margin;
    }
    EXPECT_EQ(lastInALabel, most);
}

// Sized before it is placed: centred over its window, whether the message scrolls or not.
TEST_F(ABoxShown, IsCentredOverItsWindow)
{
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    over.move(screen.center() - QPoint(100, 50));
    QCoreApplication::processEvents();
    for (const QString &message : {QStringLiteral("a"), QStringLiteral("a\n").repeated(200)}) {
        TErrorBox box(QStringLiteral("palla"), message, &over);
        box.show();
        QCoreApplication::processEvents();
        const QPoint offCentre = box.frameGeometry().center() - over.frameGeometry().center();
        EXPECT_LE(offCentre.manhattanLength(), 2) << offCentre.x() << "," << offCentre.y();
    }
}

// As message boxes are laid out: the icon left of the message, OK below both, at the right.
TEST_F(ABoxShown, ShowsItsIconLeftOfTheMessageAndOkBelowAtTheRight)
{
    for (const QString &message : {QStringLiteral("a"), QStringLiteral("a\n").repeated(200)}) {
        TErrorBox box(QStringLiteral("palla"), message, &over);
        box.show();
        QCoreApplication::processEvents();
        QWidget *text = box.Label() ? static_cast<QWidget *>(box.Label()) : box.View();
        const QLabel *icon = IconOf(box);
        ASSERT_NE(icon, nullptr);
        const QRect ok(box.OkButton()->mapTo(&box, QPoint()), box.OkButton()->size());
        EXPECT_LT(icon->geometry().right(), text->geometry().left());
        EXPECT_LE(icon->geometry().top(), text->geometry().top());
        EXPECT_GT(ok.top(), std::max(icon->geometry().bottom(), text->geometry().bottom()));
        EXPECT_GE(ok.right(), text->geometry().right() - 1);
        EXPECT_TRUE(box.rect().contains(ok));
    }
}

// Tabbed into the scrolling message, Return still presses OK.
TEST_F(ABoxShown, ClosesWithReturnFromTheScrollingMessage)
{
    TErrorBox box(QStringLiteral("palla"), QStringLiteral("a\n").repeated(200), &over);
    int accepted = 0;
    QObject::connect(&box, &QDialog::accepted, [&] { ++accepted; });
    box.show();
    box.windowHandle()->requestActivate();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&box));
    ASSERT_NE(box.View(), nullptr);
    box.View()->setFocus();
    ASSERT_TRUE(box.View()->hasFocus());
    QTest::keyClick(box.View(), Qt::Key_Return);
    EXPECT_EQ(accepted, 1);
}

// A style that says what a message box's text lets the user do with it.
class StyleWhoseMessagesAllow : public QProxyStyle
{
public:
    explicit StyleWhoseMessagesAllow(Qt::TextInteractionFlags flags)
        : FFlags(flags)
    {}

    int styleHint(StyleHint hint, const QStyleOption *option, const QWidget *widget,
                  QStyleHintReturn *returned) const override
    {
        if (hint == SH_MessageBox_TextInteractionFlags)
            return int(FFlags);
        return QProxyStyle::styleHint(hint, option, widget, returned);
    }

private:
    Qt::TextInteractionFlags FFlags;
};

// A style may let the keyboard reach into a message box's text; OK keeps the focus all the
// same.
TEST_F(ABoxShown, StartsWithTheFocusOnOkUnderAStyleWhoseMessageTakesTheKeyboard)
{
    const StyleForATest styled(new StyleWhoseMessagesAllow(Qt::TextBrowserInteraction));
    TErrorBox box(QStringLiteral("palla"), QStringLiteral("'abc' is not a valid integer value."),
                  &over);
    box.show();
    box.windowHandle()->requestActivate();
    EXPECT_TRUE(QTest::qWaitForWindowActive(&box));
    ASSERT_NE(box.Label(), nullptr);
    EXPECT_EQ(box.Label()->focusPolicy(), Qt::StrongFocus);
    EXPECT_TRUE(box.OkButton()->hasFocus());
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
    // Long; short enough for a label but not for this screen; and narrow but taller than it.
    for (const QString &message :
         {Repeated(QStringLiteral("ab "), Longest), Repeated(QStringLiteral("ab "), 900),
          QStringLiteral("a\n").repeated(20)}) {
        TErrorBox box(QStringLiteral("palla"), message, &over);
        box.show();
        QCoreApplication::processEvents();
        EXPECT_TRUE(tiny.contains(box.frameGeometry()))
            << box.frameGeometry().x() << "," << box.frameGeometry().y() << " "
            << box.frameGeometry().width() << "x" << box.frameGeometry().height();
        ASSERT_NE(box.View(), nullptr) << message.size();
        EXPECT_TRUE(box.View()->isVisible());
        EXPECT_EQ(box.frameGeometry().width(), tiny.width());
    }
}

// A message that scrolls only because a word is too wide for a line gets a box as tall as
// its wrapped lines, less than three lines to spare and nothing to scroll.
TEST_F(ABoxShown, WithAWordTooWideForALineIsAsTallAsTheWrappedText)
{
    const QString word = QStringLiteral("m").repeated(150);
    for (const QString &message : {word, QStringLiteral("a\n%1\nb").arg(word)}) {
        TErrorBox box(QStringLiteral("palla"), message, &over);
        box.show();
        QCoreApplication::processEvents();
        const QTextEdit *view = box.View();
        ASSERT_NE(view, nullptr);
        EXPECT_EQ(view->verticalScrollBar()->maximum(), 0);
        int lines = 0;
        for (QTextBlock block = view->document()->begin(); block.isValid(); block = block.next())
            lines += block.layout()->lineCount();
        const int line = view->fontMetrics().lineSpacing();
        const int spare = view->viewport()->height() - lines * line;
        EXPECT_GE(spare, 0) << lines << " lines";
        EXPECT_LT(spare, 3 * line) << lines << " lines";
    }
}

// Such a box holds its text to the pixel: one pixel shorter, it would scroll. A text of
// fewer than three lines gets three all the same, as a view that scrolls needs them.
TEST_F(ABoxShown, WithAWordTooWideForALineHoldsItsTextToThePixel)
{
    // About a line and a half of letters, and about three lines and a half.
    const int letter = QFontMetrics(QApplication::font()).horizontalAdvance(u'm');
    for (const int width : {ComfortableSize.width() * 3 / 2, ComfortableSize.width() * 3}) {
        TErrorBox box(QStringLiteral("palla"), QStringLiteral("m").repeated(width / letter), &over);
        box.show();
        QCoreApplication::processEvents();
        const QTextEdit *view = box.View();
        ASSERT_NE(view, nullptr);
        EXPECT_EQ(view->verticalScrollBar()->maximum(), 0);
        const int lines = view->document()->begin().layout()->lineCount();
        if (lines < 3) {
            EXPECT_EQ(view->viewport()->height(), 3 * view->fontMetrics().lineSpacing());
        } else {
            box.setFixedHeight(box.height() - 1);
            EXPECT_GT(view->verticalScrollBar()->maximum(), 0) << lines << " lines";
        }
    }
}

// Laying a long text out is most of the cost of showing it: it is laid out once, when
// the view has its final width.
TEST_F(ABoxShown, GivesALongTextToItsViewOnceWhenShown)
{
    const QString message = Repeated(QStringLiteral("ab "), Longest);
    TErrorBox box(QStringLiteral("palla"), message, &over);
    QTextEdit *view = box.View();
    ASSERT_NE(view, nullptr);
    int changes = 0;
    QObject::connect(view, &QTextEdit::textChanged, [&] { ++changes; });
    QCoreApplication::processEvents();
    EXPECT_TRUE(view->document()->isEmpty());
    box.show();
    QCoreApplication::processEvents();
    EXPECT_EQ(view->toPlainText(), message);
    EXPECT_EQ(changes, 1);
}

// Gives the application a style sheet for one test, and its own back when the test ends,
// even at a failed assertion.
class StyleSheetForATest
{
public:
    explicit StyleSheetForATest(const QString &sheet)
        : FPrevious(qApp->styleSheet())
    {
        qApp->setStyleSheet(sheet);
    }
    ~StyleSheetForATest() { qApp->setStyleSheet(FPrevious); }
    StyleSheetForATest(const StyleSheetForATest &) = delete;
    StyleSheetForATest &operator=(const StyleSheetForATest &) = delete;
    StyleSheetForATest(StyleSheetForATest &&) = delete;
    StyleSheetForATest &operator=(StyleSheetForATest &&) = delete;

private:
    QString FPrevious;
};

// A style sheet (`-stylesheet`, which every Qt program takes) gives the box its font as the
// box is polished: the message is measured in that font, in the label or in the view. A
// sentence that fits a label, a word that fits one only in the usual font, and a word too
// wide for a line in either.
TEST_F(ABoxShown, MeasuresItsMessageInTheFontOfAStyleSheet)
{
    constexpr int Large = 40;
    const StyleSheetForATest styled(QStringLiteral("* { font-size: %1px; }").arg(Large));
    for (const QString &message :
         {QStringLiteral("'abc' is not a valid integer value."), QStringLiteral("m").repeated(20),
          QStringLiteral("m").repeated(60)}) {
        TErrorBox box(QStringLiteral("palla"), message, &over);
        box.show();
        QCoreApplication::processEvents();
        const QWidget *text = box.Label() ? static_cast<QWidget *>(box.Label()) : box.View();
        ASSERT_NE(text, nullptr);
        EXPECT_EQ(text->fontInfo().pixelSize(), Large);
        ExpectTheWholeMessageReadable(box);
        if (box.View()) {
            EXPECT_EQ(box.View()->verticalScrollBar()->maximum(), 0) << message.size();
        }
    }
}

// Screen readers hear the box as an alert, with its title and its message.
TEST_F(ABoxShown, IsReadAsAnAlertWithItsMessage)
{
    const QString message = QStringLiteral("'abc' is not a valid integer value.");
    TErrorBox box(QStringLiteral("palla"), message, &over);
    QAccessibleInterface *read = QAccessible::queryAccessibleInterface(&box);
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read->role(), QAccessible::AlertMessage);
    EXPECT_EQ(read->text(QAccessible::Name), QStringLiteral("palla"));
    EXPECT_EQ(read->text(QAccessible::Description), message);
}

// Screen readers are active for one test: Qt then makes each control's reading as soon as the
// control tells of a change, as when the box is being made.
class ScreenReadersForATest
{
public:
    ScreenReadersForATest() { QAccessible::setActive(true); }
    ~ScreenReadersForATest() { QAccessible::setActive(FWereActive); }
    ScreenReadersForATest(const ScreenReadersForATest &) = delete;
    ScreenReadersForATest &operator=(const ScreenReadersForATest &) = delete;
    ScreenReadersForATest(ScreenReadersForATest &&) = delete;
    ScreenReadersForATest &operator=(ScreenReadersForATest &&) = delete;

private:
    bool FWereActive = QAccessible::isActive();
};

struct Selectable
{
    const char *name;
    Qt::TextInteractionFlags flags;
    bool selectable;
};

void PrintTo(const Selectable &s, std::ostream *out)
{
    *out << s.name;
}

class AMessageUnderAStyle : public ABoxShown, public ::testing::WithParamInterface<Selectable>
{};

// The message is read as a label, named by its text; where the style lets it be selected, its
// text is offered as text too, selected as on the screen. Markup and an ampersand stay as typed.
TEST_P(AMessageUnderAStyle, IsReadAsALabelAndAsTextWhereItCanBeSelected)
{
    const StyleForATest styled(new StyleWhoseMessagesAllow(GetParam().flags));
    const ScreenReadersForATest screenReaders;
    const QString message = QStringLiteral("'<b>a&b</b>' is not a valid integer value.");
    TErrorBox box(QStringLiteral("palla"), message, &over);
    ASSERT_NE(box.Label(), nullptr);
    QAccessibleInterface *read = QAccessible::queryAccessibleInterface(box.Label());
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read->role(), QAccessible::StaticText);
    EXPECT_EQ(read->text(QAccessible::Name), message);
    EXPECT_TRUE(read->state().readOnly);
    QAccessibleTextInterface *text = read->textInterface();
    ASSERT_EQ(text != nullptr, GetParam().selectable);
    if (!text)
        return;
    EXPECT_EQ(text->characterCount(), message.size());
    EXPECT_EQ(text->text(0, int(message.size())), message);
    EXPECT_EQ(text->text(4, 7), QStringLiteral("a&b"));
    EXPECT_EQ(text->text(7, 4), QString());
    EXPECT_EQ(text->selectionCount(), 0);

    text->setSelection(0, 4, 7);
    EXPECT_EQ(box.Label()->selectedText(), QStringLiteral("a&b"));
    EXPECT_EQ(text->selectionCount(), 1);
    int start = -1;
    int end = -1;
    text->selection(0, &start, &end);
    EXPECT_EQ(std::pair(start, end), std::pair(4, 7));
    EXPECT_EQ(text->cursorPosition(), 7);
    text->selection(1, &start, &end);
    EXPECT_EQ(std::pair(start, end), std::pair(0, 0)) << "there is one selection only";

    text->removeSelection(0);
    EXPECT_FALSE(box.Label()->hasSelectedText());
    EXPECT_EQ(text->cursorPosition(), 0);
    text->addSelection(1, 2);
    EXPECT_EQ(box.Label()->selectedText(), QStringLiteral("<"));

    // A screen reader reading the text moves the caret, and selects nothing as it goes.
    for (const int caret : {9, 3}) {
        text->setCursorPosition(caret);
        EXPECT_FALSE(box.Label()->hasSelectedText()) << caret;
        EXPECT_EQ(text->selectionCount(), 0) << caret;
        EXPECT_EQ(text->cursorPosition(), caret);
    }
    text->setCursorPosition(int(message.size()) + 5);
    EXPECT_EQ(text->cursorPosition(), message.size()) << "the caret stays in the text";
}

INSTANTIATE_TEST_SUITE_P(
    Styles, AMessageUnderAStyle,
    ::testing::Values(Selectable{"ByMouse", Qt::TextSelectableByMouse, true},
                      Selectable{"ByKeyboard", Qt::TextSelectableByKeyboard, true},
                      Selectable{"AsInABrowser", Qt::TextBrowserInteraction, true},
                      Selectable{"NotAtAll", Qt::NoTextInteraction, false},
                      Selectable{"OnlyItsLinks", Qt::LinksAccessibleByMouse, false}),
    [](const auto &info) { return std::string(info.param.name); });

// Closed, the box is no longer among the program's windows, where a screen reader would find a
// hidden alert; its controls stay, and can still be read.
TEST_F(ABoxShown, ClosedLeavesTheProgramsWindowsButCanStillBeRead)
{
    const qsizetype before = QGuiApplication::topLevelWindows().size();
    TErrorBox box(QStringLiteral("palla"), QStringLiteral("Errore."), &over);
    box.show();
    ASSERT_EQ(QGuiApplication::topLevelWindows().size(), before + 1);
    box.accept();
    EXPECT_FALSE(box.isVisible());
    EXPECT_EQ(box.windowHandle(), nullptr);
    EXPECT_EQ(QGuiApplication::topLevelWindows().size(), before);
    QAccessibleInterface *read = QAccessible::queryAccessibleInterface(&box);
    ASSERT_NE(read, nullptr);
    EXPECT_TRUE(read->state().invisible);
    EXPECT_EQ(read->text(QAccessible::Description), QStringLiteral("Errore."));
}

} // namespace
