#pragma once

// The tile of reports and completion notices: the picture and name of an object, a vehicle or an item, with whatever
// the occasion adds. Each Show… starts from a blank tile. Make one with kit::Make<GenericObjectDisplayUI>.

#include <string>

#include "core/content/ShopEnums.h"
#include "core/money/BigNumberValue.h"
#include "engine/scene/Node.h"
#include "engine/text/Localization.h"

namespace mg {

class Animation;
class Sprite;
class UIImage;
class UIText;

class GenericObjectDisplayUI : public Component {
public:
    explicit GenericObjectDisplayUI(float iconSize = 180) : m_IconSize(iconSize) {}

    // With how many more of the object may be built.
    void ShowPlacedObjectRequired(EPlacedObjectIndex objectIndex);
    void ShowPlacedObjectUnlocked(EPlacedObjectIndex objectIndex);
    void ShowPlacedObjectUpgraded(EPlacedObjectIndex objectIndex, int level);
    void ShowRestockerUnlocked(ERestockerType type);
    void ShowRestockerUpgraded(ERestockerType type, int level);
    void ShowItemUnlocked(EItemType itemType);
    void ShowItemUpgrade(EItemType itemType, int level);
    void ShowItemReady(EItemType itemType, int amount);
    void ShowItemRestocked(EItemType itemType, int amount);
    void ShowItemSold(EItemType itemType, int amount, BigNumberValue totalValue);

    // Each also shows its part.
    void SetImage(const Sprite* image, float iconScale);
    void SetNameText(std::string name);
    void SetTopText(std::string text);
    void SetLevelText(int level);
    void SetAmountText(int amount);
    void SetAmountBottomText(int amount, bool showPlus);
    void SetBottomTextString(std::string text);
    void SetMoneyText(BigNumberValue value, bool useLongNumber);
    void SetBackground(int /*index*/) {}
    void ShowTick();
    void HideAll();

    void PlayAnimation();
    // The tile is out of sight until it pops in.
    void PlayAnimationDelayed(float delayTime);

    EPlacedObjectIndex m_CurrentPlacedObjectIndex = EPlacedObjectIndex::None;
    ERestockerType m_CurrentRestockerType = ERestockerType::None;
    EItemType m_CurrentItemType = EItemType::None;

private:
    void Build() override;
    void OnDisable() override;
    void ShowSubject(const Sprite* icon, float iconScale, const Term& name);
    void ShowLevelReached(int level, const Term& firstCaption);

    float m_IconSize;
    UIImage* m_Image = nullptr;
    UIImage* m_ImageMini = nullptr;
    UIText* m_TopText = nullptr;
    UIText* m_NameText = nullptr;
    UIText* m_AmountText = nullptr;
    UIText* m_AmountBottomText = nullptr;
    UIText* m_MoneyText = nullptr;
    UIText* m_LevelText = nullptr;
    Animation* m_Anim = nullptr;
    RoutineHandle m_PlayAnim;
};

}  // namespace mg
