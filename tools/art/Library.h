// The recipes, pieces and named colours of content/art, as read from their files. docs/art.md gives the notation.
#pragma once

#include <filesystem>
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "art/Colour.h"
#include "art/Region.h"

namespace mg::art {

// A mistake in a recipe; the message begins with its file and line.
struct RecipeError : std::runtime_error {
    RecipeError(const std::string& place, const std::string& what) : std::runtime_error(place + ": " + what) {}
};

// "4", "4,5" or "4,5,6". A number left out of a pair repeats the first.
struct Tuple {
    Point xy{0, 0};
    double z = 0;
    int count = 0;
    bool isCorner = false;
};

enum class Finish { Solid, Flat, Marking, Join, Cut, Glow };

struct Statement {
    std::string place;
    std::string name;
    std::vector<Tuple> numbers;
    std::vector<std::string> colours;
    Finish finish = Finish::Solid;
    double opacity = 1;
    double turn = 0;
    bool isFlipped = false;
    bool isPaired = false;
    bool isSymmetric = false;
    bool floats = false;
    int copies = 1;
    double turnPerCopy = 0;
    Point movePerCopy{0, 0};
    std::vector<Statement> body;
};

struct Monster {
    std::string name;
    std::vector<std::string> sets;
};

class Library {
public:
    // Reads every .art file below the folder.
    static Library Load(const std::filesystem::path& folder);

    void Read(const std::string& fileName, std::string_view text);

    const std::vector<Monster>& Monsters() const { return m_Monsters; }
    // A piece or a monster: its heading, with what it draws as the body.
    const Statement* FindDrawing(const std::string& name) const;
    const Colour* FindColour(const std::string& name) const;

private:
    Statement& Define(Statement heading);

    std::vector<Monster> m_Monsters;
    std::map<std::string, Statement> m_Drawings;
    std::map<std::string, Colour> m_Colours;
};

}  // namespace mg::art
