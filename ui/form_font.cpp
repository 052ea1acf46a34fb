#include "ui/form_font.h"

#include <QFontDatabase>
#include <QResource>

void LoadFormFont()
{
    static const int id = [] {
        // Stored uncompressed, the font is read in place from the program's mapped file:
        // only the pages of the glyphs drawn are read, and nothing is copied to the heap.
        const QResource font(QStringLiteral(":/fonts/LiberationSans-Regular.ttf"));
        return QFontDatabase::addApplicationFontFromData(QByteArray::fromRawData(
            reinterpret_cast<const char *>(font.data()), static_cast<qsizetype>(font.size())));
    }();
    Q_UNUSED(id)
}
