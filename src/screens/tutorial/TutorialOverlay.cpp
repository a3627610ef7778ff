#include "screens/tutorial/TutorialOverlay.h"

#include <cmath>

#include "core/input/TouchManager.h"
#include "core/player/CPlayerData.h"
#include "core/ui/GivesWayToInterface.h"
#include "core/ui/kit/Kit.h"
#include "engine/base/Time.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UIPointer.h"
#include "engine/ui/UIText.h"
#include "screens/menu/MainMenuSlider.h"
#include "screens/settings/PlayerName.h"
#include "screens/tutorial/GuideSpeech.h"
#include "shop/placement/PlaceObjectManager.h"

namespace mg {
namespace {

// In canvas units.
constexpr float kShadeGap = 6, kRingGap = 12, kSpeechGap = 12;
constexpr float kRoomForHand = 170;
constexpr float kFingerOverlap = 24;
constexpr float kBobDistance = 14;
constexpr float kFingerHalfWidth = 24;
constexpr double kBobSpeed = 7;

// The margins that make a rectangle which fills the canvas cover this area and `extra` around it.
Insets MarginsAround(const Rect& area, float extra = 0) {
    const Vec2 near = area.min - extra, far = Canvas::Size() - area.max - extra;
    return {near.x, far.y, far.x, near.y};
}

int SortOrderOf(const Node& node) {
    const auto* canvas = node.GetInParents<Canvas>();
    return canvas ? canvas->SortOrder() : 0;
}

// Off the step's page there would be nothing to point at. Only the lesson on packs leaves the shop's.
void KeepToPage(const TutorialStep& step) {
    MainMenuSlider& pager = *MainMenuSlider::Instance();
    const bool mayShowCards = pager.FocusedPage() == MenuPage::Cards && !step.m_AllowMovePlacedObject;
    if (pager.FocusedPage() != MenuPage::Shop && !mayShowCards) pager.SetFocusedScreen(MenuPage::Shop);
}

}  // namespace

void TutorialOverlay::OnEnable() {
    m_DragReader = TouchManager::Instance();
    m_DragReader->SetEnabled(false);
}

void TutorialOverlay::OnDisable() {
    if (m_DragReader) m_DragReader->SetEnabled(true);
    m_Step = nullptr;
    m_Target.reset();
}

void TutorialOverlay::Present(const TutorialStep& step, std::function<void()> onPressNext) {
    m_Step = &step;
    m_Speech->Say(step, std::move(onPressNext));
    m_HoldTag->SetActive(step.m_AskToHold);
    m_FollowObjectChild->SetActive(false);
    Follow();
}

void TutorialOverlay::Update() {
    if (!m_Step) return;
    Follow();
    GuardFloor();
    KeepToPage(*m_Step);
    // What was tapped may be gone by the next frame, and a second tap would reach whatever lay behind it.
    if (Input::PointerWentUp()) PlaceOpening({});
    // A press beside the mark makes the hand jump.
    const bool isMiss = m_Target && Input::PointerWentDown() && !m_Target->area.Contains(Input::PointerPosition());
    if (isMiss) m_FollowObjectChild->Get<kit::PopIn>()->Restart();
}

void TutorialOverlay::Follow() {
    m_Target = FindTarget();
    // The player must be able to answer a pop-up that came by itself, or the step could never be done.
    const bool standsBack = m_Target && IsCoveredByPopup(*m_Target);
    if (standsBack) m_Target.reset();

    m_Speech->GetNode().SetActive(!standsBack && m_Step->m_Text != Term());
    SeatSpeech();
    m_ShadeGrp->SetActive(!standsBack && m_Step->m_Shade != ETutorialShade::Off);
    m_FollowObjectChild->SetActive(m_Target && m_Step->m_Shade != ETutorialShade::Off);

    const bool hasOpening = m_Target && !m_Step->HasButton();
    m_Shade->SetEnabled(hasOpening && m_Step->m_Shade == ETutorialShade::Dim);
    m_Ring->SetEnabled(hasOpening);
    PlaceOpening(hasOpening ? m_Target->area : Rect{});
    if (m_Target) PlaceHand(*m_Target);
}

std::optional<TutorialTarget> TutorialOverlay::FindTarget() const {
    if (m_Step->HasButton()) return FindShownTarget(std::array{std::string(GuideSpeech::kButtonName)});
    const bool needsName = !m_Step->m_PointAtWhileUnnamed.empty() && !HasChosenName(CPlayerData::GetPlayerName());
    return FindShownTarget(needsName ? m_Step->m_PointAtWhileUnnamed : m_Step->m_PointAt);
}

bool TutorialOverlay::IsCoveredByPopup(const TutorialTarget& target) {
    m_Raycaster->SetEnabled(false);
    const Node* hit = UIPointer::HitTest(target.area.Center());
    m_Raycaster->SetEnabled(true);
    return hit && SortOrderOf(*hit) > SortOrderOf(*target.node);
}

void TutorialOverlay::PlaceOpening(const Rect& opening) {
    const Rect hole{opening.min / Canvas::Scale(), opening.max / Canvas::Scale()};
    const Vec2 size = Canvas::Size();
    const std::array<Rect, 4> sides{{{{0, 0}, {hole.min.x, size.y}},
                                     {{hole.max.x, 0}, size},
                                     {{0, 0}, {size.x, hole.min.y}},
                                     {{0, hole.max.y}, size}}};
    for (std::size_t i = 0; i < sides.size(); ++i) m_Blockers[i]->GetRect()->SetMargin(MarginsAround(sides[i]));
    m_Shade->GetRect().SetMargin(MarginsAround(hole, kShadeGap + kShadeReach));
    m_Ring->GetRect().SetMargin(MarginsAround(hole, kRingGap));
}

void TutorialOverlay::SeatSpeech() {
    std::optional<float> floor;
    if (!m_Step->m_SpeechAbove.empty()) {
        const auto below = FindShownTarget(std::array{m_Step->m_SpeechAbove});
        if (below) floor = below->area.max.y / Canvas::Scale() + kSpeechGap;
    }
    m_Speech->SitAbove(floor);
}

// From below, or from above where there is no room below. The finger stops short of the words on what it points at,
// such as the amount under a pack in storage.
void TutorialOverlay::PlaceHand(const TutorialTarget& target) {
    const Rect& area = target.area;
    const float scale = Canvas::Scale();
    const bool isFromAbove = area.min.y < kRoomForHand * scale;
    const float deepest = std::min((kFingerOverlap + kBobDistance) * scale, RoomBeforeWords(target, isFromAbove));
    const float bob = kBobDistance * scale * (1 - static_cast<float>(std::sin(Time::Elapsed() * kBobSpeed)));
    const float inwards = deepest - bob;
    const float tip = isFromAbove ? area.max.y - inwards : area.min.y + inwards;
    m_FollowObjectChild->SetPosition({area.Center().x, tip, 0});
    m_Hand->SetLocalRotation(Euler(0, 0, isFromAbove ? 180.f : 0.f));
}

float TutorialOverlay::RoomBeforeWords(const TutorialTarget& target, bool isFromAbove) const {
    const Rect& area = target.area;
    const float halfFinger = kFingerHalfWidth * Canvas::Scale();
    float room = std::numeric_limits<float>::max();
    if (!target.node) return room;
    for (const UIText* text : target.node->GetAllInChildren<UIText>()) {
        if (!text->GetNode().IsActiveInHierarchy() || text->Text().empty()) continue;
        const Rect words = ScreenRectOf(text->GetNode());
        const bool inTheFingersWay =
            words.min.x < area.Center().x + halfFinger && words.max.x > area.Center().x - halfFinger;
        if (!inTheFingersWay) continue;
        room = std::min(room, isFromAbove ? area.max.y - words.max.y : words.min.y - area.min.y);
    }
    return std::max(room, 0.f);
}

// The floor reads the pointer for itself, whatever the interface covers.
void TutorialOverlay::GuardFloor() {
    if (!Input::PointerIsDown() && !Input::PointerWentUp()) return;
    const bool isOnTarget = m_Target && m_Target->isInShop && m_Target->area.Contains(Input::PointerPosition());
    if (!isOnTarget) PlaceObjectManager::SetDontAllowTap();
}

}  // namespace mg
