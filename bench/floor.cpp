#include <QApplication>
#include <QFont>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QWidget>

#include <string_view>

// The floor: a bare window of the program's size, shown, with the program's timers doing no
// work: the four walls', which check every 50 ms from the start and, like the ball's, restart
// from their own handler, and a stand-in for the ball's, which the probe starts as it would
// launch the ball (probe.cpp). The program's figures are read against this one, built and
// measured the same way. With the argument "word" it also shows one word in the program's
// font: what any window that shows text pays for fonts (fontconfig, FreeType, HarfBuzz). With
// "controls" it shows that word as a caption, with an edit box and a button, each where the
// program has one: what any window with the program's kinds of controls pays, against which
// the program is read under a desktop's Qt integration.
int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    QWidget window;
    window.resize(688, 540);
    QTimer walls;
    QTimer ball(&window);
    ball.setObjectName(QStringLiteral("ball"));
    for (QTimer *timer : {&walls, &ball}) {
        timer->setTimerType(Qt::PreciseTimer);
        timer->setInterval(50);
        timer->setSingleShot(true);
        QObject::connect(timer, &QTimer::timeout, timer, qOverload<>(&QTimer::start));
    }
    walls.start();
    const std::string_view kind = argc > 1 ? argv[1] : "";
    if (kind == "word" || kind == "controls") {
        window.setFont(QFont(QStringLiteral("Liberation Sans"), 8)); // as the program's form
        (new QLabel(QStringLiteral("Intensit\u00e0"), &window))->move(600, 416);
    }
    if (kind == "controls") {
        (new QLineEdit(QStringLiteral("150"), &window))->setGeometry(504, 408, 89, 21);
        (new QPushButton(QStringLiteral("Imposta"), &window))->setGeometry(504, 504, 89, 25);
    }
    window.show();
    return application.exec();
}
