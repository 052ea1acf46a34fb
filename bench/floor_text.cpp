#include <QApplication>
#include <QFont>
#include <QLabel>
#include <QWidget>

// The floor with one line of text on it, in the program's font: what any window that
// shows a word pays for fonts (fontconfig's set-up, FreeType, HarfBuzz) on top of the
// bare floor. It shows how much of the program's distance from the floor is text.
int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    QWidget window;
    window.resize(688, 540);
    window.setFont(QFont(QStringLiteral("Liberation Sans"), 8)); // as the program's form sets it
    QLabel label(QStringLiteral("Intensit\u00e0"), &window);
    label.move(600, 416);
    window.show();
    return application.exec();
}
