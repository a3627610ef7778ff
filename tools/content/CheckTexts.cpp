/*
 * Reads the JSON files of a language's folder into one map from key to text, and tests such maps
 * in two ways. CheckTerms asks whether the terms used by the content tables have an English text.
 * CheckLanguages needs no tables: it holds each language against the English map, in both
 * directions. English is the measure in both, so a term has to be added there first.
 */
#include <map>

#include "content/ContentCheck.h"
#include "engine/storage/Json.h"
#include "engine/text/Fonts.h"
#include "engine/text/Localization.h"

namespace mg {
namespace {

using Texts = std::map<std::string, std::string>;

std::string FolderOf(std::string_view language) { return fmt::format("text/{}", language); }

// A folder that cannot be opened gives an empty map instead of an exception, so CheckLanguage then
// reports each English term as missing. Subfolders are not entered, and a key found in two files
// keeps the text read last.
Texts ReadTexts(const std::filesystem::path& folder, std::string_view language) {
    Texts texts;
    std::error_code noFolder;
    for (const auto& file : std::filesystem::directory_iterator(folder / FolderOf(language), noFolder)) {
        if (file.path().extension() != ".json") continue;
        for (const auto& [key, text] : Json::Load(file).Members()) texts[key] = text.As<std::string>();
    }
    return texts;
}

bool TakesValue(std::string_view text) { return text.find("XXX") != text.npos; }

// The first loop finds terms that the language lacks, the second judges the terms it has.
void CheckLanguage(std::string_view language, const Texts& texts, const Texts& english, Findings& findings) {
    const std::string place = FolderOf(language);
    for (const auto& [key, text] : english) findings.About(place, key).Require(texts.contains(key), "is missing");
    for (const auto& [key, text] : texts) {
        const Findings::Subject term = findings.About(place, key);
        const auto original = english.find(key);
        term.Require(original != english.end(), "is stale: English has no such term");
        term.Require(!text.empty(), "is empty");
        term.Require(HasGlyphs(text), "has a character that no font can draw");
        // A stale term has no English text to compare with, and `original` must not be
        // dereferenced.
        if (original == english.end()) continue;
        // If the English is "Costs XXX", a translation without XXX would lose the number, and one
        // with an extra XXX would show it raw.
        term.Require(TakesValue(text) == TakesValue(original->second), "must have XXX if and only if the English has");
    }
}

}  // namespace

void CheckTerms(const GameContent& content, const std::filesystem::path& folder, Findings& findings) {
    const Texts english = ReadTexts(folder, "en");
    // Takes any number of terms, so that a record's name and descriptions go in one call. A key
    // such as "item/box" needs an entry in the English map, while "Box" passes as it is.
    const auto check = [&](const auto&... terms) {
        for (const std::string& key : {terms.Key()...}) {
            // A term without a slash is its own English text.
            findings.About("text/en", key).Require(key.find('/') == key.npos || english.contains(key), "has no text");
        }
    };
    for (const ItemData& item : content.stock.m_ItemDataList) check(item.name);
    for (const QuestData& quest : content.stock.m_QuestDataList) check(quest.name, quest.description);
    for (const ShelfData& data : content.shelves.m_ShelfDataList) check(data.name, data.description, data.boosterName);
    for (const RestockerData& vehicle : content.shelves.m_RestockerDataList) check(vehicle.name, vehicle.description);

    const MonsterData_Asset& cards = content.cards;
    for (const auto* run : {&cards.m_DataList, &cards.m_KorvaneDataList, &cards.m_FantasyRPGDataList,
                            &cards.m_CatJobDataList, &cards.m_SpecialCardImageList}) {
        for (const MonsterData& monster : *run) check(monster.Name);
    }
}

std::vector<std::string> CheckLanguages(const std::filesystem::path& folder) {
    Findings findings;
    const Texts english = ReadTexts(folder, "en");
    for (const std::string_view language : Localization::Languages()) {
        CheckLanguage(language, ReadTexts(folder, language), english, findings);
    }
    return findings.Lines();
}

}  // namespace mg
