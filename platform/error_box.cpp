#include "platform/error_box.h"

#include <QAbstractButton>
#include <QGridLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QScreen>

#include <algorithm>
#include <memory>

namespace {

// Qt's own name for the label that holds a message box's text.
constexpr QLatin1String MessageLabel("qt_msgbox_label");

// A box that needs scrolling need not be wider or taller than this to be read.
constexpr QSize ComfortableSize{600, 450};

// Longer messages would not fit a comfortable box as a label anyway.
constexpr qsizetype LongestForALabel = 1000;

} // namespace

TErrorBox::TErrorBox(const QString &title, const QString &message, QWidget *parent)
    : QMessageBox(QMessageBox::Critical, title, message, QMessageBox::Ok, parent)
{
    // The message quotes what the user typed: it must never be read as markup.
    setTextFormat(Qt::PlainText);
    setDefaultButton(QMessageBox::Ok);
    // Qt lays a label's text out several times over as it sizes the box: a long message
    // goes to the view at once, before any of that.
    if (text().size() > LongestForALabel)
        ShowInScrollingView();
}

void TErrorBox::showEvent(QShowEvent *event)
{
    QMessageBox::showEvent(event);
    // A shorter message is moved to the view only when the box Qt made does not fit,
    // still before the box reaches the screen.
    if (!FView && !FitsOnScreen())
        ShowInScrollingView();
    if (FView) {
        setFixedSize(FViewBoxSize);
        adjustPosition(parentWidget());
        if (QAbstractButton *ok = button(QMessageBox::Ok))
            ok->setFocus();
    }
}

// Qt sizes its box anew whenever the layout asks; a box with the view keeps its own size.
bool TErrorBox::event(QEvent *event)
{
    const bool handled = QMessageBox::event(event);
    if (FView && event->type() == QEvent::LayoutRequest)
        setFixedSize(FViewBoxSize);
    return handled;
}

bool TErrorBox::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == FView && event->type() == QEvent::Show && FView->document()->isEmpty())
        FView->setPlainText(text());
    return QMessageBox::eventFilter(watched, event);
}

QRect TErrorBox::AvailableArea() const
{
    const QWidget *over = parentWidget() ? parentWidget()->window() : nullptr;
    const QScreen *screen = over ? over->screen() : this->screen();
    return screen ? screen->availableGeometry() : QRect();
}

// The window manager frames the box only once it is shown: until then, the frame of
// the window it opens over is the best guess.
QMargins TErrorBox::FrameMargins() const
{
    const QWidget *over = parentWidget() ? parentWidget()->window() : nullptr;
    if (!over || !over->isVisible())
        return {};
    const QRect frame = over->frameGeometry();
    const QRect client = over->geometry();
    return {client.left() - frame.left(), client.top() - frame.top(),
            frame.right() - client.right(), frame.bottom() - client.bottom()};
}

bool TErrorBox::FitsOnScreen() const
{
    const QMargins frame = FrameMargins();
    const QSize available = AvailableArea().size();
    if (width() + frame.left() + frame.right() > available.width()
        || height() + frame.top() + frame.bottom() > available.height())
        return false;
    // A word wider than the label runs off its edge, cut short.
    const auto *label = findChild<QLabel *>(MessageLabel);
    if (!label)
        return true;
    const QSize needed = label->wordWrap() ? QSize(label->minimumSizeHint().width(),
                                                   label->heightForWidth(label->width()))
                                           : label->sizeHint();
    return needed.width() <= label->width() && needed.height() <= label->height();
}

void TErrorBox::ShowInScrollingView()
{
    auto *label = findChild<QLabel *>(MessageLabel);
    auto *grid = qobject_cast<QGridLayout *>(layout());
    if (!label || !grid)
        return;

    FView = new QPlainTextEdit(this);
    FView->setReadOnly(true);
    FView->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    FView->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    FView->setFrameShape(QFrame::NoFrame);
    // Laying a long text out costs about as much as the rest of the box: the view is
    // given its text only once it has its final width, and that width does not change
    // with a scroll bar coming and going.
    FView->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    FView->installEventFilter(this);
    FView->viewport()->setAutoFillBackground(false);
    const std::unique_ptr<QLayoutItem> replaced(grid->replaceWidget(label, FView));
    label->hide();

    // What the icon, the button and the margins take around the text.
    FView->setMinimumSize(1, 1);
    grid->activate();
    const QSize around = grid->totalMinimumSize() - QSize(1, 1);

    const QMargins frame = FrameMargins();
    const QSize largest = AvailableArea().size().shrunkBy(frame).boundedTo(ComfortableSize);
    // Enough lines for a text of average letters; laying the whole text out to count
    // them exactly would cost as much as showing it. The view scrolls if it needs more.
    const QFontMetrics metrics = FView->fontMetrics();
    const int textWidth = std::max(1, largest.width() - around.width() - 2 * metrics.height());
    const qsizetype lines = 1 + text().size() * metrics.averageCharWidth() / textWidth;
    const int textHeight = int(std::min<qsizetype>(lines, QWIDGETSIZE_MAX / metrics.lineSpacing()))
                           * metrics.lineSpacing();
    FViewBoxSize = QSize(largest.width(), std::min(largest.height(), around.height() + textHeight
                                                                         + 2 * metrics.height()));
    FView->setMinimumSize((FViewBoxSize - around).expandedTo(QSize(1, 1)));
}
