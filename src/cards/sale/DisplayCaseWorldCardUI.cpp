/*
 * Keeps one small world canvas per sale slot and hides or fills it as the slot changes.
 * UpdateCardPos spreads the canvases over the markers of the display case's model, and
 * UpdateCardData sets the content of a single slot. A card is visible only when its slot is filled
 * and the whole group is switched on.
 */
#include "cards/sale/DisplayCaseWorldCardUI.h"

#include "cards/face/CardUI.h"
#include "cards/sale/SaleCardDisplayScreen.h"
#include "core/ui/kit/Kit.h"
#include "engine/anim/Animation.h"
#include "engine/render/Camera.h"
#include "engine/render/Model.h"
#include "engine/ui/Canvas.h"

namespace mg {
namespace {

// The card is laid out at this width and then scaled to its size in the world: 0.31 / 100 gives a
// scale of 0.0031.
constexpr float kWidthOnCanvas = 100;
constexpr float kLeanDegrees = 30;
constexpr float kStandingWidth = 0.31f, kHoveringWidth = 0.24f;

const auto kBob = AnimationClip("Bob").Position("", {{0, 0}, {1.2f, {0, 8, 0}}, {2.4f, 0}}).Loop();

}  // namespace

void DisplayCaseWorldCardUI::Build() {
    m_CardsGrp = &GetNode().AddChild("Cards");
    m_CardsGrp->SetActive(false);
    for (int i = 0; i < SaleCardDisplayScreen::kSlotCount; ++i) {
        Node& group = m_CardsGrp->AddChild(fmt::format("WorldCard{}", i));
        kit::WorldLayer(group).Pivot(0.5f, 0).Hidden();
        // Not a label, so that whoever walks in front hides it.
        group.Get<Canvas>()->m_FacesCamera = false;
        auto view = kit::Make<CardUI>(group, "Card", kWidthOnCanvas);
        m_Cards.push_back({&group, view, &view.GetNode().Add<Animation>(kBob).PlayOnEnable()});
    }
}

// The side is chosen from the camera's direction at the time of the call, so it has to be called
// again when the case or the camera turns.
void DisplayCaseWorldCardUI::UpdateCardPos(const Node& objectGrp) {
    const Model& model = *Models::Get("objects/SellCardDisplay");
    // They line up with the case, but never turn their backs on the player.
    const bool facesAway = glm::dot(objectGrp.Forward(), Camera::Main()->GetNode().Forward()) < 0;
    const Quat rotation = objectGrp.Rotation() * Euler(kLeanDegrees, facesAway ? 180 : 0, 0);
    auto card = m_Cards.begin();
    for (const auto& [name, width] : {std::pair("Card", kStandingWidth), std::pair("CardAbove", kHoveringWidth)}) {
        for (const ModelMarker& marker : model.Markers(name)) {
            // Slots are dealt out in order, first to the standing places and then to the hovering
            // ones. Surplus markers are ignored, and surplus cards stay where they were.
            if (card == m_Cards.end()) return;
            Node& group = *card++->group;
            group.SetPosition(objectGrp.TransformPoint(marker.position));
            group.SetRotation(rotation);
            group.SetLocalScale(width / kWidthOnCanvas);
        }
    }
}

void DisplayCaseWorldCardUI::SetCardsShown(bool isShown) { m_CardsGrp->SetActive(isShown); }

// An index outside the slots throws. An empty slot is only hidden and keeps its old face.
void DisplayCaseWorldCardUI::UpdateCardData(int index, const std::optional<CardData>& cardData) {
    const WorldCard& card = m_Cards.at(index);
    card.group->SetActive(cardData.has_value());
    if (!cardData) return;
    card.view->SetCardUI(*cardData);
    // They bob together.
    for (const WorldCard& other : m_Cards) other.anim->Rewind();
}

}  // namespace mg
