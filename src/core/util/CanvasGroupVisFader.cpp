#include "core/util/CanvasGroupVisFader.h"

#include "core/Port.h"
#include "core/ports/CameraZoom.h"
#include "engine/base/Time.h"

namespace mg {
namespace {

constexpr float kHidingZoom = 100;

}  // namespace

void CanvasGroupVisFader::Start() {
    m_CurrentAlpha = m_CanvasGroup->m_Alpha;
    m_IsShowing = m_CurrentAlpha > 0;
}

void CanvasGroupVisFader::Update() {
    if (m_IsShowing ? m_CurrentAlpha < 1 : m_CurrentAlpha > 0) {
        m_CurrentAlpha = Clamp01(m_CurrentAlpha + Time::Delta() * (m_IsShowing ? m_FadeSpeed : -m_FadeSpeed));
        m_CanvasGroup->m_Alpha = m_CurrentAlpha;
    }
    const bool isNear = Port<CameraZoom>::Get().GetExtraZoomOutAmount() < kHidingZoom;
    if (isNear != m_IsShowing) {
        m_IsShowing = m_CanvasGroup->m_Interactable = isNear;
        m_CanvasGroup->SetBlocksRaycasts(isNear);
    }
}

}  // namespace mg
