#pragma once

// The drop-down list of everything that is being built, upgraded or researched, the soonest first. Pressing an entry
// takes the player to it. The list is made anew on each opening, and leaves the shop free to be used.

#include <vector>

#include "screens/build/BuildProgressUI.h"
#include "shop/ports/ConstructionList.h"

namespace mg {

class GenericScreen;

class BuildProgressListScreen final : public Component, public ConstructionList {
public:
    // On an open list it closes instead.
    void OpenScreen();
    void CloseScreen();
    void OnPressProgressBar(const BuildProgress::Subject& subject);
    void OnTimerEnded(BuildProgressUI& entry);

    // While one of these is shown, the entries lead nowhere.
    std::vector<Handle<GenericScreen>> m_RefillScreens;

private:
    void Build() override;
    void Update() override;
    void OpenList() override { OpenScreen(); }
    void CloseList() override { CloseScreen(); }
    std::vector<BuildProgress> RunningJobs() const;
    void GoTo(EItemType item);
    void GoTo(RestockerObject* vehicle);
    void GoTo(PlacedObjectDisplay* object);

    Node* m_ScreenGrp = nullptr;
    Node* m_EmptyGrp = nullptr;
    std::vector<BuildProgressUI*> m_BuildProgressUIList;
    bool m_IsScreenOpen = false;
    float m_SecondTimer = 0;
};

}  // namespace mg
