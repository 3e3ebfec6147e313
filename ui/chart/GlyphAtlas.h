#pragma once

#include <QFont>
#include <QImage>
#include <array>
#include <string>
#include <string_view>

namespace chart {

// The printable ASCII characters of one font drawn once, black on transparent, for
// texts drawn by the thousand (value marks): placing a prepared glyph costs a copy,
// where drawing a text shapes it with the whole text engine every time. Glyphs
// stand at whole pixels, each the width of its advance from the one before.
class GlyphAtlas {
public:
    // The atlas of a font, made at its first use; the key names the font (its
    // QFont::key()), which is slow to make at every paint.
    static const GlyphAtlas& of(const QFont& font, const std::string& key);

    explicit GlyphAtlas(const QFont& font);

    // Whether every character of the text has a glyph here.
    static bool covers(std::string_view text);

    const QImage& glyph(char c) const { return glyphs_[index(c)]; }
    // The glyph image's size, kept apart for placing texts by the thousand.
    int glyphWidth(char c) const { return glyphWidths_[index(c)]; }
    int glyphHeight() const { return glyphHeight_; }
    // Where the glyph image stands from the pen position: left of it and above the
    // baseline.
    int left() const { return -MarginPx; }
    int aboveBaseline() const { return aboveBaseline_; }
    double advance(char c) const { return advances_[index(c)]; }

private:
    static constexpr int First = 32;
    static constexpr int Last = 126;
    static constexpr int MarginPx = 2;
    static std::size_t index(char c) { return static_cast<std::size_t>(c - First); }

    std::array<QImage, Last - First + 1> glyphs_;
    std::array<double, Last - First + 1> advances_{};
    std::array<int, Last - First + 1> glyphWidths_{};
    int glyphHeight_ = 0;
    int aboveBaseline_ = 0;
};

}  // namespace chart
