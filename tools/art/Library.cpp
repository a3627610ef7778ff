/*
 * Reads .art files into a tree of statements for each drawing, with tables of monsters and named
 * colours beside it. Load hands the files to Read one at a time; SplitIntoPhrases cuts the text
 * into words, ParseStatement sorts the words by their form, and Read hangs each statement in the
 * innermost open group. The names of shapes, pieces and colours inside a drawing are not looked up
 * here, so a misspelt one is stored and comes to light only when the drawing is composed.
 */
#include "art/Library.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <fstream>
#include <optional>
#include <set>
#include <span>
#include <sstream>
#include <utility>

namespace mg::art {
namespace {

using Words = std::vector<std::string>;

// The words of one statement. A brace is the last word of the statement that it ends.
struct Phrase {
    std::string place;
    Words words;
};

// A line such as "at 4,5 { dot 2 }" gives three phrases: "at 4,5 {", "dot 2" and "}".
std::vector<Phrase> SplitIntoPhrases(const std::string& fileName, std::string_view text) {
    std::vector<Phrase> phrases;
    std::istringstream lines{std::string(text)};
    int number = 0;
    for (std::string line; std::getline(lines, line);) {
        Phrase phrase{fmt::format("{}:{}", fileName, ++number)};
        std::string word;
        // The added ';' flushes the last word and statement, so no statement runs on into the next
        // line.
        for (char c : line.substr(0, line.find("//")) + ';') {
            if (std::string_view(" \t\r;{}").find(c) == std::string_view::npos) {
                word += c;
                continue;
            }
            if (!word.empty()) phrase.words.push_back(std::exchange(word, {}));
            if (c == '{') phrase.words.push_back("{");
            // Empty phrases are dropped, which lets Read look at words[0] without a check.
            if ((c == ';' || c == '{' || c == '}') && !phrase.words.empty()) {
                phrases.push_back({phrase.place, std::exchange(phrase.words, {})});
            }
            if (c == '}') phrases.push_back({phrase.place, {"}"}});
        }
    }
    return phrases;
}

// The whole word must be used up: "4," and "4,5,6,7" both give nothing.
std::optional<Tuple> ParseTuple(std::string_view word) {
    Tuple tuple{.isCorner = word.ends_with('!')};
    const char* end = word.data() + word.size() - tuple.isCorner;
    const char* next = word.data();
    for (double* value : {&tuple.xy.x, &tuple.xy.y, &tuple.z}) {
        const auto [stop, error] = std::from_chars(next, end, *value);
        if (error != std::errc()) return std::nullopt;
        // "4" becomes 4,4 here; in "4,5" the next round overwrites y with 5.
        if (++tuple.count == 1) tuple.xy.y = tuple.xy.x;
        if (stop == end) return tuple;
        if (*stop != ',') return std::nullopt;
        next = stop + 1;
    }
    return std::nullopt;
}

bool ReadFlag(const std::string& word, Statement& statement) {
    static const std::map<std::string, Finish> kFinishes{
        {"flat", Finish::Flat}, {"in", Finish::Marking}, {"join", Finish::Join}, {"cut", Finish::Cut}};
    static const std::map<std::string, bool Statement::*> kSwitches{{"flip", &Statement::isFlipped},
                                                                    {"pair", &Statement::isPaired},
                                                                    {"sym", &Statement::isSymmetric},
                                                                    {"floats", &Statement::floats}};
    if (kFinishes.contains(word)) statement.finish = kFinishes.at(word);
    if (kSwitches.contains(word)) statement.*kSwitches.at(word) = true;
    return kFinishes.contains(word) || kSwitches.contains(word);
}

// An option is a name with its numbers attached: r30, o50, spin6, fan3,20, row4,8,0.
bool ReadOption(std::string_view word, Statement& statement) {
    // "fan3,20" splits into "fan" and "3,20". The colour "a-" splits into "a" and "-", which is no
    // number, so it is refused here and stays a colour.
    const size_t split = std::min(word.find_first_of("-.0123456789"), word.size());
    const std::string_view name = word.substr(0, split);
    const std::optional<Tuple> value = ParseTuple(word.substr(split));
    if (!value) return false;

    if (name == "r") {
        statement.turn = value->xy.x;
    } else if (name == "o") {
        statement.opacity = value->xy.x / 100;
    } else if (name == "spin" || name == "fan") {
        statement.copies = static_cast<int>(value->xy.x);
        // "spin6" spreads six copies 60 degrees apart over a full circle, while "fan3,20" sets
        // three copies 20 degrees apart.
        statement.turnPerCopy = name == "spin" ? 360 / value->xy.x : value->xy.y;
    } else if (name == "row") {
        statement.copies = static_cast<int>(value->xy.x);
        // The count takes up x, so the step is in y and z: "row4,8,0" moves each copy 8 across and
        // 0 down.
        statement.movePerCopy = {value->xy.y, value->z};
    } else {
        return false;
    }
    return true;
}

Statement ParseStatement(const std::string& place, std::span<const std::string> words) {
    // Happens when 'piece' or 'monster' stands without a name.
    if (words.empty()) throw RecipeError(place, "a name is missing");
    Statement statement{.place = place, .name = words[0]};
    for (const std::string& word : words.subspan(1)) {
        if (const std::optional<Tuple> tuple = ParseTuple(word)) {
            statement.numbers.push_back(*tuple);
        } else if (word != "{" && !ReadFlag(word, statement) && !ReadOption(word, statement)) {
            // Whatever nothing else claims is kept as a colour, and the Composer reports it if it
            // is none.
            statement.colours.push_back(word);
        }
    }
    return statement;
}

}  // namespace

Library Library::Load(const std::filesystem::path& folder) {
    // Directories are listed in no fixed order; the sorted set keeps the monsters in the same
    // order on each run.
    std::set<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        if (entry.path().extension() == ".art") files.insert(entry.path());
    }
    Library library;
    for (const std::filesystem::path& file : files) {
        std::ostringstream text;
        text << std::ifstream(file).rdbuf();
        library.Read(file.lexically_relative(folder).string(), text.str());
    }
    return library;
}

