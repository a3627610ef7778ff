/*
 * Lays out the upgrade pop-up: the unlock note, the tiles of required objects and, below them, the
 * offer. Both notes are always built, and the screen switches them on or off at each opening.
 */
#include "core/ui/GenericObjectDisplayUI.h"
#include "core/ui/kit/Kit.h"
#include "screens/upgrade/ShelfUpgradeScreen.h"

namespace mg {

void ShelfUpgradeScreen::Build() {
    using namespace kit;
    constexpr int kRequiredTiles = 4;
    const Frame popup = BuildSubject(1);

    auto unlocks = Row(popup.body, {.gap = 12, .padding = {24, 18}});
    Backdrop(unlocks, Palette::Coins.Mixed(kWhite, 0.7f));
    Icon(unlocks, "icons/gift", 72);
    m_UnlockNewShelfText = Label(unlocks);
    m_UnlockNewShelfGrp = unlocks;

    auto required = Inset(Column(popup.body, {.gap = 12, .padding = 18}));
    m_BuildingRequiredGrp = required;
    Label(required, "Build these first"_t, TextStyle::Heading);
    auto tiles = Row(required, {.gap = 12});
    for (int i = 0; i < kRequiredTiles; ++i) {
        auto tile = Make<GenericObjectDisplayUI>(tiles, "Required", 132).Width(204);
        // `i` is captured by value, so each tile reports its own position, which matches its place
        // in the list.
        Pressable(tile, [this, i] { OnPressRequiredBuilding(i); });
        m_RequiredBuildingDisplayUIList.push_back(tile);
    }

    BuildOffer(popup.body);
}

}  // namespace mg
