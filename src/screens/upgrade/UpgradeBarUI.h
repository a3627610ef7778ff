#pragma once

// One stat of a shelf, a booster, a vehicle or an item: its name and value, over a fill that measures it against the
// final level, and a second fill for what an upgrade adds. The prefix and the suffix go around each number.

#include <string>
#include <string_view>

#include "core/money/BigNumberValue.h"
#include "engine/scene/Component.h"
#include "engine/text/Localization.h"

namespace mg {

class UIImage;
class UIText;

class UpgradeBarUI final : public Component {
public:
    void SetStat(const Term& statName, float current, float max, std::string_view prefix = {},
                 std::string_view suffix = {});
    void SetStatTime(const Term& statName, float current, float max);
    void SetStatIncrease(const Term& statName, float current, float next, float max, std::string_view prefix = {},
                         std::string_view suffix = {});
    void SetStatMax(const Term& statName, float current, std::string_view prefix = {}, std::string_view suffix = {});

    void SetStatBigNumberValue(const Term& statName, BigNumberValue current, BigNumberValue max,
                               std::string_view prefix = {}, std::string_view suffix = {});
    void SetStatIncreaseBigNumberValue(const Term& statName, BigNumberValue current, BigNumberValue next,
                                       BigNumberValue max, std::string_view prefix = {}, std::string_view suffix = {});
    void SetStatMaxBigNumberValue(const Term& statName, BigNumberValue current, std::string_view prefix = {},
                                  std::string_view suffix = {});

    UIImage* m_Fill = nullptr;
    UIImage* m_FillIncrease = nullptr;
    UIText* m_Text = nullptr;

private:
    void Build() override;
    void Show(const Term& statName, std::string value, float fill, float fillIncrease = 0);
};

}  // namespace mg
