/*
 * Checks friends, shared groups and guild groups between two accounts on one test backend. The
 * calls return before their answers arrive, so each test lets a moment pass before it uses a
 * result. Friends, shared groups and errors come back as events, which a component in the scene
 * collects; guild results are read from the maps that the guild code keeps.
 */
#include "core/events/AccountEvents.h"
#include "core/events/CEventManager.h"
#include "harness/SharedBackend.h"
#include "online/backend/BackendFriendGroup.h"
#include "online/backend/BackendGuild.h"
#include "online/backend/BackendLogin.h"

namespace mg {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;

// Keeps only the latest friend list and group, but counts errors over the whole test.
struct Inbox : Component {
    void Awake() override {
        CEventManager::AddListener(this, &Inbox::OnFriends);
        CEventManager::AddListener(this, &Inbox::OnGroup);
        CEventManager::AddListener(this, &Inbox::OnError);
    }
    void OnFriends(const CBackendEvent_GetFriendListSuccess& event) { friends = event.m_FriendListResult.friends; }
    void OnGroup(const CBackendEvent_GetSharedGroupDataSuccess& event) { group = event.m_Result; }
    void OnError(const CBackendEvent_DisplayError&) { ++errors; }

    std::vector<wire::Friend> friends;
    wire::SharedGroup group;
    int errors = 0;
};

class SocialTest : public PlayTest {
protected:
    // The second account is made by another installation before the game under test starts. Its id
    // is taken from the second visit.
    SocialTest() {
        const Install other(m_Backend);
        other.Visit();
        m_Other = other.Visit()["m_LastLoginBackendID"];
        m_Options.game.serverUrl = m_Backend->Url();
        Start(kSkipTutorial);
        m_Inbox = &Scene::Root().Spawn<Inbox>("Inbox");
    }
    void Settle() { Play("wait 0.1"); }

    SharedBackend m_Backend;
    std::string m_Other;
    Inbox* m_Inbox;
};

TEST_F(SocialTest, FriendsAreAddedOnlyInOnesOwnName) {
    // Adding a friend in the other account's name and calling a script by a path must both be
    // refused. They make the two errors; only the third call succeeds.
    BackendFriendGroup::AddFriendServerCall(m_Other, BackendLogin::m_PlayerBackendID);
    BackendFriendGroup::ExecuteCloudScript("../api/GetFriendsList");
    BackendFriendGroup::AddFriendServerCall(BackendLogin::m_PlayerBackendID, m_Other);
    Settle();
    BackendFriendGroup::GetFriendsList();
    Settle();
    EXPECT_EQ(m_Inbox->errors, 2);
    ASSERT_EQ(m_Inbox->friends.size(), 1u);
    EXPECT_EQ(m_Inbox->friends[0].playerId, m_Other);
}

TEST_F(SocialTest, ASharedGroupKeepsItsDataAndMembers) {
    BackendFriendGroup::CreateSharedGroup("club");
    // The group has to exist before members and data can be added to it.
    Settle();
    BackendFriendGroup::AddSharedGroupMembers("club", m_Other);
    BackendFriendGroup::UpdateSharedGroupData("club", "motto", "Foil or nothing");
    Settle();
    BackendFriendGroup::GetSharedGroupData("club");
    Settle();
    // The creator counts as a member beside the one added.
    EXPECT_EQ(m_Inbox->group.members.size(), 2u);
    EXPECT_THAT(m_Inbox->group.data, ElementsAre(Pair("motto", "Foil or nothing")));
}

TEST_F(SocialTest, DeletingAGroupForgetsItsMemberships) {
    BackendGuild::CreateGroup("Collectors");
    Settle();
    ASSERT_EQ(BackendGuild::GroupNameById.size(), 1u);
    // The id is read from the map that the answer to the creation has filled.
    const std::string group = BackendGuild::GroupNameById.begin()->first;
    BackendGuild::InviteToGroup(group, BackendGuild::EntityKeyMaker(m_Other, BackendLogin::m_PlayerEntityType));
    Settle();
    EXPECT_THAT(BackendGuild::EntityGroupPairs, ElementsAre(Pair(m_Other, group)));
    BackendGuild::DeleteGroup(group);
    Settle();
    EXPECT_THAT(BackendGuild::EntityGroupPairs, IsEmpty());
}

}  // namespace
}  // namespace mg
