/*
 * Scrolls a list by moving m_SliderGrp, and finds out while running how far it may go. A refresh
 * hangs the end marker under the lowest active row and opens the range wide; Update then compares
 * the marker with the fixed comparer until the marker has come up to it, which sets m_MaxPosX.
 * Input changes the goal m_PosX, and the shown m_LerpPosX glides after it. Rows are reused, moving
 * between the pool and the columns.
 */
#include "core/ui/GenericSliderScreen.h"

#include <algorithm>

#include "core/audio/SoundManager.h"
#include "core/events/CEventManager.h"
#include "core/events/FlowEvents.h"
#include "core/input/TouchManager.h"
#include "core/player/GameInstance.h"
#include "engine/base/Time.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UIPointer.h"

namespace mg {
namespace {

// The provisional end of the range, in force until the search finds the real one.
constexpr float kOpenRange = 90000;
// The delays set an order for steps started together: the marker is hung first, a delayed scroll
// follows with the range already open, and the search begins last.
constexpr float kRefreshDelay = 0.01f;
constexpr float kScrollToDelay = 0.02f;
constexpr float kSearchDelay = 0.05f;
constexpr float kWheelNotch = 240;

// Whatever lies over the screen keeps the wheel from it.
bool IsUnderPointer(const Node& screen) {
    const Node* hit = UIPointer::HitTest(Input::PointerPosition());
    return hit && hit->IsWithin(screen);
}

}  // namespace

void GenericSliderScreen::Awake() {
    // Copied before any row moves, because the pool's children change as rows are shown.
    for (const auto& row : m_PoolUIGrp->Children()) m_UIList.push_back(row.get());
    if (m_InitParentToPoolGrp) ReturnRowsToPool();
    // Kept with the sign turned: a top margin of 300 becomes -300. With m_MaximizePosY at -100,
    // the first toggle sets the margin to 100 and the next one restores 300.
    m_DefaultMinimizedY = -m_AnimGrp->GetPlacement().margin.top;
}

void GenericSliderScreen::Start() { m_ScreenGroup->SetActive(m_IsScreenOpen || m_IsPage); }

void GenericSliderScreen::OnEnable() {
    GenericScreen::OnEnable();
    CEventManager::AddListener(this, &GenericSliderScreen::OnGameDataFinishLoaded);
}

void GenericSliderScreen::Init() {
    GenericScreen::Init();
    if (m_EvalSliderMaxOnInit) EvaluateActiveRestockUIScroller();
}

void GenericSliderScreen::Update() {
    if (!m_FinishLoading || !m_IsScreenOpen) return;
    HoldShopStill();
    if (m_CanEvaluateMaxScrollPos) EvaluateScrollMaxPos();
    // A page must not scroll under a screen that lies over it.
    if (!m_IsPage || GameInstance::m_CanDragMainMenuSlider) EvaluateScreenDrag();
}

void GenericSliderScreen::OpenScreen() {
    if (m_CloseIfScreenOpened && m_IsScreenOpen) return CloseScreen();
    OnOpenScreen();
    if (m_EvalSliderMaxOnOpen) EvaluateActiveRestockUIScroller();
}

void GenericSliderScreen::CloseScreen() {
    if (TouchManager::AllowsButtonPress()) OnCloseScreen();
}

void GenericSliderScreen::OnOpenScreen() {
    // Both are reset, since a goal of 0 alone would show the list gliding back to the top.
    if (m_ResetScrollPosOnOpen) m_LerpPosX = m_PosX = 0;
    UpdateSliderGroupPosition();
    DelayCanEvaluateMaxScrollPos();
    m_IsScreenOpen = true;
    ShowScreenGroup();
    if (m_FinishHideLoadingScreen && !m_IsPage) SoundManager::GenericMenuOpen(1, 1);
}

void GenericSliderScreen::OnCloseScreen() {
    if (!m_IsScreenOpen) return;
    m_IsScreenOpen = m_CanEvaluateMaxScrollPos = false;
    HideScreenGroup();
}

void GenericSliderScreen::OnPressMinMaximize() {
    m_IsMinimized = !m_IsMinimized;
    Insets margin = m_AnimGrp->GetPlacement().margin;
    margin.top = -(m_IsMinimized ? m_MaximizePosY : m_DefaultMinimizedY);
    m_AnimGrp->SetMargin(margin);
    ReopenRange();
}

void GenericSliderScreen::ReturnRowsToPool() {
    for (Node* row : m_UIList) {
        // RefreshActiveList tells the rows on show by their own active flag, so a row left active
        // here would still count.
        row->SetActive(false);
        row->SetParent(*m_PoolUIGrp);
    }
}

void GenericSliderScreen::ShowRow(Node& row, Node* column) {
    row.SetParent(column ? *column : *m_VerticalLayoutGrp);
    row.SetActive(true);
}

void GenericSliderScreen::RestartScrolling() {
    // Until the marker hangs under the new last row, a search would measure the old list.
    m_CanEvaluateMaxScrollPos = false;
    m_LerpPosX = m_PosX = 0;
    UpdateSliderGroupPosition();
    EvaluateActiveRestockUIScroller();
    DelayCanEvaluateMaxScrollPos();
}

void GenericSliderScreen::EvaluateActiveRestockUIScroller() {
    After(kRefreshDelay, [this] { RefreshActiveList(); });
}

void GenericSliderScreen::DelayCanEvaluateMaxScrollPos() {
    After(kSearchDelay, [this] {
        // True if the marker is still level with or below the comparer as the search begins. Only
        // then is an overshoot taken back.
        m_UseAccurateMaxPos = DistanceBelowComparer(*m_ScrollEndPos) >= 0;
        m_CanEvaluateMaxScrollPos = true;
    });
}

void GenericSliderScreen::RefreshActiveList() {
    m_ActiveUIList = m_UIList;
    std::erase_if(m_ActiveUIList, [](const Node* row) { return !row->IsActiveSelf(); });
    if (m_ActiveUIList.empty()) {
        EndListAt(*m_ScrollEndComparer);
        // With no rows the marker sits on the comparer itself, without the offset that EndListAt
        // has just given it.
        m_ScrollEndPos->SetLocalPosition(Vec3(0));
        m_UseAccurateMaxPos = false;
        return;
    }
    // The lowest row, because a screen may show its rows in another order than the pool's.
    EndListAt(
        **std::ranges::max_element(m_ActiveUIList, {}, [this](Node* row) { return DistanceBelowComparer(*row); }));
}

void GenericSliderScreen::EndListAt(Node& lastRow) {
    m_ScrollEndPos->SetParent(lastRow);
    m_ScrollEndPos->SetLocalPosition({0, m_ScrollEndPosOffsetYAmount, 0});
    ReopenRange();
}

void GenericSliderScreen::ReopenRange() {
    m_MaxPosX = kOpenRange;
    m_MaxPosFound = m_MaxPosAccurateFound = false;
}

void GenericSliderScreen::EvaluateScrollMaxPos() {
    if (m_MaxPosFound && m_MaxPosAccurateFound) return;
    // Say the list stands at 1230 when the marker is first seen 30 above the comparer: remaining
    // is -30, and the accurate range ends at 1200, the other at 1230.
    const float remaining = DistanceBelowComparer(*m_ScrollEndPos);
    if (remaining > 0) return;
    // A fast list has gone past its end by now; the accurate range takes that back.
    m_MaxPosX = std::max(m_SliderGrp->LocalPosition().y + (m_UseAccurateMaxPos ? remaining : 0), 0.f);
    m_MaxPosFound = m_MaxPosAccurateFound = true;
}

void GenericSliderScreen::EvaluateScreenDrag() {
    const TouchManager& touch = *TouchManager::Instance();
    if (Input::Wheel() != 0 && (m_IsPage || IsUnderPointer(*m_ScreenGroup))) m_PosX -= Input::Wheel() * kWheelNotch;
    // With a range of 0 to 1200, a finger can pull the goal from -100 to 1300. On release the
    // clamp puts it back to the nearer end, and the list glides there.
    const float give = touch.m_IsPressed ? 1 : 0;
    m_PosX = Clamp(m_PosX + touch.m_DragRatioY * Canvas::Size().y, m_MinPosX - give * m_MinHardLimit,
                   m_MaxPosX + give * m_MaxHardLimit);
    // Giving the goal the shown position stops the glide where it is.
    if (TouchManager::IsSnappingToFinger()) m_PosX = m_LerpPosX;
    m_LerpPosX = Lerp(m_LerpPosX, m_PosX, Time::Delta() * touch.m_LerpSpeed);
    UpdateSliderGroupPosition();
}

void GenericSliderScreen::UpdateSliderGroupPosition() { m_SliderGrp->SetLocalPosition({0, m_LerpPosX, 0}); }

void GenericSliderScreen::ScrollToUI(Node& targetUI, bool instantSnapToPos, float offsetY) {
    // The press that led here may have left a request to stop, which would cancel the glide.
    TouchManager::IsSnappingToFinger();
    // With the list at 500, the target's edge 200 below the comparer and an offset of 50, the goal
    // is 750.
    const float goal = m_SliderGrp->LocalPosition().y + DistanceBelowComparer(targetUI) + offsetY;
    m_PosX = Clamp(goal, m_MinPosX, m_MaxPosX);
    if (instantSnapToPos) m_LerpPosX = m_PosX;
    // Without the snap this leaves the list where it is; EvaluateScreenDrag makes the glide in
    // later frames, so the screen must be open.
    UpdateSliderGroupPosition();
}

void GenericSliderScreen::ScrollToUIDelayed(Node& targetUI, bool instantSnapToPos, float offsetY) {
    // The handle lets the delayed step notice that the target was destroyed in the meantime.
    After(kScrollToDelay, [=, this, target = Handle<Node>(targetUI)] {
        if (target) ScrollToUI(*target, instantSnapToPos, offsetY);
    });
}

// Added up from resting places rather than measured on the screen, so a panel or row that is springing in counts as
// arrived.
float GenericSliderScreen::DistanceBelowComparer(const Node& node) const {
    // The sum stops short of m_ScreenGroup, so two edges compare only if both nodes lie within it.
    // Scale and rotation are left out.
    const auto lowerEdge = [this](const Node& of) {
        float y = of.GetRect() ? of.GetRect()->LocalRect().min.y : 0;
        for (const Node* part = &of; part && part != m_ScreenGroup; part = part->Parent()) {
            y += part->LocalPosition().y + (part->GetRect() ? part->GetRect()->RestPosition().y : 0);
        }
        return y;
    };
    // Heights grow upwards: edges at -900 for the comparer and -1100 for the node give 200, and a
    // node above the comparer gives a negative distance.
    return lowerEdge(*m_ScrollEndComparer) - lowerEdge(node);
}

}  // namespace mg
