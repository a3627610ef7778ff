#include "core/util/ActivationBehaviours.h"

#include "engine/base/Random.h"
#include "engine/ui/UIImage.h"
#include "engine/ui/UIText.h"

namespace mg {

void DampingActivateListener::ShowChildren(bool isShown) {
    for (Node* child : m_ChildList) {
        if (child) child->SetActive(isShown);
    }
}

void LinkObjectActive::OnEnable() {
    if (m_ConnectedObject) m_ConnectedObject->SetActive(!m_IsReverse);
}

void LinkObjectActive::OnDisable() {
    if (m_ConnectedObject) m_ConnectedObject->SetActive(m_IsReverse);
}

void FollowText::OnEnable() { m_Text->SetText(m_FollowText->Text()); }

void RandomizeTexture::OnEnable() {
    if (m_RandomSpriteList.empty()) return;
    m_Sprite->m_Sprite = m_RandomSpriteList[Random::Range(0, static_cast<int>(m_RandomSpriteList.size()))];
}

}  // namespace mg
