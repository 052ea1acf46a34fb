#include "ui/form_font.h"

#include <QFontDatabase>
#include <QResource>

void LoadFormFont()
{
    static const int id = [] {
        // Stored uncompressed, the font is read in place from the program's mapped file:
        // only the pages of the glyphs drawn are read, and nothing is copied to the heap.
        const QResource font(QStringLiteral(":/fonts/LiberationSans-Regular.ttf"));
        const void *bytes = font.data();
        return QFontDatabase::addApplicationFontFromData(QByteArray::fromRawData(
            static_cast<const char *>(bytes), static_cast<qsizetype>(font.size())));
    }();
    Q_UNUSED(id)
}
