#pragma once

#include <QMessageBox>
#include <QString>
#include <QTimer>

#include <vector>

// While alive, answers every message box that comes up with OK and records it.
class MessageBoxCatcher
{
public:
    struct Seen
    {
        QString title;
        QString text;
        QMessageBox::Icon icon;
        QMessageBox::StandardButtons buttons;
        Qt::TextFormat format;
    };

    MessageBoxCatcher();

    const std::vector<Seen> &seen() const { return FSeen; }

private:
    void Answer();

    QTimer FPoll;
    std::vector<Seen> FSeen;
};
