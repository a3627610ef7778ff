/*
 * Drags a strip of pages by the pointer and, on release, hands it to LerpSlider to glide to a
 * whole page. Each dragged frame sets both the strip's place and the glide's target, so that the
 * two do not pull against each other, and works out the page index that SettleOnPage then turns
 * into a target.
 */
#include "core/ui/SliderManager.h"

#include "engine/base/Time.h"
#include "engine/input/Input.h"

namespace mg {
namespace {

constexpr float kDeafSeconds = 0.1f;
constexpr float kUnitsPerPixel = 1.5f;
// This much of a page, in the direction of motion, commits to the neighbour.
constexpr float kCommit = 0.1f;

// With pages of 800, moving up at 100 gives ceil(20 / 800) = 1, the next page; moving down at 700
// gives ceil(-20 / 800) = 0, the one before.
int PageAt(float position, float pageSize, float motion) {
    return CeilToInt((position - pageSize * (motion > 0 ? kCommit : 1 - kCommit)) / pageSize);
}

}  // namespace

void LerpSlider::Update() {
    // Covers a share of what is left, so the glide slows near its target: 14% in a frame of 0.02 s
    // at speed 7.
    GetNode().SetLocalPosition(Lerp(GetNode().LocalPosition(), m_LerpPos, Time::Delta() * m_LerpSpeed));
}

void SliderManager::Start() {
    m_SliderStartPos = m_Slider->LocalPosition();
    SettleOnPage();
}

void SliderManager::OnEnable() {
    // A press made during the deaf time starts no drag later, as only the frame it goes down
    // counts.
    m_IsEnabled = m_IsMouseDown = false;
    After(kDeafSeconds, [this] { m_IsEnabled = true; });
}

void SliderManager::Update() {
    if (!m_Slider->IsActiveSelf() || !m_IsEnabled) return;
    if (Input::PointerWentDown()) {
        m_MouseStartPos = Input::PointerPosition();
        m_IsMouseDown = true;
    }
    if (Input::PointerWentUp()) {
        m_IsMouseDown = false;
        SettleOnPage();
    }
    if (m_IsMouseDown) Drag();
}

void SliderManager::Drag() {
    const Vec2 pointer = Input::PointerPosition();
    const Vec2 motion = pointer - std::exchange(m_MouseStartPos, pointer);
    const Vec2 pulled = Vec2(m_Slider->LocalPosition()) + motion * kUnitsPerPixel;
    const int lastPage = m_MaxItemInABox - 1;
    if (m_ScrollYAxis) {
        const float y = Clamp(pulled.y, m_InitPosY, m_ScrollButtonOffsetY * lastPage);
        m_Slider->SetLocalPosition({m_SliderStartPos.x, y, 0});
        m_LerpSlider->SetLerpPosY(y);
        m_CurrentBtnSetIndex = PageAt(y, m_ScrollButtonOffsetY, motion.y);
    } else {
        // Later pages lie to the left, so x runs from 0 down to -1800 * 11 = -19800 by default,
        // and the index is negated.
        const float x = Clamp(pulled.x, -m_ScrollButtonOffsetX * lastPage, 0.f);
        m_Slider->SetLocalPosition({x, m_SliderStartPos.y, 0});
        m_LerpSlider->SetLerpPos(x);
        m_CurrentBtnSetIndex = -PageAt(x, m_ScrollButtonOffsetX, motion.x);
    }
}

void SliderManager::SettleOnPage() {
    if (m_ScrollYAxis) {
        m_LerpSlider->SetLerpPosY(m_ScrollButtonOffsetY * m_CurrentBtnSetIndex);
    } else {
        m_LerpSlider->SetLerpPos(-m_ScrollButtonOffsetX * m_CurrentBtnSetIndex);
    }
}

}  // namespace mg
