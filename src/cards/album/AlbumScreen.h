#pragma once

// What the two albums share: a page of twelve card slots, the large view of one card, and holding the shop still
// while open.

#include <functional>
#include <vector>

#include "core/content/CardData.h"
#include "core/ui/ShopHold.h"
#include "core/ui/kit/Kit.h"

namespace mg {

class Animation;
class CardUI;
struct CEventPlayer_OnPressBackButton;

class AlbumScreen : public Component {
public:
    // Closes the album when it is open.
    virtual void OpenScreen() = 0;
    virtual void CloseScreen() = 0;
    virtual void OnPressViewCard(int slot) = 0;
    void CloseViewCardScreen();
    bool IsScreenOpen() const { return m_IsScreenOpen; }

protected:
    virtual void OnBack();

    // The slots are named "Slot0", "Slot1" and so on.
    kit::Box BuildPage(kit::Parent body, Color color);
    void BuildLargeView(kit::Parent screenGroup);

    void Show();
    void Hide();
    void ShowSlot(int slot, const CardData& card, bool isOwned, std::string caption = {});
    void ShowLargeView(const CardData& card, std::string typeName);

    Node* m_ScreenGroup = nullptr;
    UIText* m_PageText = nullptr;
    bool m_IsScreenOpen = false;

private:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void OnPressBackButton(const CEventPlayer_OnPressBackButton& event);

    ShopHold m_Hold;
    std::vector<CardUI*> m_CardList;
    std::vector<UIText*> m_CardCountTextList;

    Node* m_ViewCardScreenGroup = nullptr;
    Node* m_ViewCardDimensionGlow = nullptr;
    CardUI* m_ViewCard = nullptr;
    UIText* m_CardTypeText = nullptr;
    Animation* m_FoilTextAnim = nullptr;
};

}  // namespace mg
