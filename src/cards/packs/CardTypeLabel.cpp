/*
 * Shows a card's type name with two animations that Show restarts each time. The entrance runs on
 * the component's own node and the foil shimmer on the text below it, so their scales combine
 * instead of overwriting each other.
 */
#include "cards/packs/CardTypeLabel.h"

#include "cards/packs/RevealEffects.h"
#include "core/player/CPlayerData.h"
#include "core/ui/kit/Kit.h"
#include "engine/anim/Animation.h"

namespace mg {
namespace {

// From gold at 0 to ice blue at 1.
void SetShimmer(Node& text, float shimmer) {
    text.Get<UIText>()->m_Color = Color::Hex(0xFFE066).Mixed(Color::Hex(0x9AF0FF), shimmer);
}

}  // namespace

void CardTypeLabel::Build() {
    using namespace kit;
    m_Text = Label(GetNode(), TextStyle::Title).Outlined().OneLine();
    // The plain clip has a single key that puts the scale back to 1 after a foil card's pulse.
    m_FoilTextAnim = &m_Text->GetNode().Add<Animation>(AnimationClip("NoFoilText").Scale("", {{0, 1}}),
                                                       AnimationClip("FoilText")
                                                           .Value("", SetShimmer, {{0, 0}, {0.6f, 1}, {1.2f, 0}})
                                                           .Scale("", {{0, 1}, {0.6f, 1.05f}, {1.2f, 1}})
                                                           .Loop());
    // The delay is built into the keys, so it cannot change after Build. With a delay of 0.5 the
    // label fades in from 0.5 to 0.6 seconds and settles in size at 0.8.
    m_CardTypeTextEnterAnim =
        &GetNode().Add<Animation>(AnimationClip("Enter")
                                      .Alpha("", {{m_Delay, 0}, {m_Delay + 0.1f, 1}})
                                      .Scale("", {{m_Delay, 0.5f}, {m_Delay + 0.3f, 1, Ease::OutBack}}));
}

void CardTypeLabel::Show(const CardData& card) {
    GetNode().SetActive(true);
    m_Text->SetText(CPlayerData::GetFullCardTypeName(card));
    // The plain clip leaves the colour alone, so it must be set for each card or a shimmer colour
    // would remain.
    m_Text->m_Color = reveal::LightOf(card).Mixed(kWhite, 0.5f);
    m_FoilTextAnim->Replay(card.isFoil ? "FoilText" : "NoFoilText");
    m_CardTypeTextEnterAnim->Replay();
}

}  // namespace mg
