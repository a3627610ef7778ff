/*
 * Builds the three panels of the level-up flow: the level-up pop-up, the hint shown while a room
 * is chosen, and the reward pop-up. All start hidden, and ShowPanel switches between them later.
 * The grid of unlock tiles is sized from the game's content, so its length follows the data.
 */
#include "core/content/GameContent.h"
#include "core/content/InventoryBase.h"
#include "core/ui/GenericObjectDisplayUI.h"
#include "core/ui/kit/Kit.h"
#include "engine/anim/Animation.h"
#include "engine/render/ParticleSystem.h"
#include "screens/upgrade/MainCounterLevelUpScreen.h"

namespace mg {

using namespace kit;

namespace {

// Finds how many tiles the fullest level needs: 3 objects, 1 vehicle and 2 items make 6. It must
// add up the same three lists that ShowUnlocks goes through, or a level could have more subjects
// than tiles. Counting starts at 2, the first level reached by an upgrade.
std::size_t MostUnlocksOfALevel() {
    std::size_t most = 0;
    for (int level = 2; level <= kTopLevel; ++level) {
        most = std::max(most, InventoryBase::GetUnlockedShelfWhenUpgradeMainCounter(level).size() +
                                  InventoryBase::GetUnlockedRestockerWhenUpgradeMainCounter(level).size() +
                                  InventoryBase::GetUnlockedItemWhenUpgradeMainCounter(level).size());
    }
    return most;
}

void Confetti(Parent parent) {
    Stack(parent)
        .At(Anchor::Top)
        .GetNode()
        .Add<ParticleSystem>(
            ParticleOptions{.rate = 45,
                            .duration = 3,
                            .lifetime = {2.5f, 3.5f},
                            .speed = {200, 500},
                            .size = {18, 32},
                            .endScale = 1,
                            .direction = {0, -1, 0},
                            .spread = 35,
                            .area = {540, 0, 0},
                            .gravity = 180,
                            .colors = {Palette::Coins, Palette::Gems, Palette::Fame, Palette::Confirm}});
}

}  // namespace

void MainCounterLevelUpScreen::Build() {
    // Only the hint goes into this layer; both pop-ups are built on the screen's own node.
    auto layer = Layer(GetNode(), UILayer::Notice, -1);
    BuildLevelUpPanel(GetNode());

    auto hint = Pill(Row(layer, {.gap = 18, .padding = {48, 24}})).At(Anchor::Bottom, {24, 96}).MaxWidth(1008).Hidden();
    m_SelectNewRoomScreenGroup = hint;
    m_SelectNewRoomScreenGroup->Add<PopIn>();
    Icon(hint, "icons/door", 96);
    Label(hint, "Tap a marked room to open it"_t, TextStyle::Heading).Tint(kWhite);

    BuildRewardPanel(GetNode());
}

void MainCounterLevelUpScreen::BuildLevelUpPanel(Node& layer) {
    auto popup = Popup(layer, "Level Up!"_t);
    m_ScreenGroup = popup.root.Hidden();
    popup.panel.Width(1020);
    Confetti(popup.root);

    auto heading = Row(popup.body, {.gap = 24});
    // The picture is taken from the counter's content data, so the icon is made without a path and
    // gets its sprite afterwards.
    Icon(Spotlight(heading, 288), 240)->m_Sprite = InventoryBase::GetShelfData(EPlacedObjectIndex::MainCounter)->icon;
    auto level = Label(heading).FontSize(108).OneLine().Outlined(Palette::Coins);
    m_LevelText = level;
    // The number stays at scale 0 for 0.8 seconds and reaches full size at 1.1, well before the
    // first tile at 2.3. The screen replays the clip at each opening.
    m_Anim = &level.GetNode().Add<Animation>(
        AnimationClip("Stamp").Scale("", {{0, 0}, {0.8f, 0}, {1.1f, 1, Ease::OutBack}}));

    auto unlocks = Inset(Column(popup.body, {.gap = 12, .padding = 18}));
    Label(unlocks, "Now available"_t, TextStyle::Quiet);
    auto grid = Grid(unlocks, 4, {.gap = 18});
    // Tiles are made here only; ShowUnlocks hides and refills them, and the size of this list is
    // its limit.
    for (std::size_t i = MostUnlocksOfALevel(); i > 0; --i) {
        m_UnlockedBuildingDisplayUIList.push_back(Make<GenericObjectDisplayUI>(grid, "Tile", 132.f));
    }
    Button(Row(popup.body), "Expand the shop"_t, ButtonStyle::Confirm, [this] { OnPressExpandShop(); })
        .Named("ExpandShop")
        .Width(600);
}

void MainCounterLevelUpScreen::BuildRewardPanel(Node& layer) {
    auto popup = Popup(layer, "New Room!"_t);
    m_UnlockRoomRewardScreenGroup = popup.root.Hidden();
    Icon(Spotlight(popup.body, 420, Palette::Fame), "icons/fame", 240).GetNode().Add<Pulse>(0.05f);
    // The amount is written once, at build time, while the payout reads the setting again. A
    // setting changed in between would not show here.
    Label(popup.body).FontSize(108).Outlined(Palette::Fame)->SetText("+" + GroupDigits(GetFameRewardAmount()));
    Label(popup.body, "A bigger shop is the talk of the town."_t);
    Button(Row(popup.body), "Collect"_t, ButtonStyle::Confirm, [this] { OnPressCloseRewardScreen(); })
        .Named("CloseReward")
        .Width(480);
}

}  // namespace mg
