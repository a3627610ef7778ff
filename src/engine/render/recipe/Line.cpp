/*
 * Parses a line of text from left to right into verb, subjects, sizes, options and colours, then
 * turns the options into matrices. The constructor checks each option's count of numbers against a
 * table, which lets the later methods index those numbers directly. Placement combines the options
 * that place a single copy in a fixed order, whereas Placements multiplies the copies in the order
 * written.
 */
#include "engine/render/recipe/Line.h"

#include <fmt/format.h>
#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>
#include <charconv>

namespace mg::recipe {
namespace {

// `few` and `many` are the two counts allowed, not a range: "scale" takes 1 or 3 numbers, but not
// 2.
struct OptionRule {
    std::string_view name;
    bool takesWord;
    // An option takes either count of numbers.
    std::size_t few, many;
};

constexpr OptionRule kOptionRules[] = {
    {"at", false, 3, 3},     {"to", false, 3, 3},      {"turn", false, 3, 3},   {"toward", true, 0, 0},
    {"scale", false, 1, 3},  {"mirror", true, 0, 0},   {"repeat", false, 4, 4}, {"around", false, 1, 1},
    {"bevel", false, 1, 1},  {"taper", false, 1, 2},   {"lean", false, 2, 2},   {"sides", false, 1, 1},
    {"top", true, 0, 0},     {"faceted", false, 0, 0}, {"of", true, 0, 0},      {"rigid", false, 0, 0},
    {"without", true, 0, 0}, {"wash", true, 1, 1},     {"on", true, 0, 0},
};

const OptionRule* FindRule(std::string_view name) {
    const auto* rule = std::ranges::find(kOptionRules, name, &OptionRule::name);
    return rule == std::end(kOptionRules) ? nullptr : rule;
}

Mat4 Moved(Vec3 offset) { return glm::translate(Mat4(1), offset); }
Mat4 Scaled(Vec3 scale) { return glm::scale(Mat4(1), scale); }

// The shortest turn that takes +y to `direction`.
Mat4 Pointed(Vec3 direction) { return glm::mat4_cast(Quat(Vec3(0, 1, 0), glm::normalize(direction))); }

}  // namespace

// Empty pieces are dropped, so doubled separators do no harm and no word is ever empty.
std::vector<std::string> Split(std::string_view text, char separator) {
    std::vector<std::string> words;
    for (const auto word : std::views::split(text, separator)) {
        if (!word.empty()) words.emplace_back(word.begin(), word.end());
    }
    return words;
}

// The whole word must be a number: ".5" is one, while "2x" and "+1" are not.
std::optional<float> ParseNumber(std::string_view word) {
    float value = 0;
    const auto [end, error] = std::from_chars(word.begin(), word.end(), value);
    return error == std::errc() && end == word.end() ? std::optional(value) : std::nullopt;
}

Line::Line(Json source) : m_Source(std::move(source)) {
    const auto words = Split(m_Source.As<std::string>(), ' ');
    if (words.size() < 2) Fail("expected a verb and what it acts on");
    verb = words[0];
    std::size_t next = 1;
    // A number in second place means that there is no subject: `footprint 2 3` leaves the 2 for
    // the loop below to read as a size.
    if (!ParseNumber(words[next])) subjects = Split(words[next++], ',');

    while (next < words.size()) {
        const std::string& word = words[next++];
        // Numbers belong to the latest option, or to the sizes as long as no option has come.
        if (const auto number = ParseNumber(word)) {
            (options.empty() ? sizes : options.back().numbers).push_back(*number);
        } else if (const auto equals = word.find('='); equals != std::string::npos) {
            colors.emplace_back(word.substr(0, equals), word.substr(equals + 1));
        } else if (const OptionRule* rule = FindRule(word)) {
            // The word is taken as it stands, even if it looks like a number or an option.
            if (rule->takesWord && next == words.size()) Fail(fmt::format("\"{}\" needs a word after it", word));
            options.push_back({word, rule->takesWord ? words[next++] : "", {}});
        } else {
            Fail(fmt::format("unknown option \"{}\"", word));
        }
    }
    CheckOptions();
}

void Line::CheckOptions() const {
    for (const Option& option : options) {
        // Never null, because the constructor stores only options that have a rule.
        const OptionRule& rule = *FindRule(option.name);
        if (option.numbers.size() != rule.few && option.numbers.size() != rule.many) {
            Fail(fmt::format("\"{}\" takes {} numbers", option.name, rule.many));
        }
    }
}

const Option* Line::Find(std::string_view option) const {
    const auto found = std::ranges::find(options, option, &Option::name);
    return found == options.end() ? nullptr : &*found;
}

// The fallback stands in for a missing option only. One that is present must be of a sort that
// takes numbers, or front() has nothing to return.
float Line::Number(std::string_view option, float fallback) const {
    const Option* found = Find(option);
    return found ? found->numbers.front() : fallback;
}

// The last character picks the axis and the first only the sign: "-x" gives (-1, 0, 0), "x" and
// "+x" give (1, 0, 0).
Vec3 Line::Direction(const std::string& axis) const {
    const std::size_t index = std::string_view("xyz").find(axis.back());
    if (index == std::string_view::npos) Fail(fmt::format("\"{}\" is no axis", axis));
    Vec3 direction(0);
    direction[index] = axis.front() == '-' ? -1 : 1;
    return direction;
}

// The factor furthest right acts first, so the shape is scaled about its own origin before it is
// pointed, turned and at last moved.
Mat4 Line::Placement() const {
    const Option* at = Find("at");
    const Vec3 position = at ? at->Vector() : Vec3(0);
    Mat4 placement = Moved(position);
    if (const Option* turn = Find("turn")) placement *= glm::mat4_cast(Euler(turn->Vector()));
    if (const Option* toward = Find("toward")) placement *= Pointed(Direction(toward->word));
    if (const Option* to = Find("to")) {
        const Vec3 span = to->Vector() - position;
        // Stretches y by the distance, so that a shape 1 high, such as a rod, ends at the target:
        // from 0 0 0 to 0 3 4 the factor is 5.
        placement *= Pointed(span) * Scaled({1, glm::length(span), 1});
    }
    if (const Option* scale = Find("scale")) {
        placement *= Scaled(scale->numbers.size() == 1 ? Vec3(scale->numbers[0]) : scale->Vector());
    }
    return placement;
}

std::vector<Mat4> Line::Copies(const Option& option) const {
    std::vector<Mat4> copies{Mat4(1)};
    if (option.name == "mirror") {
        // "x" gives the scale (-1, 1, 1). The axis's sign makes no difference here.
        copies.push_back(Scaled(1.f - 2.f * glm::abs(Direction(option.word))));
    } else if (option.name == "repeat") {
        // The first number is the count, with the original included: `repeat 3 1 0 0` adds copies
        // at 1 and 2 along x.
        for (float i = 1; i < option.numbers[0]; ++i) copies.push_back(Moved(option.Vector(1) * i));
    } else if (option.name == "around") {
        const float count = option.numbers[0];
        // Four copies stand at 0, 90, 180 and 270 degrees about the y axis of the recipe, not of
        // the shape.
        for (float i = 1; i < count; ++i) copies.push_back(glm::mat4_cast(Euler(0, 360 * i / count, 0)));
    }
    return copies;
}

// Each option multiplies the copies so far: `repeat 3 1 0 0 mirror x` gives three and then their
// three mirror images. Options that make no copies pass the list on unchanged. The order matters
// to callers that hand out subjects by turns.
std::vector<Mat4> Line::Placements() const {
    std::vector<Mat4> placements{Placement()};
    for (const Option& option : options) {
        std::vector<Mat4> all;
        for (const Mat4& copy : Copies(option)) {
            for (const Mat4& placement : placements) all.push_back(copy * placement);
        }
        placements = std::move(all);
    }
    return placements;
}

}  // namespace mg::recipe
