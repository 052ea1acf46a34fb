#include "ui/program_icon.h"

#include <QDirIterator>
#include <QFileInfo>
#include <QGuiApplication>

QIcon ProgramIcon()
{
    // One drawing per size, ":/icon/palla-<side>.png": a small icon scaled down from a
    // large one would blur its outline. The names are read by hand: a name filter would
    // bring in the regular expression engine and its JIT compiler for this alone.
    QIcon icon;
    QDirIterator files(QStringLiteral(":/icon"), QDir::Files);
    while (files.hasNext()) {
        const QFileInfo file(files.next());
        const int side = file.completeBaseName().section(u'-', 1).toInt();
        icon.addFile(file.filePath(), QSize(side, side));
    }
    return icon;
}

void PresentToDesktop()
{
    QGuiApplication::setWindowIcon(ProgramIcon());
    // The name of the installed desktop entry, which its icon and AppStream metadata share
    // (see desktop/).
    QGuiApplication::setDesktopFileName(QStringLiteral(PALLA_APP_ID));
}
