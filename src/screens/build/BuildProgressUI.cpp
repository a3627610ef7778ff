/*
 * Shows one job and counts it down on its own copy of the times. The list hands over a job through
 * UpdateUI, then calls UpdateTime once a second, and the entry reports back when no time is left.
 */
#include "screens/build/BuildProgressUI.h"

#include <algorithm>

#include "core/ui/kit/Kit.h"
#include "engine/anim/Tween.h"
#include "screens/build/BuildProgressListScreen.h"
#include "screens/upgrade/UpgradeTexts.h"

namespace mg {

void BuildProgressUI::Build() {
    using namespace kit;
    auto row = Card(AsRow(GetNode(), {.gap = 12, .padding = {12, 6, 18, 12}})).Height(kMinPressable);
    row.GetNode().Add<UIButton>().m_OnClick = [this] { OnPress(); };
    // Two yoyo loops shrink the entry to 0.94 and bring it back to full size.
    m_Anim = &Tween::Scale(GetNode(), 1, 0.94f, {.seconds = 0.08f, .loops = 2, .loopType = LoopType::Yoyo});

    m_Image = Icon(row, 96);
    auto words = Column(row, {.gap = 2}).Grow();
    m_NameText = Label(words).FontSize(34).OneLine().AlignLeft().Height(48);
    m_Bar = ProgressBar(words, Palette::Confirm, 44);
}

void BuildProgressUI::UpdateUI(BuildProgress progress) {
    m_Progress = std::move(progress);
    m_Image->m_Sprite = m_Progress.icon;
    m_NameText->SetText(m_Progress.name);
    EvaluateBarAndTextUI();
}

void BuildProgressUI::UpdateTime() {
    ++m_Progress.secondsPassed;
    EvaluateBarAndTextUI();
    // Comes last because the list hides this entry during the call.
    if (m_Progress.GetTimeLeft() <= 0) m_BuildProgressListScreen.OnTimerEnded(*this);
}

void BuildProgressUI::EvaluateBarAndTextUI() {
    m_Bar->m_Text->SetText(DurationText(std::max(m_Progress.GetTimeLeft(), 0)));
    // A duration of 0 is raised to 1 to avoid dividing by zero. With 30 of 120 seconds passed the
    // bar stands at 0.25.
    m_Bar->SetValue(static_cast<float>(m_Progress.secondsPassed) / std::max(m_Progress.seconds, 1));
}

void BuildProgressUI::OnPress() {
    m_Anim->Restart();
    m_BuildProgressListScreen.OnPressProgressBar(m_Progress.subject);
}

}  // namespace mg
