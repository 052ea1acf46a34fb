#include "ui/program_icon.h"

#include <QDirIterator>
#include <QGuiApplication>

QIcon ProgramIcon()
{
    // One drawing per size: a small icon scaled down from a large one would blur its outline.
    QIcon icon;
    QDirIterator sizes(QStringLiteral(":/icon"), {QStringLiteral("palla-*.png")});
    while (sizes.hasNext())
        icon.addFile(sizes.next());
    return icon;
}

void PresentToDesktop()
{
    QGuiApplication::setWindowIcon(ProgramIcon());
    // The name of the installed desktop entry, which its icon and AppStream metadata share
    // (see desktop/).
    QGuiApplication::setDesktopFileName(QStringLiteral("io.github.palla.Palla"));
}
