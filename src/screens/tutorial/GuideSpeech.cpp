/*
 * Builds the guide's speech panel once and refills it for each tutorial step. Say puts in the
 * step's words, face and seat and hides the headline and the progress bar, so ShowHeadline and
 * ShowProgress have to come after it. SitAbove may then lift the panel off that seat, and the
 * overlay calls it again on each update while a step is shown.
 */
#include "screens/tutorial/GuideSpeech.h"

#include <fmt/format.h>

#include "core/ui/kit/Kit.h"
#include "engine/render/Sprite.h"

namespace mg {
namespace {

constexpr float kGuideSize = 300;

struct Seat {
    Anchors anchors;
    Insets margin;
};

// Insets run left, top, right, bottom. The top seats measure from below the top bar, and any place
// without a case of its own sits above the bottom bar.
Seat SeatAt(ESpeechPlace place) {
    switch (place) {
        case ESpeechPlace::Top: return {Anchor::TopEdge, {24, kit::kTopBarHeight + 48, 24, 0}};
        case ESpeechPlace::Upper: return {Anchor::TopEdge, {24, kit::kTopBarHeight + 444, 24, 0}};
        case ESpeechPlace::Middle: return {Anchor::Across, {24, 120, 24, 0}};
        default: return {Anchor::BottomEdge, {24, 0, 24, kit::kBottomBarHeight + 120}};
    }
}

}  // namespace

void GuideSpeech::Build() {
    using namespace kit;
    // The left padding of 312 keeps the words clear of the guide's picture, which is 300 wide.
    auto panel = Panel(AsRow(GetNode(), {.padding = {kGuideSize + 12, 30, 36, 30}})).MinSize(0, 228);
    Backdrop(panel, Palette::Brand, kPanelRadius + 6).Margin(-6).GetNode().SetSiblingIndex(1);
    GetNode().Add<PopIn>(0.9f);

    auto guide = Icon(panel, "tutorial/guide", kGuideSize).At(Anchor::BottomLeft, {0, 0, 0, -6});
    m_Face = Icon(guide, kGuideSize);

    auto words = Column(panel, {.gap = 12}).Grow();
    m_Text = Label(words, TextStyle::Body).FontSize(42).AlignLeft();
    m_FillText = Label(words, TextStyle::Title).Tint(Palette::Brand).AlignLeft().OneLine();
    m_FillBar = ProgressBar(words, Palette::Confirm, 60);

    // A copy, because the next step replaces the action while it runs.
    auto next = Button(panel, "Next"_t, ButtonStyle::Confirm, [this] { std::invoke(Action(m_OnPressNext)); });
    // The overlay finds the button by this name when a step is answered with it.
    m_NextButton = next.Named(kButtonName).MinSize(264, kMinPressable).At(Anchor::BottomRight, {0, 0, 36, -96});
}

void GuideSpeech::Say(const TutorialStep& step, std::function<void()> onPressNext) {
    m_OnPressNext = std::move(onPressNext);
    m_Text->SetText(step.m_Text);
    m_Face->m_Sprite = Sprites::Get(fmt::format("tutorial/{}", EnumName(step.m_Mood)));
    m_FillText->GetNode().SetActive(false);
    m_FillBar->GetNode().SetActive(false);
    m_NextButton->SetActive(step.HasButton());

    m_Place = step.m_SpeechPlace;
    // Forgetting the floor matters when two steps in a row ask for the same one: SitAbove would
    // see no change and leave the panel on its seat.
    m_Floor.reset();
    const Seat seat = SeatAt(m_Place);
    kit::Widget(*this).At(seat.anchors, seat.margin);
    GetNode().Get<kit::PopIn>()->Restart();
}

void GuideSpeech::SitAbove(std::optional<float> floor) {
    // Called every frame, so an unchanged floor must not lay the panel out again.
    if (floor == m_Floor) return;
    m_Floor = floor;
    const Seat seat = floor ? Seat{Anchor::BottomEdge, {24, 0, 24, *floor}} : SeatAt(m_Place);
    kit::Widget(*this).At(seat.anchors, seat.margin);
}

void GuideSpeech::ShowProgress(int count, int target) {
    m_FillBar->GetNode().SetActive(true);
    // The casts keep the fraction: 3 of 8 fills 0.375 of the bar, where whole numbers would give
    // 0.
    m_FillBar->SetValue(static_cast<float>(count) / static_cast<float>(target));
    m_FillBar->m_Text->SetText(fmt::format("{}/{}", count, target));
}

void GuideSpeech::ShowHeadline(std::string text) {
    m_FillText->GetNode().SetActive(true);
    m_FillText->SetText(std::move(text));
}

}  // namespace mg
