#pragma once

// The pager's cards page: the ways to the unopened packs and to the two albums.

#include "engine/scene/Component.h"

namespace mg {

class AlbumScreen;
class UIButton;

class CardsPage final : public Component {
public:
    CardsPage(AlbumScreen& album, AlbumScreen& championAlbum) : m_Album(album), m_ChampionAlbum(championAlbum) {}

    // The pack list gives it its action.
    UIButton* m_PackListButton = nullptr;

private:
    void Build() override;

    AlbumScreen& m_Album;
    AlbumScreen& m_ChampionAlbum;
};

}  // namespace mg
