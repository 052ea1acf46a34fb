#include "ui/system_font.h"

#include <QFontDatabase>
#include <QRawFont>
#include <QtEndian>

#include <cstdio>

namespace {

const QString Family = QStringLiteral("Liberation Sans");

// Liberation 1, whose glyphs differ, has the same family and file name; the font's revision in
// its head table, a 16.16 number after the table's own version, tells them apart. QRawFont
// reads the file whole, but only for the check.
bool IsLiberationSans2(const QString &file)
{
    const QRawFont font(file, 12);
    const QByteArray head = font.fontTable("head");
    return font.isValid() && font.familyName() == Family && head.size() >= 8
           && qFromBigEndian<quint16>(head.sliced(4, 2).constData()) == 2;
}

// "a", "a or b", "a, b or c".
QString Listed(const QStringList &files)
{
    if (files.size() < 2)
        return files.join(QString());
    return files.first(files.size() - 1).join(QStringLiteral(", ")) + QStringLiteral(" or ")
           + files.last();
}

} // namespace

QString AddSystemFormFont(const QStringList &files)
{
    for (const QString &file : files)
        if (IsLiberationSans2(file) && QFontDatabase::addApplicationFont(file) != -1)
            return file;
    std::fputs(qPrintable(QStringLiteral("palla: no %1 2 in %2; the window takes the desktop's "
                                         "font\n")
                              .arg(Family, Listed(files))),
               stderr);
    return {};
}
