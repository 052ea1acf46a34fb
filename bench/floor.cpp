#include <QApplication>
#include <QFont>
#include <QLabel>
#include <QTimer>
#include <QWidget>

#include <string_view>

// The floor: a bare window of the program's size, shown, with the program's timers doing no
// work: the four walls', which check every 50 ms from the start and, like the ball's, restart
// from their own handler, and a stand-in for the ball's, which the probe starts as it would
// launch the ball (probe.cpp). The program's figures are read against this one, built and
// measured the same way. With the argument "word" it also shows one word in the program's
// font: what any window that shows text pays for fonts (fontconfig, FreeType, HarfBuzz).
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
    if (argc > 1 && std::string_view(argv[1]) == "word") {
        window.setFont(QFont(QStringLiteral("Liberation Sans"), 8)); // as the program's form
        (new QLabel(QStringLiteral("Intensit\u00e0"), &window))->move(600, 416);
    }
    window.show();
    return application.exec();
}
