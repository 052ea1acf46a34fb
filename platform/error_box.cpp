#include "platform/error_box.h"

#include "platform/accessibility.h"

#include <QAccessible>
#include <QBoxLayout>
#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QTextEdit>
#include <QtMath>

#include <algorithm>
#include <memory>
#include <utility>

namespace {

// A box need not be wider or taller than this to be read; a longer message scrolls.
constexpr QSize ComfortableSize{600, 450};

// Laying out a longer message as a label costs more than showing it in the view.
constexpr qsizetype LongestForALabel = 1000;

// A scrolling view shows at least this many lines, enough to read by and to scroll.
constexpr int FewestLines = 3;

// The widest word of a text that is wrapped at spaces and line breaks.
int WidestWord(const QFontMetrics &metrics, const QString &text)
{
    int widest = 0;
    for (const QStringView line : QStringView(text).split(u'\n')) {
        for (const QStringView word : line.split(u' ', Qt::SkipEmptyParts))
            widest = std::max(widest, metrics.horizontalAdvance(word.toString()));
    }
    return widest;
}

} // namespace

TErrorBox::TErrorBox(const QString &title, const QString &message, QWidget *parent)
    : QDialog(parent)
    , FText(message)
    , FLabel(new QLabel(this))
{
    InstallAccessibility();
    setWindowTitle(title);
    // Read out with the alert, whether the message stands in the label or in the view.
    setAccessibleDescription(message);

    auto *icon = new QLabel(this);
    const int side = style()->pixelMetric(QStyle::PM_MessageBoxIconSize, nullptr, this);
    icon->setPixmap(style()
                        ->standardIcon(QStyle::SP_MessageBoxCritical, nullptr, this)
                        .pixmap(QSize(side, side), devicePixelRatio()));

    // The message quotes what the user typed: it must never be read as markup. A screen reader
    // is told of the label once its text is set, and reads it as text when it can be selected:
    // the text comes last.
    FLabel->setTextFormat(Qt::PlainText);
    FLabel->setTextInteractionFlags(Qt::TextInteractionFlags(
        style()->styleHint(QStyle::SH_MessageBox_TextInteractionFlags, nullptr, this)));
    FLabel->setText(message);

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok, this);
    buttons->setCenterButtons(
        style()->styleHint(QStyle::SH_MessageBox_CenterButtons, nullptr, this));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    // The focus starts on OK, even under a style whose message text takes the keyboard; as
    // the dialog's first button, OK is pressed by Return wherever the focus is.
    FOk = buttons->button(QDialogButtonBox::Ok);
    FOk->setFocus();

    auto *row = new QHBoxLayout;
    row->addWidget(icon, 0, Qt::AlignTop);
    row->addWidget(FLabel);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(row);
    layout->addWidget(buttons);

    // A style sheet's fonts and margins come with the polish, which a box otherwise gets only
    // as it is shown: the message is measured after it.
    ensurePolished();
    const QSize largest = LargestSize();
    // The message may be as wide as the margins, the icon and the space beside it leave.
    const QMargins margins = layout->contentsMargins();
    const int room = largest.width() - margins.left() - margins.right() - icon->sizeHint().width()
                     - row->spacing();
    if (!ShowInLabel(*layout, room, largest.height()))
        ShowInScrollingView(*layout, largest.width());
}

// In the label, wrapped at spaces, when every word fits across the room and the box is no
// taller than `height`.
bool TErrorBox::ShowInLabel(QLayout &layout, int room, int height)
{
    if (FText.size() > LongestForALabel || WidestWord(FLabel->fontMetrics(), FText) > room)
        return false;
    // Not wrapped yet, the label's size hint is as wide as its longest line.
    const int width = std::min(FLabel->sizeHint().width(), room);
    FLabel->setWordWrap(true);
    FLabel->setFixedSize(width, FLabel->heightForWidth(width));
    if (layout.totalMinimumSize().height() > height)
        return false;
    layout.setSizeConstraint(QLayout::SetFixedSize);
    return true;
}

void TErrorBox::ShowInScrollingView(QLayout &layout, int width)
{
    FView = new QTextEdit(this);
    FView->setReadOnly(true);
    FView->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    // Read as the label it stands for: no frame, no background of its own.
    FView->setFrameShape(QFrame::NoFrame);
    FView->viewport()->setAutoFillBackground(false);
    // A scroll bar that does not come and go keeps the text at one width: laid out once.
    FView->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    const std::unique_ptr<QLayoutItem> replaced(layout.replaceWidget(FLabel, FView));
    const std::unique_ptr<QLabel> label(std::exchange(FLabel, nullptr));
    // The height waits for the text, which is laid out once the view has this width.
    setFixedWidth(width);
}

void TErrorBox::showEvent(QShowEvent *event)
{
    // Sized before QDialog centres it over its window.
    if (FView)
        FitToText();
    QDialog::showEvent(event);
    QAccessibleEvent alert(this, QAccessible::Alert);
    QAccessible::updateAccessibility(&alert);
}

void TErrorBox::done(int result)
{
    QDialog::done(result);
    // No longer among the program's windows, where a screen reader would find a hidden alert.
    destroy();
}

// Shown, the view has its final width and its style's font: the text is laid out there, once,
// and the box is as tall as the text needs, within the largest size.
void TErrorBox::FitToText()
{
    FView->setPlainText(FText);
    const int text = std::max(qCeil(FView->document()->size().height()),
                              FewestLines * FView->fontMetrics().lineSpacing());
    const int around = height() - FView->viewport()->height();
    setFixedHeight(std::min(around + text, LargestSize().height()));
}

QSize TErrorBox::LargestSize() const
{
    return AvailableArea().size().shrunkBy(FrameMargins()).boundedTo(ComfortableSize);
}

QRect TErrorBox::AvailableArea() const
{
    const QWidget *over = parentWidget() ? parentWidget()->window() : nullptr;
    const QScreen *screen = over ? over->screen() : this->screen();
    return screen ? screen->availableGeometry() : QRect();
}

// The window manager frames the box only once it is shown: until then, the frame of the
// window it opens over is the best guess.
QMargins TErrorBox::FrameMargins() const
{
    const QWidget *over = parentWidget() ? parentWidget()->window() : nullptr;
    if (!over)
        return {};
    const QRect frame = over->frameGeometry();
    const QRect client = over->geometry();
    return {client.left() - frame.left(), client.top() - frame.top(),
            frame.right() - client.right(), frame.bottom() - client.bottom()};
}
