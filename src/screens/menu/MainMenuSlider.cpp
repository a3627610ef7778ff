/*
 * Moves a strip of pages towards a target position and keeps the focused page, the bottom bar and
 * the camera in step with it. Each Update first lets a drag set the target, then moves the strip,
 * then decides who owns the camera, so the last step sees whether the strip is still gliding.
 * Every page change goes through SetFocusedScreen, which records the page, queues the event and
 * shows the neighbours.
 */
#include "screens/menu/MainMenuSlider.h"

#include "core/audio/SoundManager.h"
#include "core/events/BackendEvents.h"
#include "core/events/CEventManager.h"
#include "core/events/FlowEvents.h"
#include "core/events/ScreenEvents.h"
#include "core/input/TouchManager.h"
#include "core/player/CPlayerData.h"
#include "core/player/GameInstance.h"
#include "engine/base/Time.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "screens/menu/DynamicHorizontalLayout.h"

namespace mg {
namespace {

// In pages: the drag that turns one, and the furthest that a drag goes.
constexpr float kTurnRatio = 0.25f;
constexpr float kMaxDragRatio = 0.65f;
constexpr float kSnapDistance = 2;
constexpr float kTurnVolume = 0.15f;
constexpr float kTurnPitch = 3;

}  // namespace

void MainMenuSlider::Awake() {
    const int lastPage = GameInstance::m_LastMainMenuSliderPageIndex;
    // m_LastPageIndex starts at -1, so even page 0 counts as a change here and gets announced. The
    // width is still 0 at this point, so MeasurePages must follow to place the strip.
    SetFocusedScreen(lastPage == -1 ? m_StartIndex : lastPage, false);
    MeasurePages();
}

void MainMenuSlider::OnEnable() {
    CEventManager::AddListener(this, &MainMenuSlider::OnFinishHideLoadingScreen);
    CEventManager::AddListener(this, &MainMenuSlider::OnFinishBackendDataLoading);
}

void MainMenuSlider::OnDisable() { CEventManager::RemoveListeners(this); }

void MainMenuSlider::OnFinishBackendDataLoading(const CBackendEvent_FinishBackendDataLoading&) {
    const std::vector<bool>& marks = CPlayerData::m_ShowBottomButtonNotification;
    for (int i = 0; i < kMenuPageCount; ++i) {
        // The list may be shorter than the page count; a page without an entry gets no highlight.
        m_BtmLayout->SetHighlightBottomButton(i, i < std::ssize(marks) && marks[i], 0);
    }
}

void MainMenuSlider::Update() {
    // A new canvas width makes all positions stale, so the strip jumps to the focused page without
    // a glide.
    if (m_UIWidth != Canvas::Size().x) MeasurePages();
    if (GameInstance::m_CanDragMainMenuSlider && !IsOnShopPage()) EvaluateScreenDrag();
    MoveStrip();
    GuardCamera();
    m_BtmLayout->SetPresence(IsOnShopPage() && m_ShopControls ? m_ShopControls->m_Alpha : 1);
}

void MainMenuSlider::MeasurePages() {
    m_UIWidth = Canvas::Size().x;
    m_LerpPosX = m_PosX = -m_UIWidth * m_LastPageIndex;
    // With a width of 1000 and m_MaxPosX at 0, the strip runs from 0 for the first page to -5000
    // for the sixth.
    m_MinPosX = -m_MaxPosX - m_UIWidth * (kMenuPageCount - 1);
    m_SliderGrp->SetLocalPosition({m_LerpPosX, 0, 0});
}

// Moves the strip alone. The focused page stays as it was, so the next SetFocusedScreen sets the
// target back and the strip glides there.
void MainMenuSlider::EvaluateSliderStartPos() {
    m_LerpPosX = m_PosX = 0;
    m_SliderGrp->SetLocalPosition(Vec3(0));
}

void MainMenuSlider::SetFocusedScreen(int index, bool playSFX) {
    m_PageIndex = GameInstance::m_LastMainMenuSliderPageIndex = Clamp(index, 0, kMenuPageCount - 1);
    // Set before the early return below, so that focusing the same page again still pulls a
    // half-dragged strip back to rest.
    m_PosX = -m_UIWidth * m_PageIndex;
    if (std::exchange(m_LastPageIndex, m_PageIndex) == m_PageIndex) return;

    if (playSFX) SoundManager::PlayAudio("SFX_MonsterMove", kTurnVolume, kTurnPitch);
    AnnouncePage(index);
    m_BtmLayout->m_CurrentIndex = m_PageIndex;
    ShowNearbyPages();
}

void MainMenuSlider::OnPressBottomButton(int index) {
    SoundManager::PlayAudio("SFX_ButtonLightTap");
    SetFocusedScreen(index, true);
    if (!IsOnShopPage()) m_BtmLayout->SetHighlightBottomButton(m_PageIndex, false, 0);
}

void MainMenuSlider::AnnouncePage(int index) {
    CEventManager::QueueEvent(CEventPlayer_MainMenuSliderUpdated(m_ScreenList[m_PageIndex], index));
}

void MainMenuSlider::ShowNearbyPages() {
    for (int i = 0; i < kMenuPageCount; ++i) {
        CanvasGroup& group = *m_CanvasGrpList[i];
        // A drag reaches at most 0.65 of a page, so one neighbour on each side is enough. On page
        // 2, pages 1 to 3 show and 0, 4 and 5 are hidden.
        group.m_Interactable = std::abs(i - m_PageIndex) <= 1;
        group.SetBlocksRaycasts(group.m_Interactable);
        group.m_Alpha = group.m_Interactable ? 1 : 0;
    }
}

void MainMenuSlider::EvaluateScreenDrag() {
    if (TouchManager::IsDragging()) {
        m_StartPressed = false;
    } else if (TouchManager::Instance()->m_IsPressed) {
        m_StartPressed = true;
        FollowDrag();
    } else {
        EndDrag();
    }
}

void MainMenuSlider::FollowDrag() {
    // The offset from rest in pages, before this frame's movement is added. With a width of 1000
    // on page 3, a strip at -3300 gives -0.3, which is past the quarter page and aims at page 4.
    const float ratio = m_PosX / m_UIWidth + m_LastPageIndex;
    m_PageIndex = m_LastPageIndex - (ratio > kTurnRatio) + (ratio < -kTurnRatio);

    const float rest = -m_UIWidth * m_LastPageIndex;
    const float reach = m_UIWidth * kMaxDragRatio;
    m_PosX += TouchManager::Instance()->m_DragRatioX * m_UIWidth;
    // The inner clamp holds the strip within 0.65 of a page from rest, the outer one within the
    // first and last page.
    m_PosX = Clamp(Clamp(m_PosX, rest - reach, rest + reach), m_MinPosX, m_MaxPosX);
}

void MainMenuSlider::EndDrag() {
    const TouchManager& touch = *TouchManager::Instance();
    if (std::exchange(m_StartPressed, false) && m_PageIndex == m_LastPageIndex) {
        // A swipe too short to pass the turn ratio still turns the page if it was quick. On the
        // last page this can give 6, which SetFocusedScreen clamps.
        m_PageIndex += touch.m_IsQuickSwipeXn - touch.m_IsQuickSwipeX;
    }
    // Runs in every frame without a press; on an unchanged page it only resets the target, with no
    // sound or event.
    SetFocusedScreen(m_PageIndex, true);
}

void MainMenuSlider::MoveStrip() {
    // Only a press that the pager follows may catch the strip; any other would leave it between two pages.
    if (TouchManager::IsSnappingToFingerHorizontally() && m_StartPressed) m_PosX = m_LerpPosX;
    if (!GameInstance::m_CanDragMainMenuSlider || IsOnShopPage()) {
        m_StartPressed = false;
        // Drops a drag cut short by the lock or by the shop page: the aimed page and the target go
        // back to the focused page.
        SetFocusedScreen(m_LastPageIndex, false);
    }
    if (m_LerpPosX == m_PosX) return;
    m_LerpPosX = Lerp(m_LerpPosX, m_PosX, Time::Delta() * TouchManager::Instance()->m_LerpSpeed);
    // Each step covers only part of the gap, so the strip is set on its target once it is close.
    // GuardCamera relies on the two being equal to know that the glide has ended.
    if (std::abs(m_PosX - m_LerpPosX) < kSnapDistance) m_LerpPosX = m_PosX;
    m_SliderGrp->SetLocalPosition({m_LerpPosX, 0, 0});
}

void MainMenuSlider::GuardCamera() {
    // An open screen holds the camera itself, and puts the override back as it closes.
    if (!GameInstance::m_CanDragMainMenuSlider || (IsOnShopPage() && !m_IsHoldingCamera)) return;
    // The swipe that brought the shop back glides on, and must not pan it.
    m_IsHoldingCamera = !IsOnShopPage() || (m_LerpPosX != m_PosX && !Input::PointerWentDown());
    // On the shop page these are written one last time as the hold ends; after that the check at
    // the top returns early and leaves them alone.
    GameInstance::m_EnableOverrideCameraCanDrag = m_IsHoldingCamera;
    GameInstance::m_OverrideCameraCanDrag = !m_IsHoldingCamera;
}

}  // namespace mg
