/*
 * Records the wanted visibility from events or direct calls, and lets Update apply it to the
 * canvas group and start the matching fade.
 */
#include "screens/hud/CanvasFadeListener.h"

#include "core/events/CEventManager.h"
#include "core/events/ScreenEvents.h"
#include "engine/anim/Animation.h"
#include "engine/ui/Canvas.h"

namespace mg {
namespace {

constexpr float kFadeSeconds = 0.15f;
const auto kFadeIn = AnimationClip("FadeInCanvasGroup").Alpha("", {{0, 0}, {kFadeSeconds, 1}});
const auto kFadeOff = AnimationClip("FadeOffCanvasGroup").Alpha("", {{0, 1}, {kFadeSeconds, 0}});

}  // namespace

void CanvasFadeListener::Build() {
    m_CanvasGroup = &CanvasGroup::Of(GetNode());
    m_Anim = &GetNode().Add<Animation>(kFadeIn, kFadeOff);
}

void CanvasFadeListener::OnEnable() {
    CEventManager::AddListener(this, &CanvasFadeListener::OnSetCanvasGroupVisibility);
}

void CanvasFadeListener::OnDisable() { CEventManager::RemoveListeners(this); }

void CanvasFadeListener::OnSetCanvasGroupVisibility(const CEventPlayer_SetCanvasGroupVisibility& evt) {
    SetVisibility(evt.m_IsVisible);
}

void CanvasFadeListener::SetVisibility(bool isVisible) {
    m_IsVisible = isVisible;
    // Restarts the wait: the next Update only sets the flag and the one after it acts. A hide
    // followed by a show before then leaves m_IsVisible equal to m_LastVisible, so no fade plays.
    m_IsNextFrame = false;
}

void CanvasFadeListener::Update() {
    if (m_IsNextFrame && m_IsVisible != m_LastVisible) {
        // Input switches when the fade starts, not when it ends 0.15 s later.
        m_LastVisible = m_CanvasGroup->m_Interactable = m_IsVisible;
        m_CanvasGroup->SetBlocksRaycasts(m_IsVisible);
        m_Anim->Play((m_IsVisible ? kFadeIn : kFadeOff).Name());
    }
    m_IsNextFrame = true;
}

}  // namespace mg
