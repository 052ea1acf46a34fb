#include "tests/support/message_box_catcher.h"

#include <QApplication>
#include <QPushButton>

MessageBoxCatcher::MessageBoxCatcher()
{
    QObject::connect(&FPoll, &QTimer::timeout, [this] { Answer(); });
    FPoll.start(5);
}

void MessageBoxCatcher::Answer()
{
    auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
    if (!box)
        return;
    FSeen.push_back({box->windowTitle(), box->text(), box->icon(), box->standardButtons(),
                     box->textFormat(), box->windowIcon()});
    if (QAbstractButton *ok = box->button(QMessageBox::Ok))
        ok->click();
    else
        box->reject();
}
