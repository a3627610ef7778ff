#pragma once

// The base of the pop-ups about one object, vehicle or item: its name as the title, its picture in the spotlight, a
// line about its level, a description and some stat bars.

#include <vector>

#include "core/ui/GenericOpenCloseScreen.h"
#include "core/ui/kit/Frames.h"

namespace mg {

class UpgradeBarUI;

class SubjectScreen : public GenericOpenCloseScreen {
protected:
    // For Build. The screen adds what else it has to the frame's body. A higher `step` lies in front.
    kit::Frame BuildSubject(int barCount, int step = 0);

    void ShowSubject(const Term& name, const Sprite* icon, float iconScale, const Term& description = {});
    // From the record of an object or a vehicle.
    template <class Data>
    void ShowSubject(const Data& data) {
        ShowSubject(data.name, data.icon, 1 + data.iconSizeOffset, data.description);
    }
    // Writes `level` into the text, or says that the top level has been reached.
    void ShowLevel(const Term& text, int level, bool isMaxLevel);

    UIImage* m_Image = nullptr;
    UIText* m_NameText = nullptr;
    UIText* m_DescriptionText = nullptr;
    UIText* m_LevelText = nullptr;
    std::vector<UpgradeBarUI*> m_UpgradeFillBarList;
};

}  // namespace mg
