/*
 * Fills a reusable panel with one subject at a time: a placed object, a vehicle or an item. The
 * basic method for a subject hides all parts, notes what is shown, and turns on the icon and name.
 * The richer ones call it first and then add a caption, level, amount or money; in the other order
 * their additions would be hidden again. The single setters hide nothing, so they can add to what
 * is already there.
 */
#include "core/ui/GenericObjectDisplayUI.h"

#include "core/content/InventoryBase.h"
#include "core/player/GameInstance.h"
#include "engine/anim/Animation.h"
#include "engine/ui/UIImage.h"
#include "engine/ui/UIText.h"

namespace mg {
namespace {

// Activates the part's node and hands the part back, so whatever is written to it is also visible.
// The pointer must not be null.
template <class Part>
Part& Shown(Part* part) {
    part->GetNode().SetActive(true);
    return *part;
}

}  // namespace

void GenericObjectDisplayUI::ShowPlacedObjectUnlocked(EPlacedObjectIndex objectIndex) {
    HideAll();
    // Has to follow HideAll, which resets this index to None.
    m_CurrentPlacedObjectIndex = objectIndex;
    if (const ShelfData* data = InventoryBase::GetShelfData(objectIndex)) {
        // Shelf data stores an offset from normal size, so 0.2 gives a scale of 1.2. Items store
        // the complete scale instead.
        ShowSubject(data->icon, 1 + data->iconSizeOffset, data->name);
    }
}

void GenericObjectDisplayUI::ShowPlacedObjectRequired(EPlacedObjectIndex objectIndex) {
    ShowPlacedObjectUnlocked(objectIndex);
    if (const ShelfData* data = InventoryBase::GetShelfData(objectIndex)) {
        // Shows how many more may be built at the current counter level: with a limit of 5 and 3
        // created, the text is "+ 2".
        const int limit = data->GetBuildingLimit(InventoryBase::GetMainCounterLevel());
        SetAmountBottomText(limit - InventoryBase::GetCreatedShelfCount(objectIndex), true);
    }
}

void GenericObjectDisplayUI::ShowPlacedObjectUpgraded(EPlacedObjectIndex objectIndex, int level) {
    ShowPlacedObjectUnlocked(objectIndex);
    ShowLevelReached(level, "Build Complete"_t);
}

void GenericObjectDisplayUI::ShowRestockerUnlocked(ERestockerType type) {
    HideAll();
    m_CurrentRestockerType = type;
    if (const RestockerData* data = InventoryBase::GetRestockerData(type)) {
        ShowSubject(data->icon, 1 + data->iconSizeOffset, data->name);
    }
}

void GenericObjectDisplayUI::ShowRestockerUpgraded(ERestockerType type, int level) {
    ShowRestockerUnlocked(type);
    ShowLevelReached(level, "Unlock Complete"_t);
}

void GenericObjectDisplayUI::ShowItemUnlocked(EItemType itemType) {
    HideAll();
    m_CurrentItemType = itemType;
    const ItemData& data = InventoryBase::GetItemData(itemType);
    ShowSubject(data.icon, data.iconScale, data.name);
}

void GenericObjectDisplayUI::ShowItemUpgrade(EItemType itemType, int level) {
    ShowItemUnlocked(itemType);
    ShowLevelReached(level, "Unlock Complete"_t);
}

void GenericObjectDisplayUI::ShowItemReady(EItemType itemType, int amount) {
    ShowItemUnlocked(itemType);
    SetAmountBottomText(amount, true);
    Shown(m_TopText).SetText("Ready To Collect"_t);
}

void GenericObjectDisplayUI::ShowItemRestocked(EItemType itemType, int amount) {
    ShowItemUnlocked(itemType);
    SetAmountBottomText(amount, true);
    Shown(m_TopText).SetText("Item Arrived"_t);
}

void GenericObjectDisplayUI::ShowItemSold(EItemType itemType, int amount, BigNumberValue totalValue) {
    ShowItemUnlocked(itemType);
    SetAmountText(amount);
    // The long form writes thousands out, as in "$12,500" instead of "$12.5K".
    SetMoneyText(totalValue, true);
    Shown(m_TopText).SetText("Item Sold"_t);
}

void GenericObjectDisplayUI::ShowSubject(const Sprite* icon, float iconScale, const Term& name) {
    SetImage(icon, iconScale);
    Shown(m_NameText).SetText(name);
}

void GenericObjectDisplayUI::ShowLevelReached(int level, const Term& firstCaption) {
    SetLevelText(level);
    // Level 1 counts as newly gained and takes the caller's caption; any other level reads as an
    // upgrade.
    Shown(m_TopText).SetText(level == 1 ? firstCaption : "Upgrade Complete"_t);
}

void GenericObjectDisplayUI::SetImage(const Sprite* image, float iconScale) {
    Shown(m_Image).m_Sprite = image;
    // Set for each subject, so the scale of the previous icon does not carry over.
    m_Image->GetNode().SetLocalScale(iconScale);
}

void GenericObjectDisplayUI::SetNameText(std::string name) { Shown(m_NameText).SetText(std::move(name)); }

void GenericObjectDisplayUI::SetTopText(std::string text) { Shown(m_TopText).SetText(std::move(text)); }

void GenericObjectDisplayUI::SetLevelText(int level) {
    // Passes a function instead of finished text, so the word is translated when the function
    // runs. The level is captured by value because the parameter may be gone by then.
    Shown(m_LevelText).SetText([level] { return fmt::format("{} {}", Translate("Level"_t), level); });
}

void GenericObjectDisplayUI::SetAmountText(int amount) { Shown(m_AmountText).SetText("X " + GroupDigits(amount)); }

void GenericObjectDisplayUI::SetAmountBottomText(int amount, bool showPlus) {
    SetBottomTextString((showPlus ? "+ " : "X ") + GroupDigits(amount));
}

void GenericObjectDisplayUI::SetBottomTextString(std::string text) {
    Shown(m_AmountBottomText).SetText(std::move(text));
}

void GenericObjectDisplayUI::SetMoneyText(BigNumberValue value, bool useLongNumber) {
    Shown(m_MoneyText)
        .SetText("$" + (useLongNumber ? GameInstance::GetBigNumberValueStringLongNumber(value)
                                      : GameInstance::GetBigNumberValueString(value)));
}

void GenericObjectDisplayUI::ShowTick() { Shown(m_ImageMini); }

void GenericObjectDisplayUI::HideAll() {
    // A new part must join this list, or it would stay visible from one subject to the next.
    for (const Component* part : std::initializer_list<Component*>{
             m_Image, m_ImageMini, m_TopText, m_NameText, m_AmountText, m_AmountBottomText, m_MoneyText, m_LevelText}) {
        part->GetNode().SetActive(false);
    }
    m_CurrentPlacedObjectIndex = EPlacedObjectIndex::None;
    m_CurrentItemType = EItemType::None;
}

void GenericObjectDisplayUI::PlayAnimation() { m_Anim->Play(); }

void GenericObjectDisplayUI::PlayAnimationDelayed(float delayTime) {
    // Restarted and stopped at once, so the panel waits in the animation's opening pose until the
    // delay is over.
    m_Anim->Replay();
    m_Anim->Stop();
    // Drops an earlier wait, or two quick calls would each start the animation.
    m_PlayAnim.Stop();
    m_PlayAnim = After(delayTime, [this] { PlayAnimation(); });
}

void GenericObjectDisplayUI::OnDisable() {
    // The waiting callback uses this object and would otherwise play the animation on a disabled
    // panel.
    m_PlayAnim.Stop();
    // Hidden before its turn, it would come back out of sight.
    m_Anim->GetNode().SetLocalScale(1);
}

}  // namespace mg
