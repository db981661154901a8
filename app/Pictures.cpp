#include "Pictures.h"

#include <QBitmap>
#include <QPixmap>

namespace {
#include "assets/template_glyphs.xpm"
#include "assets/window_icon.xpm"
} // namespace

namespace kazoru {

namespace {

constexpr int TemplateGlyphPixels = 16;

QPixmap WithBottomLeftColourTransparent(const QImage& image)
{
    QPixmap pixmap = QPixmap::fromImage(image);
    pixmap.setMask(pixmap.createMaskFromColor(image.pixelColor(0, image.height() - 1)));
    return pixmap;
}

} // namespace

QIcon WindowIcon()
{
    return QIcon(QPixmap(window_icon_xpm));
}

QIcon TemplateGlyph(int number)
{
    static const QImage strip(template_glyphs_xpm);
    const QImage glyph = strip.copy(
        TemplateGlyphPixels * (number - 1), 0, TemplateGlyphPixels, TemplateGlyphPixels);
    return QIcon(WithBottomLeftColourTransparent(glyph));
}

} // namespace kazoru
