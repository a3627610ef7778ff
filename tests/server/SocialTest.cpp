#include "server/ServerTest.h"
#include "wire/Groups.h"
#include "wire/Social.h"

namespace mg::server {
namespace {

using namespace wire;
using testing::ElementsAre;
using testing::Pair;

class Social : public ServerTest {
protected:
    Client bob = Join("bob");
    Client eve = Join("eve");
};
ON_BOTH_DATABASES(Social);

TEST_P(Social, PlayersKeepOnlyTheirOwnTagsAndFriends) {
    ann.Call(AddPlayerTagServerCall{"SuperPower"});
    server.Operate({"tag", ann.Id(), "Beta"});
    ann.Call(RemovePlayerTagServerCall{"SuperPower"});
    EXPECT_THAT(ann.Call(GetPlayerTags{ann.Id()}).tags, ElementsAre("Beta"));
    EXPECT_EQ(eve.Failure(GetPlayerTags{ann.Id()}), ErrorCode::NotAllowed);

    const auto tagOfBob = [&] { return ann.Call(GetFriendsList{}).friends.at(0).tag; };
    EXPECT_EQ(ann.Failure(AddFriendServerCall{ann.Id(), "nobody"}), ErrorCode::NotFound);
    ann.Call(AddFriendServerCall{ann.Id(), bob.Id()});
    ann.Call(SetFriendTagsServerCall{ann.Id(), bob.Id()});
    EXPECT_EQ(tagOfBob(), "pending");
    bob.Call(AddFriendServerCall{bob.Id(), ann.Id()});
    ann.Call(SetFriendTagsServerCall{ann.Id(), bob.Id()});
    EXPECT_EQ(tagOfBob(), "confirmed");

    EXPECT_EQ(eve.Failure(AddFriendServerCall{ann.Id(), eve.Id()}), ErrorCode::NotAllowed);
    EXPECT_EQ(eve.Failure(SetFriendTagsServerCall{ann.Id(), bob.Id()}), ErrorCode::NotAllowed);
    EXPECT_EQ(eve.Failure(RemoveFriendServerCall{ann.Id(), bob.Id()}), ErrorCode::NotAllowed);
    EXPECT_EQ(eve.Failure(SetFriendTags{bob.Id(), "x"}), ErrorCode::NotFound);

    ann.Call(RemoveFriendServerCall{ann.Id(), bob.Id()});
    EXPECT_TRUE(bob.Call(GetFriendsList{}).friends.empty());
}

TEST_P(Social, OnlyMembersChangeASharedGroupOrSeeItsPrivateSide) {
    EXPECT_EQ(ann.Failure(CreateSharedGroupServer{"club", "nobody"}), ErrorCode::NotFound);
    ann.Call(CreateSharedGroupServer{"club", bob.Id()});
    bob.Call(UpdateSharedGroupData{"club", {{"motto", "trade"}}, true});
    bob.Call(UpdateSharedGroupData{"club", {{"plan", "win"}}, false});

    EXPECT_EQ(eve.Failure(CreateSharedGroup{"club"}), ErrorCode::AlreadyExists);
    EXPECT_EQ(eve.Failure(UpdateSharedGroupData{"club", {{"motto", "x"}}}), ErrorCode::NotAllowed);
    EXPECT_EQ(eve.Failure(AddSharedGroupMembersServer{"club", {eve.Id()}}), ErrorCode::NotAllowed);
    EXPECT_EQ(eve.Failure(RemoveSharedGroupMembersServer{"club", {ann.Id()}}), ErrorCode::NotAllowed);
    EXPECT_THAT(eve.Call(GetSharedGroupData{"club"}).data, ElementsAre(Pair("motto", "trade")));
    EXPECT_TRUE(eve.Call(GetSharedGroupData{"club"}).members.empty());

    ann.Call(AddSharedGroupMembers{"club", {eve.Id()}});
    EXPECT_EQ(eve.Call(GetSharedGroupData{"club"}).data.size(), 2u);
    ann.Call(RemoveSharedGroupMembers{"club", {ann.Id(), bob.Id(), eve.Id()}});
    EXPECT_EQ(ann.Failure(GetSharedGroupData{"club"}), ErrorCode::NotFound);
}

TEST_P(Social, AnEntityGroupIsRunByItsAdministrator) {
    const std::string id = ann.Call(CreateGroup{"Guild"}).groupId;
    EXPECT_EQ(eve.Failure(AcceptGroupInvitation{id, eve.Entity()}), ErrorCode::NotFound);
    ann.Call(InviteToGroup{id, bob.Entity()});
    EXPECT_TRUE(bob.Call(ListGroups{}).groups.empty());
    EXPECT_EQ(eve.Failure(AcceptGroupInvitation{id, bob.Entity()}), ErrorCode::NotAllowed);
    bob.Call(AcceptGroupInvitation{id, bob.Entity()});
    EXPECT_EQ(bob.Call(ListGroups{}).groups.at(0).role, kMemberRole);
    EXPECT_EQ(ann.Call(ListGroups{}).groups.at(0).role, kAdminRole);

    eve.Call(ApplyToGroup{id, eve.Entity()});
    EXPECT_EQ(eve.Failure(AcceptGroupApplication{id, eve.Entity()}), ErrorCode::NotAllowed);
    EXPECT_EQ(bob.Failure(ApplyToGroup{id, eve.Entity()}), ErrorCode::NotAllowed);
    EXPECT_EQ(bob.Failure(InviteToGroup{id, eve.Entity()}), ErrorCode::NotAllowed);
    EXPECT_EQ(bob.Failure(AddGroupMember{id, eve.Entity()}), ErrorCode::NotAllowed);
    EXPECT_EQ(bob.Failure(DeleteGroup{id}), ErrorCode::NotAllowed);
    ann.Call(AcceptGroupApplication{id, eve.Entity()});
    EXPECT_EQ(eve.Failure(RemoveGroupMember{id, bob.Entity()}), ErrorCode::NotAllowed);
    EXPECT_EQ(ann.Failure(RemoveGroupMember{id, ann.Entity()}), ErrorCode::NotAllowed);

    ann.Call(RemoveGroupMember{id, bob.Entity()});
    EXPECT_TRUE(bob.Call(ListGroups{}).groups.empty());
    ann.Call(DeleteGroup{id});
    EXPECT_TRUE(eve.Call(ListGroups{}).groups.empty());
}

}  // namespace
}  // namespace mg::server
