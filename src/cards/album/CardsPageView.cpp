/*
 * Lays out a page of three wide banners, each with a fan of pictures, a title and a caption.
 * AddBanner returns the row to press and the box for the pictures, and Build fills both in. The
 * album banners call OpenScreen when pressed, while the pack banner is built without an action and
 * its button is kept in m_PackListButton for the pack list.
 */
#include "cards/album/AlbumScreen.h"
#include "cards/album/CardsPage.h"
#include "core/ui/kit/Kit.h"

namespace mg {
namespace {

using namespace kit;

struct Banner {
    Box button;
    Box picture;
};

Banner AddBanner(Parent body, const char* name, const Term& title, const Term& caption, Color color) {
    auto banner = Row(body, {.gap = 12, .padding = {12, 12, 36, 24}}).Grow().Named(name);
    // The second backdrop has no margin, so it reaches 12 further than this one and gives the
    // panel a darker edge.
    Backdrop(banner, color, kPanelRadius).Margin({0, 0, 0, 12})->m_Shape->bottomTint = Color{0.8f, 0.78f, 0.9f};
    Backdrop(banner, color.Mixed(Palette::Text, 0.5f), kPanelRadius);
    auto picture = Stack(banner).Size(456, 360);
    Spotlight(picture, 396, kWhite).At(Anchor::Center);
    auto texts = Column(banner, {.gap = 12}).Grow();
    Label(texts, title, TextStyle::Title).Outlined(kWhite, color.Mixed(Palette::Text, 0.7f)).AlignLeft();
    Label(texts, caption).Tint(kWhite).AlignLeft();
    return {banner, picture};
}

// Three pictures held like a hand of cards, the last in the middle.
void Fan(Parent picture, const std::array<const char*, 3>& sprites) {
    // The outer two tilt by the same angle in opposite directions, and the larger middle one is
    // added after them.
    Icon(picture, sprites[0], 252).At(Anchor::Left, {-6, 24, 0, 0}).Tilted(14);
    Icon(picture, sprites[1], 252).At(Anchor::Right, {0, 24, -6, 0}).Tilted(-14);
    Icon(picture, sprites[2], 300);
}

}  // namespace

void CardsPage::Build() {
    auto page = Page(GetNode(), "Cards"_t);

    auto packs = AddBanner(page.body, "PackListButton", "Card Packs"_t, "Open the packs that your sales have earned."_t,
                           Color::Hex(0xF2742E));
    Fan(packs.picture, {"cards/pack/RareCardPack", "cards/pack/EpicCardPack", "cards/pack/BasicCardPack"});
    m_PackListButton = &Pressable(packs.button, {});

    auto album =
        AddBanner(page.body, "AlbumButton", "Card Album"_t, "Every card that you have collected."_t, Palette::Neutral);
    Fan(album.picture, {"cards/back/CatJob", "cards/back/FantasyRPG", "cards/back/Quellith"});
    // The album is reached through the page's reference at the moment of the press, so it must
    // live as long as this button does.
    Pressable(album.button, [this] { m_Album.OpenScreen(); });

    auto champions = AddBanner(page.body, "ChampionAlbumButton", "Champion Album"_t,
                               "Prizes from seasons and special events."_t, Color::Hex(0xC93A72));
    Fan(champions.picture, {"cards/back/Destiny", "cards/back/Ghost", "icons/trophy"});
    Pressable(champions.button, [this] { m_ChampionAlbum.OpenScreen(); });
}

}  // namespace mg
