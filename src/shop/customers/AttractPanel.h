#pragma once

// The customer manager's controls on the shop page: the attract button with the time to the next customer and the
// head count, and the mega blast button.

#include "engine/scene/Node.h"

namespace mg {

class Animation;
class CustomerManager;
class UIImage;
class UIText;

class AttractPanel : public Component {
public:
    explicit AttractPanel(CustomerManager& manager) : m_Manager(manager) {}

    void ShowTimer(float timePassed, float interval);
    void ShowCount(int count, bool isFull);
    void PlayCustomerAdded();
    void PlayTapWave();
    void PlayMegaBlastWave();

    Node* m_AttractBtn = nullptr;
    Node* m_MegaBlastBtn = nullptr;

private:
    void Build() override;

    CustomerManager& m_Manager;
    UIText* m_TimerLeft = nullptr;
    UIImage* m_FillBar = nullptr;
    UIText* m_TotalCurrentCustomerCountText = nullptr;
    Animation* m_CustomerAddedPopup = nullptr;
    Animation* m_CustomerAddedAnim = nullptr;
    Animation* m_TapWaveAnim = nullptr;
    Animation* m_MegaBlastWaveAnim = nullptr;
    int m_ShownTenths = -1;
};

}  // namespace mg
