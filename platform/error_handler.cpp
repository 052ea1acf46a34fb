#include "platform/error_handler.h"

#include "platform/error_box.h"
#include "platform/exceptions.h"

#include <QApplication>
#include <QFileInfo>
#include <QPointer>

#include <algorithm>
#include <memory>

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

// The last box shown over a window, kept with it after it closed.
QPointer<TErrorBox> &KeptBox()
{
    static QPointer<TErrorBox> box;
    return box;
}

} // namespace

void ShowException(const std::exception_ptr &error) noexcept
{
    try {
        QString message = MessageOf(error);
        if (!message.endsWith(u'.'))
            message += u'.';
        QWidget *over = WindowToOpenOver();
        auto box = std::make_unique<TErrorBox>(ApplicationTitle(), message, over);
        box->exec();
        // A screen reader told that the box closed asks about it afterwards, and a box let go of
        // now would leave it unanswered. The one over a window stays, closed, with that window
        // until the next box has closed, long after the questions; one over no window goes
        // now, as nothing else would let go of it.
        const std::unique_ptr<TErrorBox> previous(KeptBox().data());
        KeptBox() = over ? box.release() : nullptr;
    } catch (...) {
        // Nothing sensible is left to show an error with; the program carries on.
    }
}
