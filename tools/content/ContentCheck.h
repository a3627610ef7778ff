#pragma once

// The limits that the game's code puts on tables that are well formed. A table that breaks one loads, and then loses
// a player's objects or strands them.

#include <fmt/format.h>

#include <filesystem>
#include <string>
#include <vector>

#include "core/content/GameContent.h"

namespace mg {

// Collects one line for each broken limit: the file, the record and the rule.
class Findings {
public:
    class Subject {
    public:
        void Require(bool holds, std::string_view rule) const {
            if (!holds) m_Lines.push_back(fmt::format("{}: {}", m_Place, rule));
        }

    private:
        friend Findings;
        Subject(std::vector<std::string>& lines, std::string place) : m_Lines(lines), m_Place(std::move(place)) {}

        std::vector<std::string>& m_Lines;
        std::string m_Place;
    };

    Subject About(std::string_view file, std::string_view record) {
        return {m_Lines, fmt::format("{}: {}", file, record)};
    }
    const std::vector<std::string>& Lines() const { return m_Lines; }

private:
    std::vector<std::string> m_Lines;
};

void CheckObjects(const GameContent& content, Findings& findings);
void CheckGoods(const GameContent& content, Findings& findings);
void CheckProgression(const GameContent& content, Findings& findings);
void CheckCards(const GameContent& content, Findings& findings);
// Every record's terms have an English text in `folder`/text/en.
void CheckTerms(const GameContent& content, const std::filesystem::path& folder, Findings& findings);

// All of the above. Empty when the content is sound.
std::vector<std::string> CheckContent(const GameContent& content, const std::filesystem::path& folder);
// Every language has exactly the English terms, keeps their "XXX", and can be drawn. Empty when that holds.
std::vector<std::string> CheckLanguages(const std::filesystem::path& folder);

// Whether a per-level list has the entries 0 to the top level.
bool IsFull(const auto& list) { return std::ssize(list) == kTopLevel + 1; }
// The same for lists that may be left out.
bool AreFullOrEmpty(const auto&... lists) { return ((lists.empty() || IsFull(lists)) && ...); }

}  // namespace mg
