/*
 * Describes the quests to the device's game service as achievements and draws the list that the
 * service hands back. Start registers the descriptions and then the view; from then on the service
 * calls Show, which sorts the rows, fills pooled ones and opens the screen. The achievement's enum
 * name serves as its id on the way out and is parsed again on the way back.
 */
#include "screens/quests/AchievementsScreen.h"

#include <algorithm>
#include <array>

#include "core/content/Achievements.h"
#include "core/content/GameContent.h"
#include "core/events/CEventManager.h"
#include "core/events/FlowEvents.h"
#include "core/events/ScreenEvents.h"
#include "engine/device/Device.h"
#include "screens/quests/AchievementUI.h"

namespace mg {
namespace {

// Read with a checked index, so a chain of more than six levels throws until a numeral is added.
constexpr std::array kLevelNumerals{"I", "II", "III", "IV", "V", "VI"};

const std::vector<QuestData>& Quests() { return GameContent::Get().stock.m_QuestDataList; }

std::vector<AchievementDescription> DescribeAchievements() {
    std::vector<AchievementDescription> descriptions;
    for (const QuestData& quest : Quests()) {
        const std::vector<EAchievementID> chain = AchievementChain(quest.questType);
        // The shorter list decides: three achievements with four required amounts give three
        // entries, titled with I, II and III. A chain of one takes the plain quest name.
        for (std::size_t level = 0; level < std::min(chain.size(), quest.amountRequiredList.size()); ++level) {
            descriptions.push_back({
                .id = EnumName(chain[level]),
                .title = chain.size() == 1 ? quest.GetName()
                                           : fmt::format("{} {}", quest.GetName(), kLevelNumerals.at(level)),
                .description = Translate(quest.description, quest.amountRequiredList[level]),
            });
        }
    }
    return descriptions;
}

// The id must belong to some quest's chain, as the search result is dereferenced without a test.
const QuestData& QuestThatEarns(EAchievementID id) {
    return *std::ranges::find_if(Quests(), [id](const QuestData& quest) {
        return std::ranges::count(AchievementChain(quest.questType), id) > 0;
    });
}

}  // namespace

void AchievementsScreen::Start() {
    GenericSliderScreen::Start();
    Device::Get().DefineAchievements(DescribeAchievements());
    Device::Get().SetAchievementsView({this, [this](const auto& achievements) { Show(achievements); }});
}

void AchievementsScreen::OnEnable() {
    GenericSliderScreen::OnEnable();
    CEventManager::AddListener(this, &AchievementsScreen::OnLanguageChanged);
    CEventManager::AddListener(this, &AchievementsScreen::OnPressBackButton);
}

void AchievementsScreen::OnLanguageChanged(const CEventPlayer_OnLanguageChanged&) {
    // Titles and descriptions are handed over as finished text, so a new language means sending
    // them all again.
    Device::Get().DefineAchievements(DescribeAchievements());
}

void AchievementsScreen::OnPressBackButton(const CEventPlayer_OnPressBackButton& evt) {
    if (!evt.m_IsAtMainMenu) CloseScreen();
}

void AchievementsScreen::Show(const std::vector<AchievementRow>& achievements) {
    std::vector<AchievementRow> sorted = achievements;
    // Moves the earned rows to the front and keeps the order within both groups. The returned
    // range is the unearned tail: of 10 rows with 7 in it, 3 are earned, and the bar reads "3/10"
    // at 0.3.
    const auto open = std::ranges::stable_partition(sorted, &Achievement::IsCompleted, &AchievementRow::progress);
    const std::size_t earned = sorted.size() - open.size();
    m_EarnedBar->SetValue(static_cast<float>(earned) / sorted.size());
    m_EarnedBar->m_Text->SetText(fmt::format("{}/{}", earned, sorted.size()));

    // Rows from an earlier call go back first, or a shorter list would leave old ones showing.
    ReturnRowsToPool();
    const std::vector<AchievementUI*> rows = CastUIListTo<AchievementUI>();
    for (std::size_t i = 0; i < sorted.size(); ++i) {
        // Both the row index and the id are checked, so too few pooled rows or an unknown id
        // throws.
        rows.at(i)->Show(sorted[i], QuestThatEarns(ParseEnum<EAchievementID>(sorted[i].description.id).value()));
        ShowRow(rows[i]->GetNode());
    }
    // The service may deliver a new list while the screen is already open.
    if (!m_IsScreenOpen) OpenScreen();
    RestartScrolling();
}

}  // namespace mg
