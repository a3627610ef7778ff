/*
 * Animates two totals from one clock, m_Seconds, while m_StartLerpFameTotal marks a running count.
 * Reset has to come before a new CountUp, because CountUp leaves the clock where it is; that also
 * lets JumpToEnd take effect before the count starts.
 */
#include "cards/packs/FameTally.h"

#include "core/audio/SoundManager.h"
#include "core/ui/kit/Kit.h"
#include "engine/anim/Animation.h"
#include "engine/base/Time.h"

namespace mg {

void FameTally::Build() {
    using namespace kit;
    auto row = Pill(AsRow(GetNode(), {.gap = 24, .padding = {48, 12}}), Palette::Dim).MinSize(720, 132);
    Icon(row, "icons/fame", 72);
    m_FameTotalText = Label(row, TextStyle::Heading).Tint(kWhite).OneLine().Named("FameTotal");
    Badge(row, Palette::Coins).text.FontSize(46).Tint(Palette::Text)->SetText("×2");
    Icon(row, "icons/right", 60);
    auto doubled = Row(row, {.gap = 12});
    Icon(doubled, "icons/fame", 96);
    m_FameTotalDoubleText =
        Label(doubled).FontSize(84).Tint(Palette::Fame.Mixed(kWhite, 0.35f)).OneLine().Named("FameTotalDouble");
    m_FinishAnim = &doubled.GetNode().Add<Animation>(
        AnimationClip("Finish").Scale("", {{0, 1}, {0.1f, 1.35f}, {0.4f, 1, Ease::OutBack}}));
}

void FameTally::Reset() {
    Stop();
    m_Seconds = 0;
    ShowValues();
}

// Takes the undoubled fame. The callback must not be empty, and it is not called if the count is
// cut short by Reset or by hiding the node.
void FameTally::CountUp(int fame, std::function<void()> onDone) {
    m_Fame = fame;
    m_OnDone = std::move(onDone);
    m_StartLerpFameTotal = true;
    SoundManager::SetEnableSound_ExpIncrease(true);
}

void FameTally::Update() {
    if (!m_StartLerpFameTotal) return;
    m_Seconds += Time::Delta();
    ShowValues();
    if (m_Seconds < kDoubleSeconds) return;
    Stop();
    m_FinishAnim->Replay();
    m_OnDone();
}

void FameTally::Stop() {
    // The exchange switches the sound off only if a count was running, so repeated calls do
    // nothing.
    if (std::exchange(m_StartLerpFameTotal, false)) SoundManager::SetEnableSound_ExpIncrease(false);
}

// With 300 fame both totals read 150 at 0.25 seconds and 300 at 0.5; then only the doubled one
// climbs, to 600 at one second.
void FameTally::ShowValues() {
    m_FameTotalText->SetText(GroupDigits(RoundToInt(m_Fame * Clamp01(m_Seconds / kPlainSeconds))));
    m_FameTotalDoubleText->SetText(GroupDigits(RoundToInt(2 * m_Fame * Clamp01(m_Seconds / kDoubleSeconds))));
}

}  // namespace mg
