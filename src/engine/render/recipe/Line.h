#pragma once

// One line of a recipe, split into its words: `box wood 1 .1 .5 at 0 .4 0 mirror x` has the verb "box", the subject
// "wood", three sizes and two options.

#include <string>
#include <vector>

#include "engine/storage/Json.h"

namespace mg::recipe {

struct Option {
    std::string name;
    // Only some options take a word before their numbers.
    std::string word;
    std::vector<float> numbers;

    Vec3 Vector(std::size_t first = 0) const { return {numbers[first], numbers[first + 1], numbers[first + 2]}; }
};

class Line {
public:
    // Throws a ContentError for an unknown option, or one with the wrong count of numbers.
    explicit Line(Json source);

    const Option* Find(std::string_view option) const;
    float Number(std::string_view option, float fallback) const;
    // Where each copy goes: scaled, pointed, turned and moved, then mirrored and repeated in the order written.
    std::vector<Mat4> Placements() const;
    [[noreturn]] void Fail(std::string_view problem) const { m_Source.Fail(problem); }

    std::string verb;
    // "red,blue" gives the copies red and blue by turns.
    std::vector<std::string> subjects;
    std::vector<float> sizes;
    std::vector<Option> options;
    // `main=red` makes "main" mean red within a used recipe.
    std::vector<std::pair<std::string, std::string>> colors;

private:
    void CheckOptions() const;
    Vec3 Direction(const std::string& axis) const;
    Mat4 Placement() const;
    std::vector<Mat4> Copies(const Option& option) const;

    Json m_Source;
};

std::vector<std::string> Split(std::string_view text, char separator);
std::optional<float> ParseNumber(std::string_view word);

}  // namespace mg::recipe
