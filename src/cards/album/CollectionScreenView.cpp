/*
 * Lays out the album from top to bottom: the expansion row, the collection bar, the card page with
 * its lock, and the page row. The large view and the sorting pop-up hang from the sheet's root,
 * outside that column. The buttons call the OnPress methods, and the widgets that change with the
 * expansion or page are kept in members for ShowExpansion and ShowPage.
 */
#include "cards/album/CollectionScreen.h"
#include "cards/album/CollectionSortingScreen.h"

namespace mg {

using namespace kit;

void CollectionScreen::Build() {
    auto sheet = Sheet(Layer(GetNode(), m_Layer), "Card Album"_t, [this] { CloseScreen(); });
    m_ScreenGroup = sheet.root.Hidden();
    // Kept so that SetAsSelectionScreen can change the sheet's heading.
    m_HeadingText = sheet.title;
    BuildExpansionRow(sheet.body);
    m_CollectedBar = ProgressBar(sheet.body, Palette::Fame);
    // BuildPage returns the page itself, so the lock can be laid over the whole grid.
    BuildLock(BuildPage(sheet.body, Color::Hex(0x4A3F8F)));
    BuildPageRow(sheet.body);
    BuildLargeView(sheet.root);
    m_CollectionSortingScreen = Make<CollectionSortingScreen>(sheet.root, "CollectionSortingScreen").At(Anchor::Fill);
}

void CollectionScreen::BuildExpansionRow(Parent body) {
    auto row = Row(body, {.gap = 24});
    m_PageBackBtn = IconButton(row, "icons/left", ButtonStyle::Brand, [this] {
                        OnPressPreviousExpansionAlbum();
                    }).Named("PreviousExpansion");
    auto name = Column(row).Grow();
    m_TitleText = Label(name, TextStyle::Title).OneLine();
    m_CurrentPageText = Label(name, TextStyle::Small);
    m_PageNextBtn = IconButton(row, "icons/right", ButtonStyle::Brand, [this] {
                        OnPressNextExpansionAlbum();
                    }).Named("NextExpansion");
}

void CollectionScreen::BuildLock(Parent page) {
    auto lock = Column(page, {.gap = 36, .padding = 96, .align = Align::Center}).At(Anchor::Fill).Named("AlbumLock");
    m_AlbumLockGrp = lock;
    Backdrop(lock, Color::Hex(0x4F4C61, 0.85f));
    // The whole cover is a button with the same action as the Research button on it, so a tap
    // beside that button leads to research too.
    lock.GetNode().Add<UIButton>().m_OnClick = [this] { OnPressLockedPage(); };
    Icon(lock, "icons/lock", 264);
    Label(lock, "Research its card pack to open this album."_t, TextStyle::Heading).Outlined();
    Button(lock, "Research"_t, ButtonStyle::Confirm, [this] { OnPressLockedPage(); }).Named("UnlockAlbum");
}

void CollectionScreen::BuildPageRow(Parent body) {
    auto row = Row(body, {.gap = 12});
    // The row is captured by reference, which is fine because this helper runs only during the
    // build. The click handler outlives it and so copies the method pointer and the album.
    const auto turn = [&](const char* name, const char* icon, void (CollectionScreen::*press)()) {
        IconButton(row, icon, ButtonStyle::Neutral, [this, press] { (this->*press)(); }).Named(name);
    };
    turn("PreviousTen", "icons/left_twice", &CollectionScreen::OnPressPreviousTen);
    turn("PreviousPage", "icons/left", &CollectionScreen::OnPressPrevious);
    m_PageText = Label(row, TextStyle::Heading).OneLine().Grow();
    turn("NextPage", "icons/right", &CollectionScreen::OnPressNext);
    turn("NextTen", "icons/right_twice", &CollectionScreen::OnPressNextTen);
    // Kept as a node because ShowExpansion hides the button while the expansion is locked.
    m_SortButton = IconButton(row, "icons/sort", ButtonStyle::Gold, [this] { OnPressOpenSortingScreen(); })
                       .Margin({24, 0, 0, 0})
                       .Named("SortButton");
}

}  // namespace mg
