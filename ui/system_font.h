#pragma once

#include <QString>
#include <QStringList>

// Adds the first of the files that is Liberation Sans 2 as the program's font and returns its
// path. Where none is, adds nothing, says so in one line on standard error, naming the files,
// and returns an empty string: the window then takes the desktop's font.
QString AddSystemFormFont(const QStringList &files);
