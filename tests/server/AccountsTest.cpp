/*
 * Tests the server's account calls through clients on its port: login, linking, names, erasure,
 * player data, the clock and the operator's commands. The fixture supplies the server, its
 * database and a logged-in player, ann; Join adds others or logs in again. Call returns an answer,
 * Failure the error code if there is one, and Key reads one entry of the player's data. Several
 * tests also query the database, to see what was stored and not just what was answered. The
 * server's clock moves by Pass, which lets limits of days be checked to the minute or second.
 */
#include "server/ServerTest.h"
#include "wire/Groups.h"
#include "wire/Leaderboard.h"
#include "wire/Social.h"

namespace mg::server {
namespace {

using namespace wire;
using testing::HasSubstr;
using testing::Not;

using Accounts = ServerTest;
// TEST_P bodies run only for the parameters a suite is instantiated with, so the SQL in these
// tests has to work on each database.
ON_BOTH_DATABASES(Accounts);

const Device kPhone{"android", "the phone's id"};
const GameServiceAccount kService{"iphone", "G:1", "a long game-service secret"};

TEST_P(Accounts, ALoginFindsItsOwnAccountAndCreatesOneOnlyWhenAsked) {
    Client guest(server.Port());
    EXPECT_EQ(std::get<Error>(guest.Try(LoginWithDevice{kPhone, false})).httpStatus, 400);

    const LoginResult first = guest.Call(LoginWithDevice{kPhone, true});
    const LoginResult again = guest.Call(LoginWithDevice{kPhone, true});
    EXPECT_TRUE(first.newlyCreated);
    EXPECT_FALSE(again.newlyCreated);
    EXPECT_EQ(again.playerId, first.playerId);
    EXPECT_NE(first.playerId, ann.Id());

    // The same text used as another kind of id finds nothing: device ids and custom ids are looked
    // up separately.
    EXPECT_EQ(guest.Failure(LoginWithCustomId{kPhone.deviceId}), ErrorCode::AccountNotFound);
    EXPECT_EQ(guest.Failure(LoginWithDevice{{"iphone", ""}, true}), ErrorCode::InvalidRequest);
    // The guest's logins above succeeded, yet it has no session: Call hands back the result and
    // does not adopt it.
    EXPECT_EQ(guest.Failure(GetServerTimeNow{}), ErrorCode::NotLoggedIn);

    // Sixteen logins race to create one account, each through its own copy of the client. Exactly
    // one may report that it created it; the others must find that account.
    const auto creates = [&](int) { return Client(guest).Call(LoginWithCustomId{"racing", true}).newlyCreated; };
    EXPECT_EQ(CountInParallel(16, creates), 1);
    // The three are ann, the phone's account and the one from the race.
    EXPECT_EQ(database.Connect().Number("SELECT COUNT(*) FROM players"), 3);
}

// Logins of one account at once each count, and each gets a session slot of its own: none pushes out another's.
TEST_P(Accounts, LoginsAtOnceEachCountAndKeepTheirOwnSession) {
    const Client first = Join("cara");
    std::vector<std::optional<Client>> logins(15);
    // Each thread fills only its own slot and the vector does not grow meanwhile, so no lock is
    // needed.
    EXPECT_EQ(CountInParallel(15, [&](int i) { return logins[i].emplace(server.Port(), "cara").Id() == first.Id(); }),
              15);
    // The first session joins the list after the threads are done, so that it too is checked for
    // having survived the 15 later ones.
    logins.emplace_back(first);
    for (auto& login : logins) EXPECT_FALSE(login->Failure(GetServerTimeNow{}));
    EXPECT_EQ(database.Connect().Number("SELECT session_count FROM players WHERE id = ?", {first.Id()}), 16);
}

TEST_P(Accounts, LinkingReportsEachConflictAndChecksTheCredential) {
    Client bob = Join("bob");
    ann.Call(LinkDevice{kPhone});
    // A device that is already linked is refused even to its owner, with a different code from the
    // one another player gets.
    EXPECT_EQ(ann.Failure(LinkDevice{kPhone}), ErrorCode{1119});
    EXPECT_EQ(bob.Failure(LinkDevice{kPhone}), ErrorCode{1118});
    EXPECT_TRUE(ann.Call(GetAccountInfo{kPhone}).isDeviceLinked);
    // The flag forces the link: the device moves from ann to bob, and a login with it finds bob
    // from then on, whoever sends it.
    bob.Call(LinkDevice{kPhone, true});
    EXPECT_FALSE(ann.Call(GetAccountInfo{kPhone}).isDeviceLinked);
    EXPECT_EQ(ann.Call(LoginWithDevice{kPhone}).playerId, bob.Id());

    const GameServiceAccount forged{"iphone", "G:1", "a guess at that long secret"};
    ann.Call(LinkGameService{kService});
    // Unlike a device, a game-service account may be linked again by its owner, provided the
    // secret matches; the forged one below carries the same id and is refused.
    ann.Call(LinkGameService{kService});
    EXPECT_EQ(bob.Failure(LinkGameService{kService}), ErrorCode{1012});
    EXPECT_EQ(ann.Failure(LinkGameService{forged}), ErrorCode{1119});
    EXPECT_EQ(bob.Call(LoginWithGameService{kService}).playerId, ann.Id());
    // A wrong secret gets the same answer as an unknown account.
    EXPECT_EQ(bob.Failure(LoginWithGameService{forged}), ErrorCode::AccountNotFound);
}

TEST_P(Accounts, TokensOutliveTheServerButNotForEverAndAreStoredHashed) {
    server.Stop();
    // The new server shares nothing with the stopped one but its options and database, so ann's
    // token can only be recognised from what was stored.
    Server restarted(Options());
    ann.MoveTo(restarted.Port());
    Pass(days(100));
    EXPECT_EQ(ann.Gems(), 0);

    Sql sql = database.Connect();
    // Joins both columns into one text, so a single search covers them. The fixture's login ids
    // contain the searched word, which would show up here if they were stored as they are.
    EXPECT_THAT(*sql.Text("SELECT secret_hash || kind FROM identities"), Not(HasSubstr("secret")));
    EXPECT_THAT(*sql.Text("SELECT token_hash FROM sessions"), Not(HasSubstr(ann.Token())));

    Client later(restarted.Port(), "ann's secret");
    // 100 + 265 days make ann's session 365 days old, and it ends although it was used on day 100.
    // The session opened that day is 265 days old and still works.
    Pass(days(265));
    EXPECT_EQ(ann.Failure(GetServerTimeNow{}), ErrorCode::NotLoggedIn);
    EXPECT_EQ(later.Gems(), 0);
}

TEST_P(Accounts, DisplayNamesAreUniqueAndOfThreeToFortyCharacters) {
    Client bob = Join("bob");
    std::string longest;
    // Each of these characters takes three bytes in UTF-8, so the longest name has 120 bytes: the
    // limit must count characters.
    for (int i = 0; i < 40; ++i) longest += "語";
    // In turn: two characters, two characters of six bytes, blanks only, a line break, a control
    // character, a Unicode line separator and 41 characters.
    for (const std::string& name : std::vector<std::string>{"ab", "日本", "    ", "two\nlines", "\u009B2Jwipe",
                                                            "two\u2028lines", longest + "x"}) {
        EXPECT_EQ(ann.Failure(UpdateDisplayName{name}), ErrorCode::InvalidRequest) << name;
    }
    bob.Call(UpdateDisplayName{"«Zoë’s…»"});
    bob.Call(UpdateDisplayName{longest});
    // Quotes and dashes that mean something in SQL must be stored as plain text. Setting one's own
    // name a second time is no conflict.
    ann.Call(UpdateDisplayName{"Ann's'); --"});
    ann.Call(UpdateDisplayName{"Ann's'); --"});
    // Names that differ only in case count as the same.
    EXPECT_EQ(bob.Failure(UpdateDisplayName{"ANN'S'); --"}), ErrorCode::NameInUse);
    EXPECT_EQ(ann.Call(FindPlayer{longest}).playerId, bob.Id());

    // Renaming gives the old name up at once, so bob can take it.
    ann.Call(UpdateDisplayName{"Cards"});
    bob.Call(UpdateDisplayName{"Ann's'); --"});
    EXPECT_EQ(bob.Call(GetAccountInfo{}).displayName, "Ann's'); --");
    EXPECT_EQ(bob.Call(GetPlayerProfile{ann.Id()}).displayName, "Cards");
}

TEST_P(Accounts, AMarkedAccountIsErasedAfterThirtyDaysUnlessTheMarkIsWithdrawn) {
    Client bob = Join("bob");
    // The calls up to the marks leave rows in the tables counted below; otherwise a count of 0
    // would prove nothing.
    ann.Call(UpdateDisplayName{"Ann"});
    ann.Call(AddGlobalPoint{5});
    ann.Call(CreateGroup{"Guild"});
    ann.Call(CreateSharedGroup{"Notes"});
    ASSERT_TRUE(ann.Upload("save"));
    ann.Value(ValidateGemPurchase{1, "kept"});
    bob.Value(ValidateGemPurchase{1, "kept"});
    // This row belongs to bob but points at ann, so erasing her must remove it as well.
    bob.Call(AddFriendServerCall{bob.Id(), ann.Id()});
    ann.Call(MarkDeletion{false});
    // False sets the mark and true withdraws it, as bob does one minute before his time is up.
    bob.Call(MarkDeletion{false});

    Pass(days(30) - 1min);
    EXPECT_EQ(ann.Key("IsDeletingAccount"), "1");
    bob.Call(MarkDeletion{true});
    // Completes the thirty days exactly; a minute earlier ann could still read her data.
    Pass(1min);

    EXPECT_EQ(ann.Failure(GetServerTimeNow{}), ErrorCode::NotLoggedIn);
    EXPECT_EQ(ann.Failure(LoginWithCustomId{"ann's secret"}), ErrorCode::AccountNotFound);
    EXPECT_EQ(bob.Key("IsDeletingAccount"), "0");
    Sql sql = database.Connect();
    for (const std::string table :
         {"files", "file_contents", "scores", "friends", "display_names", "entity_groups", "shared_groups"}) {
        EXPECT_EQ(sql.Number("SELECT COUNT(*) FROM " + table), 0) << table;
    }
    // Both players have a kept answer under the same text. Bob's must remain, which shows that
    // rows are removed by player and not by that text.
    const std::string keptAnswers = "SELECT COUNT(*) FROM call_outcomes WHERE player_id = ?";
    EXPECT_EQ(sql.Number(keptAnswers, {ann.Id()}), 0);
    EXPECT_EQ(sql.Number(keptAnswers, {bob.Id()}), 1);
}

TEST_P(Accounts, PlayerDataBelongsToItsPlayerAlone) {
    // A missing value means the key does not exist yet, which is different from holding "0" or
    // another default.
    const std::pair<const char*, std::optional<std::string>> fresh[] = {{"GemAmount", "0"},
                                                                        {"LeaderboardVersion", "72"},
                                                                        {"CanClaimDailyReward", "1"},
                                                                        {"HasRatedGame", std::nullopt},
                                                                        {"CustomCall", std::nullopt},
                                                                        {"CoinAmount", std::nullopt},
                                                                        {"MIBoostTime", "0_0_0_0_0_0_"}};
    for (const auto& [key, value] : fresh) EXPECT_EQ(ann.Key(key), value) << key;

    Client bob = Join("bob");
    EXPECT_EQ(bob.Failure(GetReadOnlyData{ann.Id(), {"GemAmount"}}), ErrorCode::NotAllowed);
    EXPECT_EQ(bob.Failure(SetCustomGemAdd{ann.Id(), "0"}), ErrorCode::NotAllowed);

    // Players may write a key called GemAmount into their own data, but it is kept apart from the
    // real balance, which stays 0.
    ann.Call(SetUserData{{{"GameData", "old"}, {"GemAmount", "500"}, {"Gone", ""}}});
    // A write replaces only the keys it names, and bob's removal below reaches only his own data.
    ann.Call(SetUserData{{{"GameData", "GW:1.0"}}});
    ann.Call(RemoveUserData{{"Gone"}});
    bob.Call(RemoveUserData{{"GameData"}});
    EXPECT_EQ(ann.Gems(), 0);

    // Ann still holds two keys, so 49 more would make 51. The write is refused as a whole: none of
    // the extra keys may turn up.
    SetUserData tooMany;
    for (int i = 0; i < 49; ++i) tooMany.data[fmt::format("Extra{}", i)] = "x";
    EXPECT_EQ(ann.Failure(tooMany), ErrorCode::LimitReached);
    EXPECT_THAT(server.Operate({"show", ann.Id()}),
                testing::AllOf(HasSubstr("GW:1.0"), Not(HasSubstr("Gone")), Not(HasSubstr("Extra"))));
}

TEST_P(Accounts, TheClockTellsNewDaysAndTimeAway) {
    // The parts are year, month, day, hour, minute and second, without leading zeros. The
    // timestamp adds whether this is the first visit of the day.
    EXPECT_EQ(ann.Value(GetServerTimeNow{}), "2026:1:15:10:0:0");
    EXPECT_EQ(ann.Value(GetServerTimestamp{}), "2026:1:15:10:0:0:true");
    EXPECT_EQ(ann.Value(GetGameStartTimestamp{}), "0");
    ann.Call(SetGameStartTimestamp{});
    // The clock starts at 10:00, so 14 hours reach midnight: one second before it is still the old
    // day.
    Pass(14h - 1s);
    EXPECT_EQ(ann.Value(GetServerTimestamp{}), "2026:1:15:23:59:59:false");
    Pass(1s);
    EXPECT_EQ(ann.Value(GetServerTimestamp{}), "2026:1:16:0:0:0:true");
    // Seconds since the start was set: 14 * 3600 = 50400.
    EXPECT_EQ(ann.Value(GetGameStartTimestamp{}), "50400");
    // The new day starts its own count at 1, and the count of the day before moves to the "Last"
    // key.
    EXPECT_EQ(ann.Key("DailyLoginCount"), "1");
    EXPECT_EQ(ann.Key("DailyLoginCountLast"), "1");

    const AccountInfo info = Join("ann's secret").Call(GetAccountInfo{});
    EXPECT_EQ(info.firstLogin, Stamp(kStart));
    EXPECT_EQ(info.lastLogin, Stamp(now));
}

// The game asks for the timestamp at each start and again at each restart of its scene; only a login is a visit,
// and a session that runs past midnight visits the new day once.
TEST_P(Accounts, VisitsCountLoginsNotRestarts) {
    EXPECT_THAT(ann.Value(GetServerTimestamp{}), testing::EndsWith(":true"));
    EXPECT_THAT(ann.Value(GetServerTimestamp{}), testing::EndsWith(":false"));
    EXPECT_EQ(ann.Key("DailyLoginCount"), "1");

    // A second login on the same day raises the count to 2, but the day is no longer new, so each
    // timestamp ends in false.
    Client again = Join("ann's secret");
    for (int i = 0; i < 3; ++i) EXPECT_THAT(again.Value(GetServerTimestamp{}), testing::EndsWith(":false"));
    EXPECT_EQ(ann.Key("DailyLoginCount"), "2");

    Pass(days(1));
    EXPECT_THAT(again.Value(GetServerTimestamp{}), testing::EndsWith(":true"));
    EXPECT_THAT(again.Value(GetServerTimestamp{}), testing::EndsWith(":false"));
    // Only one visit in the new day, although two timestamps were asked for; yesterday's 2 is kept
    // as the last count.
    EXPECT_EQ(ann.Key("DailyLoginCount"), "1");
    EXPECT_EQ(ann.Key("DailyLoginCountLast"), "2");
    EXPECT_EQ(ann.Key("DailyLoginCountAverage"), "1");
}

TEST_P(Accounts, TheOperatorReachesThePlayer) {
    // Gifts add up while they wait: 100 + 20 = 120. The balance stays 0 until the player clears
    // the channel.
    server.Operate({"gems", ann.Id(), "100"});
    server.Operate({"gems", ann.Id(), "20"});
    EXPECT_EQ(ann.Key("CustomGemAdd"), "120");
    EXPECT_EQ(ann.Gems(), 0);
    EXPECT_EQ(ann.Failure(SetCustomGemAdd{ann.Id(), "999"}), ErrorCode::InvalidRequest);
    // Clearing is what pays the gift out, and the second clearing must not pay it again.
    for (int i = 0; i < 2; ++i) ann.Call(SetCustomGemAdd{ann.Id(), "0"});
    EXPECT_EQ(ann.Gems(), 120);

    server.Operate({"command", ann.Id(), "AddFame_250"});
    EXPECT_EQ(ann.Key("CustomCall"), "AddFame_250");
    ann.Call(SetCustomCall{});
    EXPECT_EQ(ann.Key("CustomCall"), std::nullopt);

    EXPECT_EQ(ann.Value(GetGameVersion{"0"}), "1.0");
    server.Operate({"version", "1.6"});
    server.Operate({"news", "Hello", "A new season"});
    // News can be read without logging in: this client has no session.
    EXPECT_EQ(Client(server.Port()).Call(GetTitleNews{}).news.at(0).body, "A new season");

    // Each line has one mistake: an unknown player, a negative amount, a trailing letter, a
    // missing amount, a version of three parts, a date that does not exist and an unknown command.
    const std::vector<std::string> mistakes[] = {{"gems", "nobody", "5"},
                                                 {"gems", ann.Id(), "-5"},
                                                 {"gems", ann.Id(), "5x"},
                                                 {"gems", ann.Id()},
                                                 {"version", "1.6.2"},
                                                 {"first-login", ann.Id(), "2023-02-31"},
                                                 {"fly"}};
    for (const auto& words : mistakes) EXPECT_THROW(server.Operate(words), std::invalid_argument) << words.back();
    // The malformed version above must not have replaced the good one.
    EXPECT_EQ(ann.Value(GetGameVersion{"1"}), "1.6");
}

// The game reads the support channels, acts on what it read, then clears them: what the operator sends in between
// waits for the next login.
TEST_P(Accounts, ClearingTheSupportChannelsDropsOnlyWhatWasRead) {
    server.Operate({"gems", ann.Id(), "100"});
    server.Operate({"command", ann.Id(), "AddFame_250"});
    // These reads matter for more than the comparison: they fix which gift and which command the
    // next clearing may drop.
    EXPECT_EQ(ann.Key("CustomGemAdd"), "100");
    EXPECT_EQ(ann.Key("CustomCall"), "AddFame_250");
    server.Operate({"gems", ann.Id(), "30"});
    server.Operate({"command", ann.Id(), "Message_Hello"});
    // Pays out the 100 that was read and keeps the 30 that came later, so the channel shows 30
    // rather than 0.
    ann.Call(SetCustomGemAdd{ann.Id(), "0"});
    ann.Call(SetCustomCall{});
    EXPECT_EQ(ann.Gems(), 100);
    EXPECT_EQ(ann.Key("CustomGemAdd"), "30");
    EXPECT_EQ(ann.Key("CustomCall"), "Message_Hello");

    // The same text sent again is a new command, and clearing twice grants nothing twice.
    server.Operate({"command", ann.Id(), "Message_Hello"});
    // The first of the two equal messages was read above and is dropped; the second came after
    // that read and stays until it has been read itself.
    ann.Call(SetCustomCall{});
    EXPECT_EQ(ann.Key("CustomCall"), "Message_Hello");
    // The 30 was read before, so 100 + 30 = 130, however often it is cleared.
    for (int i = 0; i < 2; ++i) ann.Call(SetCustomGemAdd{ann.Id(), "0"});
    ann.Call(SetCustomCall{});
    EXPECT_EQ(ann.Gems(), 130);
    EXPECT_EQ(ann.Key("CustomGemAdd"), "0");
    EXPECT_EQ(ann.Key("CustomCall"), std::nullopt);

    // Clearing before any read leaves both channels alone.
    server.Operate({"gems", ann.Id(), "5"});
    server.Operate({"command", ann.Id(), "AddFame_1"});
    ann.Call(SetCustomGemAdd{ann.Id(), "0"});
    ann.Call(SetCustomCall{});
    EXPECT_EQ(ann.Gems(), 130);
    EXPECT_EQ(ann.Key("CustomGemAdd"), "5");
    EXPECT_EQ(ann.Key("CustomCall"), "AddFame_1");
}

}  // namespace
}  // namespace mg::server
