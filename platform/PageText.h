#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include <QFont>

namespace vantorel {

// How text is drawn and measured on a page.
struct TPageFont {
    std::string Name = "DejaVu Serif Condensed";
    // The pixels from the top of the font's highest glyphs to the bottom of
    // its lowest, so that lines this far apart never overlap.
    std::int32_t Height = 12;
    bool Bold = false;
    // Off: every text pixel is either left alone or set to the text colour.
    bool Antialias = true;

    friend bool operator==(const TPageFont&, const TPageFont&) = default;
};

// The current font of a page and the widths of texts in it, measured by the
// font rendering that draws them on a page bitmap: a line is then exactly as
// wide as its characters measured one by one. Texts are UTF-8.
class TPageText {
public:
    TPageText();

    // The font of every later measure and text.
    void SetFont(const TPageFont& font);
    const TPageFont& Font() const { return PageFont; }

    std::int32_t TextWidth(std::string_view text) const;

protected:
    const QFont& QtFont() const { return Rendered; }
    // From the top of a line to its base line.
    std::int32_t Ascent() const;

private:
    TPageFont PageFont;
    QFont Rendered;
};

QString ToQString(std::string_view text);

}  // namespace vantorel
