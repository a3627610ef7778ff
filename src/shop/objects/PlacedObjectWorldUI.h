#pragma once

// The little label that floats over a shelf, a booster or a vehicle: how full it is or what level it has, the time
// left of a build or a delivery, or the sign that a delivery waits.

#include <string>

#include "engine/base/Math.h"
#include "engine/scene/Component.h"

namespace mg {

class UIImage;
class UIText;

class PlacedObjectWorldUI : public Component {
public:
    // Shelves and boosters show no level, so both of these only empty the main text.
    void UpdateObjectInfo(Vec3 position, const Node& pivot, int level);
    void UpdateLevelText(int level);
    void UpdateCapacityPercentText(int percent);
    void UpdateSellCardCapcityPercentText(int current, int max);
    void UpdateRestockerInfo(Vec3 position, const Node& pivot, int level);
    // How far above its pivot the label's lower edge floats.
    void SetHeight(float height);

    void UpdateUpgradeTimer(float passed, float total) { m_Upgrade.Show(passed, total); }
    void UpdateRestockingTimer(float passed, float total) { m_Restock.Show(passed, total); }

    void OnStartUpgrade() { ShowOnly(m_Upgrade.group); }
    void OnEndUpgrade() { ShowOnly(m_MainGrp); }
    void OnStartRestocking() { ShowOnly(m_Restock.group); }
    void OnEndRestocking() { ShowOnly(m_DoneRestockGrp); }
    void OnClaimRestockedItem() { ShowOnly(m_MainGrp); }

    // The group that shows now: the main text, a timer, or the waiting delivery.
    Node& ShownGroup() const;

    Node* m_PivotGrp = nullptr;

private:
    struct Timer {
        void Show(float passed, float total) const;

        Node* group = nullptr;
        UIText* timeLeftText = nullptr;
        UIImage* fillImage = nullptr;
    };

    void Build() override;
    static Timer BuildTimer(Node& group, const char* sprite, Color color);
    void ShowOnly(const Node* group);
    void SetMainText(const std::string& text, Color color = kWhite);

    Node* m_ObjectGrp = nullptr;
    Node* m_MainGrp = nullptr;
    Node* m_DoneRestockGrp = nullptr;
    UIText* m_LevelText = nullptr;
    // Repeats the main text while the upgrade timer takes its place.
    UIText* m_UpgradingLevelText = nullptr;
    Timer m_Upgrade;
    Timer m_Restock;
};

}  // namespace mg
