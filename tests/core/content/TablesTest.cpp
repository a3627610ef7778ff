/*
 * Checks how the JSON tables become typed content. Level lists may be written out, given as one
 * number or described by a curve, and the first tests read such snippets directly. The last one
 * breaks a single field of a copied content folder at a time and expects loading to stop with an
 * error that helps find the place.
 */
#include <gmock/gmock.h>

#include "core/content/GameContent.h"
#include "core/content/LevelList.h"
#include "engine/storage/Paths.h"
#include "support/ContentCopy.h"

namespace mg {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;

// The readers look a field up by name in a record, so the bare snippet is wrapped in an object
// with one field.
Json Record(const std::string& list) { return Json::Parse(R"({"list": )" + list + "}", "test.json"); }

TEST(LevelList, CurvesFillTheLevelsAfterTheirFirstEntries) {
    const auto read = [](const std::string& list) { return ReadIntLevelList(Record(list), "list"); };
    EXPECT_THAT(read(R"([3, "1.5K"])"), ElementsAre(3, 1500));
    // A single number fills levels 0 to 20, which makes 21 entries.
    EXPECT_EQ(read("7"), std::vector<int>(21, 7));

    const std::vector<int> line = read(R"({"start": 15, "step": 0.5, "max": 20})");
    // Steps of 0.5 raise the whole number only at every second level. Twenty of them would lead
    // from 15 to 25, so the maximum is what holds level 20 at 20.
    EXPECT_THAT(std::vector({line[0], line[1], line[2], line[9], line[20]}), ElementsAre(15, 15, 16, 19, 20));

    const std::vector<int> growth = read(R"({"first": [0, 5], "start": 100, "end": "1M"})");
    ASSERT_EQ(growth.size(), 21u);
    // The curve starts at level 2, after the two given entries, and grows by a constant factor
    // over 18 steps. Level 11 is halfway, 100 × 100 = 10,000. Level 10 would be about 5995 and is
    // kept to three digits, 5990.
    EXPECT_THAT(std::vector({growth[1], growth[2], growth[10], growth[11], growth[20]}),
                ElementsAre(5, 100, 5990, 10'000, 1'000'000));
}

TEST(LevelList, MoneyIsReadInNormalForm) {
    using enum ENumberNotation;
    EXPECT_THAT(
        ReadMoneyLevelList(Record(R"([999, 1000, "14B", "0.25K"])"), "list"),
        ElementsAre(BigNumberValue{None, 999}, BigNumberValue{K, 1}, BigNumberValue{B, 14}, BigNumberValue{None, 250}));
}

TEST(GameContent, ABrokenTableNamesItsFileAndField) {
    const struct {
        std::string file, pointer, value, named;
    } cases[] = {
        {"items.json", "/items/3/sellPrice", R"("12 coins")", "sellPrice"},
        {"items.json", "/items/3/baseCost", "-1", "baseCost"},
        {"items.json", "/items/3/itemWeight", "null", "itemWeight"},
        {"items.json", "/items/3/itemType", R"("GhostPack")", "itemType"},
        {"items.json", "/items/3/upgradeTimeList/start", "0", "upgradeTimeList"},
        {"items.json", "/items/3/upgradeTimeList", R"("5B")", "upgradeTimeList"},
        {"items.json", "/shown/0", R"("Max")", "shown"},
        {"objects.json", "/objects/1/capacityLst", "5", "capacityLst"},
        {"objects.json", "/objects/1/objectIndex", R"("MainCounter")", "twice"},
        {"objects.json", "/objects/1", "null", "SmallShelf"},
        {"objects.json", "/builderGemCosts", "[]", "builderGemCosts"},
        {"objects.json", "/builderGemCosts/2", "0", "builderGemCosts"},
        {"vehicles.json", "/slots/0", R"("None")", "slots"},
        {"quests.json", "/quests/0/gemRewardAmount", "[1]", "gemRewardAmount"},
        {"customers.json", "/customers", "[]", "customers"},
        {"cards/base.json", "/monsters/0/type", R"("MAX")", "type"},
        {"cards/expansions.json", "/expansions/0/showNames", "true", "showNames"},
    };
    const ContentCopy folder(Paths::Content());
    for (const auto& broken : cases) {
        folder.Set(broken.file, broken.pointer, broken.value);
        // Only the last part of the path is looked for, so the message need not repeat the cards
        // folder.
        const std::string fileName = std::filesystem::path(broken.file).filename();
        EXPECT_THAT([&] { GameContent::Load(folder.Path()); },
                    testing::ThrowsMessage<ContentError>(AllOf(HasSubstr(fileName), HasSubstr(broken.named))))
            << broken.pointer;
        // The table is restored before the next case; otherwise the earlier break would still be
        // there and could be the one reported.
        std::filesystem::copy_file(Paths::Content() / broken.file, folder / broken.file,
                                   std::filesystem::copy_options::overwrite_existing);
    }
}

}  // namespace
}  // namespace mg
