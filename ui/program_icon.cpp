#include "ui/program_icon.h"

#include "platform/picture_file.h"

#include <QDirIterator>
#include <QGuiApplication>

QIcon ProgramIcon()
{
    // One drawing per size, ":/icon/palla-<side>.png": a small icon scaled down from a large
    // one would blur its outline. Each is read as the window's pictures are, in the format its
    // name gives: QIcon::addFile would have Qt load every image plugin to guess it.
    QIcon icon;
    QDirIterator files(QStringLiteral(":/icon"), QDir::Files);
    while (files.hasNext())
        icon.addPixmap(ReadPictureFile(files.next()));
    return icon;
}

void PresentToDesktop()
{
    QGuiApplication::setWindowIcon(ProgramIcon());
    // The name of the installed desktop entry, which its icon and AppStream metadata share
    // (see desktop/).
    QGuiApplication::setDesktopFileName(QStringLiteral(PALLA_APP_ID));
}
