#include "ui/form_font.h"

#include <QString>

#ifdef PALLA_SYSTEM_FONT_FILES
#include "ui/system_font.h"
#else
#include <QFontDatabase>
#include <QResource>

#include <cstdio>
#endif

namespace {

void Load()
{
#ifdef PALLA_SYSTEM_FONT_FILES
    // The system's file itself, the first Liberation Sans 2 where Debian installs it, added as
    // the program's own font as the compiled-in copy is, rather than left to fontconfig to find
    // by name: the window has its font where fontconfig lists no Liberation Sans too, and
    // FreeType reads the file in place.
    AddSystemFormFont(QStringLiteral(PALLA_SYSTEM_FONT_FILES).split(u':'));
#else
    // Stored uncompressed, the font is read in place from the program's mapped file: only the
    // pages of the glyphs drawn are read, and nothing is copied to the heap.
    const QResource font(QStringLiteral(":/fonts/LiberationSans-Regular.ttf"));
    const void *bytes = font.data();
    if (QFontDatabase::addApplicationFontFromData(QByteArray::fromRawData(
            static_cast<const char *>(bytes), static_cast<qsizetype>(font.size())))
        == -1)
        std::fputs("palla: the program's own Liberation Sans 2 does not load; the window takes "
                   "the desktop's font\n",
                   stderr);
#endif
}

} // namespace

void LoadFormFont()
{
    [[maybe_unused]] static const bool loaded = (Load(), true);
}
