#include "tests/support/message_box_catcher.h"

#include "platform/error_box.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QStyle>

namespace {

bool ShowsTheErrorIcon(const TErrorBox &box)
{
    const QIcon error = box.style()->standardIcon(QStyle::SP_MessageBoxCritical, nullptr, &box);
    for (const QLabel *label : box.findChildren<QLabel *>()) {
        const QPixmap shown = label->pixmap();
        if (!shown.isNull())
            return shown.toImage()
                   == error.pixmap(shown.deviceIndependentSize().toSize()).toImage();
    }
    return false;
}

} // namespace

MessageBoxCatcher::MessageBoxCatcher()
{
    QObject::connect(&FPoll, &QTimer::timeout, [this] { Answer(); });
    FPoll.start(5);
}

void MessageBoxCatcher::Answer()
{
    auto *box = qobject_cast<TErrorBox *>(QApplication::activeModalWidget());
    if (!box)
        return;
    QStringList buttons;
    for (const QAbstractButton *button : box->findChildren<QAbstractButton *>())
        buttons.append(button->text());
    const Qt::TextFormat format = box->Label() ? box->Label()->textFormat() : Qt::PlainText;
    FSeen.push_back({box->windowTitle(), box->Text(), ShowsTheErrorIcon(*box), buttons, format,
                     box->windowIcon(), box->parentWidget(), box->frameGeometry()});
    box->OkButton()->click();
}
