#include "ui/form_font.h"

#include <QFontDatabase>
#include <QString>

#ifndef PALLA_SYSTEM_FONT_FILE
#include <QResource>
#endif

void LoadFormFont()
{
    static const int id = [] {
#ifdef PALLA_SYSTEM_FONT_FILE
        // The system's file itself, added as the program's own font as the compiled-in copy
        // is, rather than left to fontconfig to find by name: the window has its font where
        // fontconfig lists no Liberation Sans too, and FreeType reads the file in place.
        return QFontDatabase::addApplicationFont(QStringLiteral(PALLA_SYSTEM_FONT_FILE));
#else
        // Stored uncompressed, the font is read in place from the program's mapped file:
        // only the pages of the glyphs drawn are read, and nothing is copied to the heap.
        const QResource font(QStringLiteral(":/fonts/LiberationSans-Regular.ttf"));
        const void *bytes = font.data();
        return QFontDatabase::addApplicationFontFromData(QByteArray::fromRawData(
            static_cast<const char *>(bytes), static_cast<qsizetype>(font.size())));
#endif
    }();
    Q_UNUSED(id)
}
