/*
 * Hands out glyph images made once per font from a map keyed by the font key: of builds an atlas
 * at the first request for a key and returns that same atlas afterwards. The constructor fixes one
 * height for all glyphs from the font's ascent and descent, then draws each character offset by
 * the margin, so callers place a glyph by left() and aboveBaseline() from the pen.
 */
#include "ui/chart/GlyphAtlas.h"

#include <QFontMetricsF>
#include <QPainter>
#include <cmath>
#include <map>
#include <memory>
#include <string>

namespace chart {

const GlyphAtlas& GlyphAtlas::of(const QFont& font, const std::string& key) {
    // The viewer paints from one thread; a chart uses one or two fonts in its life.
    static std::map<std::string, std::unique_ptr<GlyphAtlas>> atlases;
    // operator[] inserts an empty pointer for a new key; nodes of a std::map keep their address,
    // and no atlas is ever removed, so returned references stay valid.
    std::unique_ptr<GlyphAtlas>& atlas = atlases[key];
    if (!atlas) {
        atlas = std::make_unique<GlyphAtlas>(font);
    }
    return *atlas;
}

GlyphAtlas::GlyphAtlas(const QFont& font) {
    const QFontMetricsF metrics(font);
    // Ascent is rounded up and the margin added: ascent 11.2 gives 14; with descent 3.1 the height
    // is 14 + 4 + 2 = 20.
    aboveBaseline_ = static_cast<int>(std::ceil(metrics.ascent())) + MarginPx;
    const int height = aboveBaseline_ + static_cast<int>(std::ceil(metrics.descent())) + MarginPx;
    glyphHeight_ = height;
    for (int c = First; c <= Last; ++c) {
        const QChar character(c);
        const double advance = metrics.horizontalAdvance(character);
        advances_[index(static_cast<char>(c))] = advance;
        // Rounded-up advance plus a margin on each side: an advance of 6.4 gives 7 + 4 = 11
        // pixels.
        QImage image(static_cast<int>(std::ceil(advance)) + 2 * MarginPx, height,
                     QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        painter.setFont(font);
        painter.setPen(Qt::black);
        painter.drawText(QPointF(MarginPx, aboveBaseline_), QString(character));
        painter.end();
        glyphs_[index(static_cast<char>(c))] = image;
        glyphWidths_[index(static_cast<char>(c))] = image.width();
    }
}

bool GlyphAtlas::covers(std::string_view text) {
    for (char c : text) {
        // Cast to unsigned char so bytes above 127 compare as large, not negative; an empty text
        // counts as covered.
        const auto code = static_cast<unsigned char>(c);
        if (code < First || code > Last) {
            return false;
        }
    }
    return true;
}

}  // namespace chart
