#pragma once

// The tags that a text may hold: <color=#RRGGBB> up to </color> or the text's end, and <noparse>, inside which nothing
// is a tag. Anything else in angle brackets is shown as it stands.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Math.h"

namespace mg {

struct StyledText {
    // Holds from the byte `start` of the plain text to the next change. No colour means the label's own.
    struct ColorChange {
        std::size_t start;
        std::optional<Color> color;
    };

    std::string plain;
    std::vector<ColorChange> colors;
};

StyledText ParseMarkup(std::string_view text);
// Makes a text that a player gave, such as a name, show exactly as typed.
std::string EscapeMarkup(std::string_view text);
// The text between colour tags.
std::string Colored(std::string_view text, Color color);

}  // namespace mg
