#include "platform/error_handler.h"

#include "platform/error_box.h"
#include "platform/exceptions.h"

#include <QApplication>
#include <QFileInfo>

#include <algorithm>

QString ApplicationTitle()
{
    return QFileInfo(QCoreApplication::applicationFilePath()).fileName().section(u'.', 0, 0);
}

namespace {

QString MessageOf(const std::exception_ptr &error)
{
    try {
        std::rethrow_exception(error);
    } catch (const Exception &e) {
        return e.Message();
    } catch (const std::exception &e) {
        return QString::fromLocal8Bit(e.what());
    } catch (...) {
        return QStringLiteral("Unknown error");
    }
}

// The window the box opens over: the one the user works in, or else, when the focus is in no
// window of the program (another program's, or a screen reader pressed a button), its window
// on the screen, so the box comes up where the error happened and stays above it. Boxes and
// other dialogs are passed over: they come and go, and the box belongs over the window.
QWidget *WindowToOpenOver()
{
    if (QWidget *active = QApplication::activeWindow())
        return active;
    const QWidgetList windows = QApplication::topLevelWidgets();
    const auto shown = std::find_if(windows.begin(), windows.end(), [](const QWidget *window) {
        return window->isVisible() && window->windowType() == Qt::Window;
    });
    return shown != windows.end() ? *shown : nullptr;
}

} // namespace

void ShowException(const std::exception_ptr &error) noexcept
{
    try {
        QString message = MessageOf(error);
        if (!message.endsWith(u'.'))
            message += u'.';
        TErrorBox box(ApplicationTitle(), message, WindowToOpenOver());
        box.exec();
    } catch (...) {
        // Nothing sensible is left to show an error with; the program carries on.
    }
}
