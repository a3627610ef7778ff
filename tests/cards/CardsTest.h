#pragma once

// Whole-game tests of the album and the display case.

#include "cards/face/CardUI.h"
#include "core/player/CPlayerData.h"
#include "engine/scene/Scene.h"
#include "harness/PlayTest.h"
#include "harness/PreparedShop.h"

namespace mg {

class CardsTest : public PlayTest {
protected:
    static CardData Card(EMonsterType monster, ECardBorderType border = ECardBorderType::Base, bool isFoil = false) {
        return {ECardExpansionType::Quellith, monster, border, isFoil};
    }

    // The card view at or below the node `name` of a screen.
    static CardUI& View(const std::string& screen, const std::string& name) {
        return *Scene::Root().FindDescendant(screen)->FindDescendant(name)->GetInChildren<CardUI>();
    }

    void OpenShop(ShopSize size) {
        Start(kSkipTutorial);
        PrepareShop(*m_Driver, size);
        Play("wait 2");
        if (ShowsNode("ClaimButton")) Tap({"ClaimButton"});
    }

    // Taps each in turn, and lets what it opens settle.
    void Tap(std::initializer_list<std::string> targets) {
        for (const std::string& target : targets) Play("tap " + target + "\nwait 0.6");
    }
};

}  // namespace mg
