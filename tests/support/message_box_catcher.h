#pragma once

#include <QIcon>
#include <QRect>
#include <QString>
#include <QStringList>
#include <QTimer>

#include <vector>

class QWidget;

// While alive, answers every error box that comes up with OK and records it.
class MessageBoxCatcher
{
public:
    struct Seen
    {
        QString title;
        QString text;
        bool errorIcon; // the style's icon for errors
        QStringList buttons;
        Qt::TextFormat format;
        QIcon windowIcon;      // what the title bar and the task bar show
        const QWidget *parent; // the window it opens over
        QRect frame;           // where it opened, frame and all
    };

    MessageBoxCatcher();

    const std::vector<Seen> &seen() const { return FSeen; }

private:
    void Answer();

    QTimer FPoll;
    std::vector<Seen> FSeen;
};
