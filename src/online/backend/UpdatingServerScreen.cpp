#include "online/backend/UpdatingServerScreen.h"

#include "core/audio/SoundManager.h"
#include "core/ui/kit/Kit.h"
#include "engine/anim/Animation.h"

namespace mg {

void UpdatingServerScreen::Build() {
    using namespace kit;
    auto group = Group(Layer(GetNode(), UILayer::Busy)).Named("Busy").Hidden();
    m_ScreenGrp = group;
    Dimmer(group);
    auto note = Panel(Row(group, {.gap = 24, .padding = {48, 36}}));
    Icon(note, "icons/refresh", 72).Tint(Palette::Brand).GetNode().Add<Spin>(300);
    Label(note, "One moment..."_t, TextStyle::Heading);
    // It takes the presses at once, but shows only if the answer is slow: a quick one should not flash.
    m_ScreenGrp->Add<Animation>(AnimationClip("FadeIn").Alpha("", {{0, 0}, {0.15f, 0}, {0.3f, 1}})).PlayOnEnable();
}

void UpdatingServerScreen::OpenScreen() {
    SoundManager::PlayAudio("SFX_Popup");
    Instance()->m_ScreenGrp->SetActive(true);
    Instance()->m_IsActive = true;
}

void UpdatingServerScreen::CloseScreen() {
    Instance()->m_ScreenGrp->SetActive(false);
    Instance()->m_IsActive = false;
}

}  // namespace mg
