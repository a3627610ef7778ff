/*
 * Fills the floating label's texts and timers and switches between its four groups. The main text
 * is written to two places at once, the main group and the upgrade group, so it can still be read
 * while an upgrade timer shows. Which group shows is recorded nowhere but in the nodes' active
 * flags: ShowOnly sets them and ShownGroup reads them back.
 */
#include "shop/objects/PlacedObjectWorldUI.h"

#include <algorithm>

#include "core/player/GameInstance.h"
#include "engine/scene/Node.h"
#include "engine/text/Localization.h"
#include "engine/ui/UIImage.h"
#include "engine/ui/UIText.h"
#include "shop/ShopGameMode.h"

namespace mg {

namespace {

constexpr int kPercentPerColor = 25;

// One colour for each quarter, from full to empty.
Color FillColor(int percent) {
    const auto& colors = ShopGameMode::m_ColorList;
    const int last = static_cast<int>(colors.size()) - 1;
    // With five colours, 100 takes the first, 60 the third and 10 the last. The clamp keeps
    // percentages above 100 and shorter lists in bounds; the list must not be empty.
    return colors[last - Clamp(percent / kPercentPerColor, 0, last)];
}

}  // namespace

void PlacedObjectWorldUI::UpdateObjectInfo(Vec3 position, const Node& pivot, int level) {
    GetNode().SetPosition(position);
    m_PivotGrp->SetPosition(pivot.Position());
    // Leaves the main text empty and its capsules hidden, so a percentage must be written after
    // this call.
    UpdateLevelText(level);
}

void PlacedObjectWorldUI::UpdateLevelText(int /*level*/) { SetMainText({}); }

void PlacedObjectWorldUI::UpdateCapacityPercentText(int percent) {
    SetMainText(fmt::format("{}%", percent), FillColor(percent));
}

void PlacedObjectWorldUI::UpdateSellCardCapcityPercentText(int current, int max) {
    // A limit of 0 counts as empty instead of being divided by. 7 of 20 gives 35, which only picks
    // the colour; the text reads 7/20.
    const int percent = max > 0 ? FloorToInt(static_cast<float>(current) / max * 100) : 0;
    SetMainText(fmt::format("{}/{}", GroupDigits(current), GroupDigits(max)), FillColor(percent));
}

void PlacedObjectWorldUI::UpdateRestockerInfo(Vec3 position, const Node& pivot, int level) {
    UpdateObjectInfo(position, pivot, level);
    // UpdateObjectInfo has just hidden both capsules. Below level 1 they stay hidden; otherwise
    // the loop fills them and shows them again.
    if (level < 1) return;
    for (UIText* label : {m_LevelText, m_UpgradingLevelText}) {
        label->SetText("LV XXX"_t, level);
        label->GetNode().Parent()->SetActive(true);
    }
}

void PlacedObjectWorldUI::SetHeight(float height) { m_ObjectGrp->SetLocalPosition({0, height, 0}); }

void PlacedObjectWorldUI::SetMainText(const std::string& text, Color color) {
    for (UIText* label : {m_LevelText, m_UpgradingLevelText}) {
        label->SetText(text);
        label->m_Color = color;
        // No empty capsules.
        label->GetNode().Parent()->SetActive(!text.empty());
    }
}

Node& PlacedObjectWorldUI::ShownGroup() const {
    for (Node* group : {m_Upgrade.group, m_Restock.group, m_DoneRestockGrp}) {
        if (group->IsActiveSelf()) return *group;
    }
    // Also the answer when no group is active, so the caller gets a node in any case.
    return *m_MainGrp;
}

void PlacedObjectWorldUI::ShowOnly(const Node* shown) {
    for (Node* group : {m_MainGrp, m_Upgrade.group, m_Restock.group, m_DoneRestockGrp})
        group->SetActive(group == shown);
}

void PlacedObjectWorldUI::Timer::Show(float passed, float total) const {
    // A timer without a duration shows as full and keeps its old text. With 45 of 60 passed, the
    // bar stands at 0.75 and the text gives 15 seconds.
    fillImage->SetFillAmount(total != 0 ? passed / total : 1);
    // More time than the total can have passed, for an upgrade that falls due during a drag; the
    // text then stays at zero.
    if (total != 0) timeLeftText->SetText(GameInstance::GetTimeString(std::max(total - passed, 0.f)));
}

}  // namespace mg
