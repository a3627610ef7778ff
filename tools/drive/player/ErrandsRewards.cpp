// What costs nothing: packs, quest rewards, boosts and the attract button.

#include "cards/packs/OpenPackCardScreen.h"
#include "core/content/InventoryBase.h"
#include "core/player/CPlayerData.h"
#include "drive/player/Errands.h"
#include "engine/scene/Scene.h"
#include "screens/quests/QuestScreen.h"
#include "screens/quests/QuestUI.h"

namespace mg::drive {
namespace {

// Fewer are left for another visit.
constexpr int kPacksWorthOpening = 3;
constexpr int kAttractTaps = 5;

bool IsWorthOpening(ECollectionPackType type) {
    return InventoryBase::GetCollectionPackCount(type) >= kPacksWorthOpening;
}

void OpenBatch(Hands& hands, const std::string& tile) {
    hands.Press(tile + "/OpenManyButton");
    const auto isRevealing = [] { return OpenPackCardScreen::Instance()->IsScreenOpen(); };
    hands.Expect("the packs open", isRevealing);
    // Looks at most 40 times, about 12 seconds in all. Doubling is tried first and skipping only
    // when that is not shown; when neither shows, the next look tries again.
    for (int glance = 0; glance < 40 && isRevealing(); ++glance) {
        hands.Wait(0.3f);
        if (!hands.PressIfShown("DoubleFameButton")) hands.PressIfShown("SkipAllButton");
    }
    hands.Expect("the reveal ends", std::not_fn(isRevealing));
}

}  // namespace

void OpenPacks(Hands& hands) {
    const auto& types = InventoryBase::GetShownCollectionPackType();
    // Leaves before the first press, so with too few packs no screen is opened.
    if (std::ranges::none_of(types, IsWorthOpening)) return;
    hands.Press("CardsTab");
    hands.Press("PackListButton");
    for (const ECollectionPackType type : types) {
        if (!IsWorthOpening(type)) continue;
        const std::string tile = "Pack_" + EnumName(type);
        hands.TurnTo(tile);
        while (IsWorthOpening(type)) OpenBatch(hands, tile);
    }
}

void ClaimQuests(Hands& hands) {
    for (const QuestUI* quest : Scene::FindFirst<QuestScreen>()->m_ActiveQuestUIList) {
        // A quest may have a further reward ready once one is claimed, hence the loop.
        while (quest->CanClaimQuestReward()) {
            // Once the quest screen is open, later claims go on from there without the tab.
            if (IsOnFloor()) hands.Press("QuestsTab");
            const std::string button = quest->GetNode().Name() + "/ClaimQuest";
            // Taken before the press, as a rise in gems is the sign that the claim worked.
            const int gems = CPlayerData::m_GemAmount;
            hands.ScrollTo(button);
            hands.Press(button);
            hands.Expect("the quest pays", [gems] { return CPlayerData::m_GemAmount > gems; });
        }
    }
}

void ClaimDailyReward(Hands& hands) {
    // Without the first button there is nothing to claim, and ClaimDaily is not looked for.
    if (hands.PressIfShown("DailyRewardButton")) hands.Press("ClaimDaily");
}

void ClaimBoosts(Hands& hands) {
    for (const char* boost : {"MegaBlastButton", "CustomerBoost", "CoinBoost", "GemBoost", "StockBoost"}) {
        hands.PressIfShown(boost);
    }
}

void AttractCustomers(Hands& hands) {
    const Node* button = FindPressable("AttractButton");
    // The place is found once and kept as a point, so the taps do not look for the button again.
    // No point means no taps, and leaving the floor ends them early.
    const std::optional<Vec2> point = button ? Locate(*button) : std::nullopt;
    for (int tap = 0; point && tap < kAttractTaps && IsOnFloor(); ++tap) hands.TapAt(*point);
}

}  // namespace mg::drive
