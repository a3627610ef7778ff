#pragma once

// The game's typeface and the ones that stand in for the scripts it lacks. Each is opened when it is first needed.

#include <cstdint>
#include <string_view>

struct hb_font_t;
struct FT_FaceRec_;

namespace mg {

using FontId = std::uint8_t;

struct GlyphId {
    FontId font = 0;
    std::uint16_t index = 0;

    bool operator==(const GlyphId&) const = default;
};

// Whether every character of a UTF-8 text can be drawn.
bool HasGlyphs(std::string_view text);

class Fonts {
public:
    static constexpr FontId kMain = 0;
    // Shaping measures in these steps.
    static constexpr int kUnitsPerEm = 1000;

    // The best font that has the character, or the main one when none has. The language picks among the Han styles.
    static FontId For(char32_t character, std::string_view language);
    static bool Has(FontId font, char32_t character);
    static hb_font_t* ForShaping(FontId font);
    static FT_FaceRec_* ForOutlines(FontId font);
};

}  // namespace mg
