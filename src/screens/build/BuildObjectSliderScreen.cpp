/*
 * Shows the buildable objects of one category as scrolling rows in two layout groups, and starts
 * placing the one picked. OpenBuildObjectScreen chooses the category of a wanted object, opens the
 * screen and points an arrow at its row. RefreshUI draws the current category by taking rows from
 * a fixed pool, and m_ActiveLocalUIList holds the rows in use. Separately, EvaluateHasUpgrade
 * counts the objects needed for the next main counter level and shows them on the badges.
 */
#include "screens/build/BuildObjectSliderScreen.h"

#include <algorithm>

#include "core/audio/SoundManager.h"
#include "core/content/InventoryBase.h"
#include "core/events/CEventManager.h"
#include "core/events/ShopEvents.h"
#include "core/events/TutorialEvents.h"
#include "core/ui/IndicatorManager.h"
#include "screens/build/BuildObjectUI.h"
#include "screens/build/CountBadge.h"
#include "screens/menu/MainMenuSlider.h"
#include "shop/placement/PlaceObjectManager.h"

namespace mg {
namespace {

constexpr float kArrowOffset = 180;
constexpr float kArrowScale = 0.6f;

}  // namespace

void BuildObjectSliderScreen::Awake() {
    GenericSliderScreen::Awake();
    m_BuildObjectUIList = CastUIListTo<BuildObjectUI>();
    for (BuildObjectUI* row : m_BuildObjectUIList) {
        // Wired once for each pooled row. The row reports the object it was picked for, so reusing
        // it for another object needs no new callback.
        row->Init([this](EPlacedObjectIndex picked) { OnBuildObjectSelected(picked); });
    }
}

void BuildObjectSliderScreen::OnEnable() {
    GenericSliderScreen::OnEnable();
    CEventManager::AddListener(this, &BuildObjectSliderScreen::OnShopChanged<CEventPlayer_OnPlacedNewShelf>);
    CEventManager::AddListener(this, &BuildObjectSliderScreen::OnShopChanged<CEventPlayer_OnShopRoomUnlocked>);
    // The top levels open no room, but they do raise the limits.
    CEventManager::AddListener(this, &BuildObjectSliderScreen::OnShopChanged<CEventPlayer_OnMainCounterLevelUp>);
}

void BuildObjectSliderScreen::Init() {
    GenericSliderScreen::Init();
    EvaluateHasUpgrade();
}

void BuildObjectSliderScreen::OpenBuildObjectScreen(EPlacedObjectIndex gotoObject) {
    // An object in edit is hidden behind its stand-in, and would stay hidden once the stand-in became the new object.
    if (PlaceObjectManager::IsInEditMode()) PlaceObjectManager::Instance()->ExitEditMode(false);
    MainMenuSlider::Instance()->SetFocusedScreen(static_cast<int>(MenuPage::Shop), false);
    // Set before opening, because the refresh on opening draws this category and PointAt then
    // searches the rows it has filled.
    m_CurrentCategoryIndex = CategoryOf(gotoObject);
    OpenScreen();
    PointAt(gotoObject);
}

void BuildObjectSliderScreen::OnOpenScreen() {
    GenericSliderScreen::OnOpenScreen();
    RefreshUI();
    CEventManager::QueueEvent(CEventPlayer_TutorialGoNextCondition(ETutorialGoNextCondition::OpenBuildObjectScreen));
    EvaluateHasUpgrade();
}

void BuildObjectSliderScreen::PointAt(EPlacedObjectIndex objectIndex) {
    const auto row = std::ranges::find(m_ActiveLocalUIList, objectIndex, &BuildObjectUI::GetObjectType);
    // An object that is not on display, such as None, gets no arrow; the screen stays open on its
    // category.
    if (row == m_ActiveLocalUIList.end()) return;
    IndicatorManager::ShowArrowIndicator((*row)->GetNode(), kArrowOffset, kArrowScale);
    ScrollToUIDelayed((*row)->GetNode(), false, 0);
}

void BuildObjectSliderScreen::OnPressSelectCategory(int index) {
    if (index == m_CurrentCategoryIndex) return;
    SoundManager::PlayAudio("SFX_Popup");
    m_CurrentCategoryIndex = index;
    RefreshUI();
    // The rows have just been reused, so an arrow left from PointAt could now point at a different
    // object.
    IndicatorManager::HideAllIndicator();
}

void BuildObjectSliderScreen::OnBuildObjectSelected(EPlacedObjectIndex objectIndex) {
    PlaceObjectManager::Instance()->StartPlacingNewBuilding(objectIndex);
    CloseScreen();
}

void BuildObjectSliderScreen::RefreshUI() {
    m_Tabs->Select(m_CurrentCategoryIndex);
    m_CategoryText->SetText(m_CurrentCategoryIndex == kBoosters      ? "Booster"_t
                            : m_CurrentCategoryIndex == kDecorations ? "Decoration"_t
                                                                     : "Shelves"_t);
    // The rows go back before the list is cleared and filled again from the start of the pool.
    ReturnRowsToPool();
    m_ActiveLocalUIList.clear();
    for (const EPlacedObjectIndex objectIndex : DisplayList(m_CurrentCategoryIndex)) {
        const std::size_t position = m_ActiveLocalUIList.size();
        // The position was taken before the list grows, so the first object gets pool row 0. The
        // pool is not checked here and must hold at least as many rows as the longest list.
        BuildObjectUI* row = m_ActiveLocalUIList.emplace_back(m_BuildObjectUIList[position]);
        row->SetObjectInfo(objectIndex);
        // Objects alternate between the groups: positions 0, 2 and 4 go to the first, 1, 3 and 5
        // to the second.
        ShowRow(row->GetNode(), position % 2 == 0 ? m_VerticalLayoutGrp : m_VerticalLayoutGrp2);
    }
    RestartScrolling();
}

void BuildObjectSliderScreen::EvaluateHasUpgrade() {
    const auto buildable = InventoryBase::GetObjectRequiredToUpgradeMainCounter(InventoryBase::GetMainCounterLevel());
    const auto count = [&](EPlacedObjectType type) {
        return static_cast<int>(std::ranges::count(buildable, type, [](EPlacedObjectIndex object) {
            // Relies on shelf data existing for each object in the list; CategoryOf, by contrast,
            // allows for an object without any.
            return InventoryBase::GetShelfData(object)->objectType;
        }));
    };
    const int shelves = count(EPlacedObjectType::Shelf);
    const int boosters = count(EPlacedObjectType::Booster);
    m_ShelvesNotification->SetCount(shelves);
    m_BoostersNotification->SetCount(boosters);
    // This badge may be absent. It shows the sum of the others: 2 shelves and 1 booster give 3.
    // Decorations are not counted.
    if (m_Notification) m_Notification->SetCount(shelves + boosters);
}

BuildObjectSliderScreen::Category BuildObjectSliderScreen::CategoryOf(EPlacedObjectIndex objectIndex) {
    // Both are settled before the table is consulted. An object without data also ends up among
    // the shelves, so there is a category to open for any index.
    if (objectIndex == EPlacedObjectIndex::None || objectIndex == EPlacedObjectIndex::Builder) return kShelves;
    const ShelfData* data = InventoryBase::GetShelfData(objectIndex);
    if (data && data->objectType == EPlacedObjectType::Deco) return kDecorations;
    return data && data->objectType == EPlacedObjectType::Booster ? kBoosters : kShelves;
}

const std::vector<EPlacedObjectIndex>& BuildObjectSliderScreen::DisplayList(int category) {
    const ShelfDataAsset& table = GameContent::Get().shelves;
    if (category == kBoosters) return table.m_DisplayedBoosterIndexList;
    // Any category other than boosters and decorations gets the shelves.
    return category == kDecorations ? table.m_DisplayedDecoIndexList : table.m_DisplayedShelfIndexList;
}

// Only one category is on display at a time, so the longest list, not the sum, is the number of
// rows needed: lists of 12, 5 and 20 need 20.
int BuildObjectSliderScreen::LongestDisplayList() {
    return static_cast<int>(
        std::max({DisplayList(kShelves).size(), DisplayList(kBoosters).size(), DisplayList(kDecorations).size()}));
}

}  // namespace mg