void Library::Read(const std::string& fileName, std::string_view text) {
    // Local to one call, so each file needs a 'sets' line of its own.
    Words sets;
    // The drawing being read, then the groups that are open inside it.
    std::vector<Statement*> open;
    const auto expectGroupsClosed = [&] {
        // The first entry is the drawing itself, which has no closing brace, so only entries above
        // it are unclosed groups.
        if (open.size() > 1) throw RecipeError(open.back()->place, "this group is never closed");
    };

    for (const auto& [place, words] : SplitIntoPhrases(fileName, text)) {
        const std::span<const std::string> rest = std::span(words).subspan(1);
        if (words[0] == "sets") {
            sets.assign(rest.begin(), rest.end());
        } else if (words[0] == "colour") {
            const std::optional<Colour> colour = rest.size() == 2 ? ParseHex(rest[1]) : std::nullopt;
            if (!colour) throw RecipeError(place, "expected 'colour NAME #rrggbb'");
            // A later line replaces an earlier colour of the same name, whereas Define refuses a
            // second drawing.
            m_Colours[rest[0]] = *colour;
        } else if (words[0] == "piece" || words[0] == "monster") {
            expectGroupsClosed();
            // The pointer stays good while other drawings are added, because a map does not move
            // its entries.
            open = {&Define(ParseStatement(place, rest))};
            if (words[0] == "piece") continue;
            if (sets.empty()) throw RecipeError(place, "a 'sets' line must come before the first monster");
            m_Monsters.push_back({rest[0], sets});
        } else if (words[0] == "}") {
            if (open.size() < 2) throw RecipeError(place, "no group is open");
            open.pop_back();
        } else {
            if (open.empty()) throw RecipeError(place, "expected 'piece' or 'monster'");
            // Growing a body may move the statements in it. That does not upset the open pointers,
            // because a body gets no new member while one of its own groups is still open.
            Statement& statement = open.back()->body.emplace_back(ParseStatement(place, words));
            if (words.back() == "{") open.push_back(&statement);
        }
    }
    expectGroupsClosed();
}

Statement& Library::Define(Statement heading) {
    // This lookup has to come before operator[], which would create the entry. Pieces and monsters
    // share one set of names.
    if (const Statement* first = FindDrawing(heading.name)) {
        throw RecipeError(heading.place, fmt::format("'{}' is already drawn at {}", heading.name, first->place));
    }
    Statement& drawing = m_Drawings[heading.name];
    return drawing = std::move(heading);
}

const Statement* Library::FindDrawing(const std::string& name) const {
    const auto found = m_Drawings.find(name);
    return found == m_Drawings.end() ? nullptr : &found->second;
}

const Colour* Library::FindColour(const std::string& name) const {
    const auto found = m_Colours.find(name);
    return found == m_Colours.end() ? nullptr : &found->second;
}

}  // namespace mg::art
