#include "content/ContentCheck.h"

#include <set>

#include "engine/storage/Json.h"

namespace mg {
namespace {

std::set<std::string> EnglishKeys(const std::filesystem::path& folder) {
    std::set<std::string> keys;
    for (const auto& file : std::filesystem::directory_iterator(folder / "text/en")) {
        if (file.path().extension() != ".json") continue;
        for (const auto& [key, text] : Json::Load(file).Members()) keys.insert(key);
    }
    return keys;
}

}  // namespace

void CheckTerms(const GameContent& content, const std::filesystem::path& folder, Findings& findings) {
    const std::set<std::string> english = EnglishKeys(folder);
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

std::vector<std::string> CheckContent(const GameContent& content, const std::filesystem::path& folder) {
    Findings findings;
    CheckObjects(content, findings);
    CheckGoods(content, findings);
    CheckProgression(content, findings);
    CheckCards(content, findings);
    CheckTerms(content, folder, findings);
    return findings.Lines();
}

}  // namespace mg
