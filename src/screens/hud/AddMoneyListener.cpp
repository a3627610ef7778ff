/*
 * Shows a floating "+ $" text for coin records marked m_NoLerp and ignores those without the mark.
 * The label stays hidden until the first such sum, and a further one rewrites it and replays the
 * clip.
 */
#include "screens/hud/AddMoneyListener.h"

#include "core/events/CEventManager.h"
#include "core/events/CurrencyEvents.h"
#include "core/player/GameInstance.h"
#include "core/ui/kit/Kit.h"
#include "engine/anim/Animation.h"

namespace mg {
namespace {

// Rises 60 units in 1.2 s, slowing towards the end. It is fully opaque from 0.1 s to 0.9 s and has
// faded out on arrival.
const auto kFloatUp = AnimationClip("FloatUp")
                          .Position("", {{0, {0, -60, 0}}, {1.2f, 0, Ease::OutCubic}})
                          .Alpha("", {{0, 0}, {0.1f, 1}, {0.9f, 1}, {1.2f, 0}});

}  // namespace

void AddMoneyListener::Build() {
    using namespace kit;
    m_TextGrp = Group(GetNode()).Hidden();
    m_Text = Label(m_TextGrp, TextStyle::Heading).Outlined(Palette::Coins).OneLine();
    m_Anim = &m_TextGrp->Add<Animation>(kFloatUp);
}

void AddMoneyListener::OnEnable() { CEventManager::AddListener(this, &AddMoneyListener::CPlayer_OnAddCoin); }

void AddMoneyListener::OnDisable() { CEventManager::RemoveListeners(this); }

void AddMoneyListener::CPlayer_OnAddCoin(const CEventPlayer_AddCoin& evt) {
    if (!evt.m_NoLerp) return;
    m_Text->SetText("+ $" + GameInstance::GetBigNumberValueString(evt.m_CoinValue));
    m_TextGrp->SetActive(true);
    m_Anim->Replay();
}

}  // namespace mg
