#include "bench/probe.h"
#include "platform/image.h"
#include "sim/ball.h"
#include "ui/main_window.h"

#include <QAbstractButton>
#include <QApplication>

#include <cstdio>

// The program's own window, opened the way the program opens it, under the probe.
// The motion is launched as a user would: by clicking ">" (speed 150, no damping).
int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    TForm1 Form1;
    auto *right = Form1.findChild<QAbstractButton *>(QStringLiteral("Button2"));
    auto &ball = const_cast<TImage &>(Form1.GetPalla()->GetImmagine());
    Probe probe(
        Form1, [right] { right->click(); }, &ball);
    if (!right || !probe.Configure(argc, argv)) {
        std::fputs("usage: palla_probe startup | run IDLE_MS MOVING_MS TICKS\n", stderr);
        return 2;
    }
    Form1.show();
    return application.exec();
}
