#include "platform/error_handler.h"

#include "platform/error_box.h"
#include "platform/exceptions.h"

#include <QApplication>
#include <QFileInfo>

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

} // namespace

void ShowException(const std::exception_ptr &error) noexcept
{
    try {
        QString message = MessageOf(error);
        if (!message.endsWith(u'.'))
            message += u'.';
        // Over the window the user was working in, so it is seen where the error happened.
        TErrorBox box(ApplicationTitle(), message, QApplication::activeWindow());
        box.exec();
    } catch (...) {
        // Nothing sensible is left to show an error with; the program carries on.
    }
}
