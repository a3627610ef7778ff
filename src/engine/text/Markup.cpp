/*
 * Splits marked-up text into plain text and a list of colour changes, and writes such markup.
 * ParseMarkup eats the text from the front, one tag or run of plain text at a time, and anything
 * that is not a complete known tag is shown as written. The writers share its tag constants, so
 * both sides stay in step.
 */
#include "engine/text/Markup.h"

#include <fmt/format.h>

#include <charconv>

namespace mg {
namespace {

constexpr std::string_view kColorOpen = "<color=#";
constexpr std::string_view kColorClose = "</color>";
constexpr std::string_view kLiteralOpen = "<noparse>";
constexpr std::string_view kLiteralClose = "</noparse>";
constexpr std::size_t kColorDigits = 6;

bool Take(std::string_view& text, std::string_view prefix) {
    if (!text.starts_with(prefix)) return false;
    text.remove_prefix(prefix.size());
    return true;
}

std::optional<Color> TakeColorTag(std::string_view& text) {
    // Works on a copy, so a malformed tag leaves `text` untouched and ends up as plain text.
    std::string_view rest = text;
    // The closing bracket must follow exactly six characters, which also proves that six are there
    // to read.
    if (!Take(rest, kColorOpen) || rest.find('>') != kColorDigits) return std::nullopt;
    std::uint32_t rgb = 0;
    const char* end = rest.data() + kColorDigits;
    if (std::from_chars(rest.data(), end, rgb, 16).ptr != end) return std::nullopt;
    text = rest.substr(kColorDigits + 1);
    return Color::Hex(rgb);
}

}  // namespace

StyledText ParseMarkup(std::string_view text) {
    StyledText styled;
    // The bottom entry stands for untagged text and is never popped, so a stray closing tag is
    // harmless.
    std::vector<std::optional<Color>> open{std::nullopt};
    while (!text.empty()) {
        if (const auto color = TakeColorTag(text)) {
            styled.colors.push_back({styled.plain.size(), open.emplace_back(color)});
        } else if (Take(text, kColorClose)) {
            if (open.size() > 1) open.pop_back();
            styled.colors.push_back({styled.plain.size(), open.back()});
        } else {
            const bool isLiteral = Take(text, kLiteralOpen);
            // Searching from 1 lets a bracket that opens no known tag pass as text, so each round
            // consumes something: a<b is taken as a, then <b. An unclosed literal runs to the end.
            const std::string_view shown = text.substr(0, isLiteral ? text.find(kLiteralClose) : text.find('<', 1));
            styled.plain += shown;
            text.remove_prefix(shown.size());
            if (isLiteral) Take(text, kLiteralClose);
        }
    }
    return styled;
}

// Each bracket is wrapped by itself, so the text cannot close the wrapping.
std::string EscapeMarkup(std::string_view text) {
    std::string escaped;
    for (const char character : text) {
        escaped += character == '<' ? fmt::format("{}<{}", kLiteralOpen, kLiteralClose) : std::string(1, character);
    }
    return escaped;
}

std::string Colored(std::string_view text, Color color) {
    // Clamping keeps each channel at two digits, as TakeColorTag demands: 0.2 becomes 51, written
    // 33. Alpha is not written, and tags inside `text` keep their effect.
    const auto byte = [](float channel) { return RoundToInt(Clamp01(channel) * 255); };
    return fmt::format("{}{:02X}{:02X}{:02X}>{}{}", kColorOpen, byte(color.r), byte(color.g), byte(color.b), text,
                       kColorClose);
}

}  // namespace mg
