#include "platform/accessibility.h"

#include "platform/error_box.h"
#include "platform/form.h"
#include "platform/image.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QLabel>

#include <algorithm>

namespace {

// A window, read as one rather than as a filler, whose children are Qt's less those its
// form keeps out.
class TFormAccessible : public QAccessibleWidget
{
public:
    explicit TFormAccessible(TForm *form)
        : QAccessibleWidget(form, QAccessible::Window)
    {}

    int childCount() const override { return int(Heard().size()); }
    // Any index may be asked for: one outside the list has no child.
    QAccessibleInterface *child(int index) const override { return Heard().value(index); }
    int indexOfChild(const QAccessibleInterface *child) const override
    {
        return int(Heard().indexOf(child));
    }

private:
    QList<QAccessibleInterface *> Heard() const
    {
        QList<QAccessibleInterface *> heard;
        for (int i = 0; i < QAccessibleWidget::childCount(); ++i) {
            QAccessibleInterface *child = QAccessibleWidget::child(i);
            if (!child->object()->property("hiddenFromScreenReaders").toBool())
                heard.append(child);
        }
        return heard;
    }
};

// A label of plain text the user may select, read as Qt reads it, with its text offered as
// text as well. Qt's own reading of a label has none, yet what lets the text be selected tells
// the label of every change to its text as it is laid out: Qt's bridge to screen readers has
// nowhere to send that, and logs it as an error.
class TSelectableLabelAccessible : public QAccessibleWidget, public QAccessibleTextInterface
{
public:
    explicit TSelectableLabelAccessible(QLabel *label)
        : QAccessibleWidget(label, QAccessible::StaticText)
    {}

    void *interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface *>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QString text(QAccessible::Text type) const override
    {
        if (type == QAccessible::Name && widget()->accessibleName().isEmpty())
            return Label()->text();
        return QAccessibleWidget::text(type);
    }
    // Read-only, as Qt reads a label.
    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.readOnly = true;
        return state;
    }

    QString text(int startOffset, int endOffset) const override
    {
        if (startOffset > endOffset)
            return {};
        return Label()->text().mid(startOffset, endOffset - startOffset);
    }
    int characterCount() const override { return int(Label()->text().size()); }

    int selectionCount() const override { return Label()->hasSelectedText() ? 1 : 0; }
    void selection(int selectionIndex, int *startOffset, int *endOffset) const override
    {
        *startOffset = *endOffset = 0;
        if (selectionIndex != 0 || !Label()->hasSelectedText())
            return;
        *startOffset = Label()->selectionStart();
        *endOffset = *startOffset + int(Label()->selectedText().size());
    }
    void setSelection(int selectionIndex, int startOffset, int endOffset) override
    {
        if (selectionIndex != 0)
            return;
        Label()->setSelection(startOffset, endOffset - startOffset);
        FCaret = std::clamp(endOffset, 0, characterCount());
    }
    void addSelection(int startOffset, int endOffset) override
    {
        setSelection(0, startOffset, endOffset);
    }
    void removeSelection(int selectionIndex) override
    {
        if (selectionIndex != 0)
            return;
        Label()->setSelection(0, 0);
        FCaret = 0;
    }

    // A label does not say where its cursor is: the end of the selection stands for it, and
    // without one, where a screen reader last put it.
    int cursorPosition() const override
    {
        if (!Label()->hasSelectedText())
            return std::min(FCaret, characterCount());
        int start = 0;
        int end = 0;
        selection(0, &start, &end);
        return end;
    }
    // Moves the caret only: a screen reader reading the text moves it, and selects nothing.
    void setCursorPosition(int position) override
    {
        FCaret = std::clamp(position, 0, characterCount());
        Label()->setSelection(FCaret, 0);
    }

    // Where each character stands is the label's own to know: not said.
    QRect characterRect(int /*offset*/) const override { return {}; }
    int offsetAtPoint(const QPoint & /*point*/) const override { return -1; }
    // The label shows all its text at once: there is nothing to scroll.
    void scrollToSubstring(int /*startIndex*/, int /*endIndex*/) override {}
    // Plain text has no attributes.
    QString attributes(int offset, int *startOffset, int *endOffset) const override
    {
        *startOffset = *endOffset = offset;
        return {};
    }

private:
    QLabel *Label() const { return static_cast<QLabel *>(widget()); }

    int FCaret = 0;
};

// Decided once, when a screen reader is first told of the label.
bool IsSelectablePlainText(const QLabel &label)
{
    return label.textFormat() == Qt::PlainText
           && (label.textInteractionFlags()
               & (Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard));
}

// Asked first with the object's own class name; the object itself says what it is.
QAccessibleInterface *Factory(const QString & /*className*/, QObject *object)
{
    if (auto *image = qobject_cast<TImage *>(object))
        return new QAccessibleWidget(image, QAccessible::Graphic);
    if (auto *form = qobject_cast<TForm *>(object))
        return new TFormAccessible(form);
    if (auto *box = qobject_cast<TErrorBox *>(object))
        return new QAccessibleWidget(box, QAccessible::AlertMessage);
    if (auto *label = qobject_cast<QLabel *>(object); label && IsSelectablePlainText(*label))
        return new TSelectableLabelAccessible(label);
    return nullptr;
}

} // namespace

void InstallAccessibility()
{
    [[maybe_unused]] static const bool installed = [] {
        QAccessible::installFactory(Factory);
        return true;
    }();
}
