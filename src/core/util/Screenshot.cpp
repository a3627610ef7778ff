#include "core/util/Screenshot.h"

#include "core/flow/CGameManager.h"
#include "engine/base/Time.h"
#include "engine/render/Renderer.h"
#include "engine/storage/Bitmap.h"
#include "engine/storage/Paths.h"

namespace mg {
namespace {

constexpr float kSecondsBetweenPictures = 0.1f;

}  // namespace

void SaveScreenshot(std::string_view name, int scaling) {
    const Bitmap picture = Renderer::CaptureEnlarged(scaling);
    const auto file = Paths::Documents() / "Screenshots" / fmt::format("{}.png", name);
    std::error_code error;
    std::filesystem::create_directories(file.parent_path(), error);
    if (error || !picture.SavePng(file)) Log::Error("Cannot write {}", file.string());
}

void ScreenshotAllChildObject::Start() {
    for (const auto& child : GetNode().Children()) m_ObjectList.push_back(child.get());
    HideAll();
}

void ScreenshotAllChildObject::Update() {
    if (!m_TakeScreenshot) return;
    if (m_CurrentIndex == m_ObjectList.size()) {
        HideAll();
        m_CurrentIndex = 0;
        m_TakeScreenshot = false;
        return;
    }
    m_Timer += Time::Delta();
    if (m_Timer <= kSecondsBetweenPictures) return;

    m_Timer = 0;
    HideAll();
    Node& subject = *m_ObjectList[m_CurrentIndex++];
    subject.SetActive(true);
    SaveScreenshot(subject.Name(), CGameManager::Instance()->m_ScreenshotScaling);
}

void ScreenshotAllChildObject::HideAll() {
    for (Node* child : m_ObjectList) child->SetActive(false);
}

}  // namespace mg
