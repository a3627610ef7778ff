#include <fmt/format.h>

#include <fstream>
#include <list>
#include <random>

#include "server/ServerTest.h"
#include "wire/Files.h"
#include "wire/Groups.h"
#include "wire/Leaderboard.h"
#include "wire/Social.h"

namespace mg::server {
namespace {

using namespace wire;
using Json = nlohmann::json;

using Fuzzing = ServerTest;
ON_BOTH_DATABASES(Fuzzing);

// Nothing in these touches the database's dialect.
using Http = ServerTest;
INSTANTIATE_TEST_SUITE_P(, Http, testing::Values(Dialect::Sqlite));

struct Sample {
    template <class Request>
    Sample(const Request& request) : path(PathOf<Request>()), body(Json::parse(Encode(request))) {}

    std::string path;
    Json body;
};

// A sound request for every call that takes arguments, in an order in which each finds something to work on.
std::vector<Sample> Samples(const std::string& me, const EntityKey& other, const std::string& group) {
    const Device device{"android", "device"};
    const GameServiceAccount account{"android", "id", "sixteen letters!"};
    return {LoginWithCustomId{"id", true},
            LoginWithDevice{device, true},
            LoginWithGameService{account, true},
            LinkDevice{device},
            LinkGameService{account},
            GetAccountInfo{device},
            GetPlayerProfile{me},
            UpdateDisplayName{"Name"},
            FindPlayer{"Name"},
            GetReadOnlyData{me, {"GemAmount"}},
            SetUserData{{{"key", "value"}}},
            RemoveUserData{{"key"}},
            InitiateUpload{"SaveBackup"},
            FinalizeUpload{"SaveBackup"},
            AbortUpload{"SaveBackup"},
            GetLeaderboard{.version = 72},
            GetGameVersion{"1"},
            ValidateGemPurchase{1},
            ValidateShopGoldPurchase{"6"},
            ValidateShopPackPurchase{"27"},
            RateGame{true},
            ClaimDailyReward{true},
            AddMagicItemCount{1, 1},
            ActivateMagicItem{1},
            ValidateQuestCompleted2{10},
            AddGlobalPoint{1},
            ValidateMonthlyReward{0, 0, 72},
            MarkDeletion{true},
            SetCustomGemAdd{me, "0"},
            ValidateGoldPurchase{1},
            GetPlayerTags{me},
            AddPlayerTagServerCall{"tag"},
            RemovePlayerTagServerCall{"tag"},
            AddFriendServerCall{me, other.id},
            SetFriendTags{other.id, "tag"},
            SetFriendTagsServerCall{me, other.id},
            RemoveFriendServerCall{me, other.id},
            RemoveFriend{other.id},
            CreateSharedGroup{"club"},
            GetSharedGroupData{"club"},
            UpdateSharedGroupData{"club", {{"key", "value"}}},
            AddSharedGroupMembers{"club", {other.id}},
            RemoveSharedGroupMembers{"club", {other.id}},
            CreateSharedGroupServer{"band", other.id},
            AddSharedGroupMembersServer{"band", {other.id}},
            RemoveSharedGroupMembersServer{"band", {other.id}},
            CreateGroup{"Crew"},
            InviteToGroup{group, other},
            AcceptGroupInvitation{group, other},
            ApplyToGroup{group, other},
            AcceptGroupApplication{group, other},
            AddGroupMember{group, other},
            RemoveGroupMember{group, other},
            DeleteGroup{group}};
}

std::string Mangled(std::string text, std::mt19937& random) {
    for (int edits = 1 + random() % 3; edits > 0; --edits) {
        const std::size_t at = random() % (text.size() + 1);
        text.replace(at, random() % 3, random() % 3, static_cast<char>(random()));
    }
    return text;
}

TEST_P(Fuzzing, NoArgumentBreaksAHandlerAndARefusalChangesNothing) {
    Json oddValues = Json::parse(R"([null, true, -1, 0, 1.5, 2147483647, -2147483648, 2147483648, 1e300,
        18446744073709551615, "", "7", "\u0000", "'; DROP TABLE players; --", ":p1 ? $1 %s {}", "😀\\", [], {}, [[]]])");
    oddValues.push_back(std::string(9000, 'x'));
    Client bob = Join("bob");
    SetGems(bob, 7);
    SetGems(ann, 1000);
    server.Operate({"tester", ann.Id(), "on"});
    const std::string bobBefore = server.Operate({"show", bob.Id()});

    std::string before = server.Operate({"show", ann.Id()});
    const auto send = [&](const std::string& path, const std::string& body) {
        const Reply reply = ann.Http("POST", path, body);
        const std::string after = server.Operate({"show", ann.Id()});
        const bool isRefusal = reply.status >= 400 && reply.status < 500 && after == before;
        EXPECT_TRUE(reply.status == 200 || isRefusal) << path << " " << body.substr(0, 200) << ": " << reply.body;
        before = after;
    };
    std::mt19937 random(1);
    for (const Sample& sample : Samples(ann.Id(), bob.Entity(), ann.Call(CreateGroup{"Guild"}).groupId)) {
        const Json fields = sample.body.flatten();
        for (const auto& field : fields.items()) {
            for (const Json& value : oddValues) {
                Json body = sample.body;
                body[Json::json_pointer(field.key())] = value;
                send(sample.path, body.dump());
            }
        }
        for (int i = 0; i < 10; ++i) send(sample.path, Mangled(sample.body.dump(), random));
        send(sample.path, sample.body.dump());
    }
    EXPECT_EQ(server.Operate({"show", bob.Id()}), bobBefore);
}

TEST_P(Http, ABadRequestGetsAClearError) {
    const std::string spend = "/function/ValidateGemPurchase";
    const std::tuple<std::string, std::string, int, const char*> cases[] = {
        {spend, R"({"cost": "5"})", 400, "cost must be a whole number"},
        {spend, R"({"cost": 4294967297})", 400, "cost must be a 32-bit number"},
        {spend, "", 400, "cost must be"},
        {spend, "{", 400, "must be JSON"},
        {spend, std::string(R"({"cost": 0})") + '\0' + "]] unread", 400, "the body must be free of null characters"},
        {spend, std::string(60000, '['), 400, "must be JSON"},
        {spend, std::string(30000, '[') + std::string(30000, ']'), 400, "nested less deeply"},
        {spend, std::string(70000, ' '), 413, "too large"},
        {"/" + std::string(8000, 'a'), "", 413, "too large"},
        {"/function/GiveMeGems", "{}", 404, "No such call"}};
    for (const auto& [path, body, status, message] : cases) {
        const Reply reply = ann.Http("POST", path, body);
        EXPECT_EQ(reply.status, status) << message;
        EXPECT_THAT(reply.body, testing::HasSubstr(message));
    }
}

TEST_P(Http, MangledAndEndlessMessagesHarmNobody) {
    const std::string sound[] = {
        "POST /api/GetTitleNews HTTP/1.1\r\nContent-Length: 2\r\nExpect: 100-continue\r\n\r\n{}",
        "PUT /files/%41%u0041?a=b HTTP/1.1\r\nTransfer-Encoding: chunked\r\n\r\n2\r\nab\r\n0\r\n\r\n",
        "GET / HTTP/1.0\r\nRange: bytes=5-2,-99999999999999999999\r\nAccept-Encoding: gzip\r\n\r\n"};
    std::mt19937 random(2);
    for (int i = 0; i < 900; ++i) {
        Socket socket(server.Port());
        socket.Send(Mangled(sound[i % std::size(sound)], random));
        socket.EndSending();
        while (const int status = socket.Receive().status) EXPECT_LT(status, 500);
    }

    // The server must give up on these by itself: they never end, and their sockets stay open.
    const std::string filler(1 << 20, '1');
    std::string ranges = "GET / HTTP/1.1\r\nRange: bytes=";
    for (int i = 0; i < 4000; ++i) ranges += "-,";
    for (const std::string& start : {ranges + "-\r\n", std::string("GET / HTTP/1.1\r\nName: "),
                                     std::string("POST /x HTTP/1.1\r\nTransfer-Encoding: chunked\r\n\r\nFFFFFF\r\n")}) {
        Socket socket(server.Port());
        socket.Send(start + filler);
        EXPECT_EQ(socket.Receive().status, 400);
    }
    EXPECT_EQ(ann.Http("GET", "/").status, 200);
}

TEST_P(Http, AnUnsafeHeadIsRefusedAndNothingAfterItIsRead) {
    const auto statuses = [&](const std::string& fields) {
        Socket socket(server.Port());
        socket.Send("POST /api/GetTitleNews HTTP/1.1\r\n" + fields + "\r\nGET / HTTP/1.1\r\n\r\n");
        socket.EndSending();
        std::vector<int> all;
        while (const int status = socket.Receive().status) all.push_back(status);
        return all;
    };
    EXPECT_THAT(statuses("content-LENGTH:\t0 \r\nRange: bytes=0-\r\n"), testing::ElementsAre(200, 200));
    for (const std::string& fields : std::vector<std::string>{
             "Content-Length: 0\r\nContent-Length: 18\r\n", "Content-Length: 0x12\r\n", "Content-Length: 0 18\r\n",
             "Content-Length : 18\r\n", "Content-Length: 18\n", "Transfer-Encoding : chunked\r\n",
             "range: bytes=" + std::string(8000, '0') + "-\r\n"}) {
        EXPECT_THAT(statuses(fields), testing::ElementsAre(400)) << fields.substr(0, 50);
    }
}

// A body is exactly as long as its head says, wherever the reads cut it, and the next request starts right after it.
TEST_P(Http, ABodyEndsWhereItsLengthSaysAndTheNextRequestFollowsIt) {
    SetGems(ann, 10);
    const auto post = [&](const std::string& body, const std::string& fields = "") {
        return fmt::format(
            "POST /function/ValidateGemPurchase HTTP/1.1\r\nAuthorization: Bearer {}\r\n{}"
            "Content-Length: {}\r\n\r\n{}",
            ann.Token(), fields, body.size(), body);
    };
    const auto spend = [&](const char* id) { return post(Encode(ValidateGemPurchase{1, id})); };
    const std::string probe = "GET / HTTP/1.1\r\n\r\n";
    const std::string lookalike = post("{\"cost\": 1, \"requestId\": \"\r\n\r\n" + probe + "\"}");
    const std::string asking = post(Encode(ValidateGemPurchase{1, "d"}), "Expect: 100-continue\r\n");
    const std::string cut = spend("e");

    struct Case {
        const char* what;
        std::vector<std::string> parts;  // each sent once the server has answered what came before
        std::vector<int> statuses;
        int gemsAfter;
    };
    const Case cases[] = {
        {"two spends and a probe in one piece", {spend("a") + spend("b") + probe}, {200, 200, 200}, 8},
        {"a repeat of the first in the same piece", {spend("a") + probe}, {200, 200}, 8},
        {"a body that holds a request's head", {lookalike + probe}, {400, 200}, 8},
        {"a body sent after the head was answered with 100",
         {asking.substr(0, asking.find("\r\n\r\n") + 4), asking.substr(asking.find("\r\n\r\n") + 4) + spend("c")},
         {100, 200, 200},
         6},
        {"a body that the client stops sending halfway", {cut.substr(0, cut.size() - 5)}, {400}, 6},
    };
    for (const Case& each : cases) {
        Socket socket(server.Port());
        std::vector<int> statuses;
        for (const std::string& part : each.parts) {
            socket.Send(part);
            if (&part != &each.parts.back()) statuses.push_back(socket.Receive().status);
        }
        socket.EndSending();
        while (const int status = socket.Receive().status) statuses.push_back(status);
        EXPECT_EQ(statuses, each.statuses) << each.what;
        EXPECT_EQ(ann.Gems(), each.gemsAfter) << each.what;
    }
}

TEST_P(Http, SlowClientsStarveNobodyAndDoNotHoldUpTheEnd) {
    ServerOptions options = Options();
    options.maxConnections = 20;
    options.requestTimeout = 1h;
    Server crowded(options);
    std::list<Socket> slow;
    for (int i = 0; i < 100; ++i) slow.emplace_back(crowded.Port()).Send("POST /api/ListFiles HTTP/1.1\r\nContent-");
    ann.MoveTo(crowded.Port());
    EXPECT_EQ(ann.Gems(), 0);
    EXPECT_EQ(slow.front().Receive().status, 0);
    crowded.Stop();

    options.requestTimeout = 20ms;
    Server impatient(options);
    Socket stalled(impatient.Port());
    stalled.Send("POST /api/ListFiles HTTP/1.1\r\nContent-Length: 2\r\n\r\n{");
    EXPECT_EQ(stalled.Receive().status, 400);
}

TEST_P(Http, ArtComesFromItsFolderOnly) {
    const TempFolder folder;
    create_directory(folder / "art");
    std::ofstream(folder / "art/Quellith_Cat.png") << "picture";
    std::ofstream(folder / "art/notes.txt") << "private";
    std::ofstream(folder / "outside.png") << "private";
    ServerOptions options = Options();
    options.artFolder = folder / "art";
    const Server withArt(options);

    Client guest(withArt.Port());
    EXPECT_EQ(guest.Http("GET", "/art/Quellith_Cat.png").body, "picture");
    for (const std::string& name :
         std::vector<std::string>{"Missing.png", "notes.txt", "notes.txt%00.png", "", "../outside.png",
                                  "%2e%2e%2foutside.png", folder / "outside.png"}) {
        EXPECT_EQ(guest.Http("GET", "/art/" + name).status, 404) << name;
    }
}

TEST_P(Http, TheHookSpoilsOnlyTheNamedCallAndLeavesItUndone) {
    SetGems(ann, 1);
    const auto spoilWith = [&](Fault fault) {
        server.SetRequestHook([=](auto call) { return call == "ValidateGemPurchase" ? fault : Fault::None; });
        return ann.Failure(ValidateGemPurchase{1});
    };
    EXPECT_EQ(spoilWith(Fault::Error), ErrorCode::Unavailable);
    EXPECT_EQ(spoilWith(Fault::Garbage), ErrorCode::UnreadableAnswer);
    EXPECT_EQ(spoilWith(Fault::Drop), ErrorCode::NoConnection);
    EXPECT_EQ(spoilWith(Fault::NoValue), std::nullopt);
    EXPECT_EQ(ann.Gems(), 1);
    EXPECT_EQ(spoilWith(Fault::DropAfterCommit), ErrorCode::NoConnection);
    EXPECT_EQ(ann.Gems(), 0);
    SetGems(ann, 1);
    EXPECT_EQ(spoilWith(Fault::ErrorAfterCommit), ErrorCode::Unavailable);
    EXPECT_EQ(ann.Gems(), 0);

    server.SetRequestHook([](auto) { return Fault::Timeout; });
    Socket waiting(server.Port());
    waiting.Send("GET / HTTP/1.1\r\n\r\n");
    waiting.EndSending();
    EXPECT_EQ(waiting.Receive().status, 102);
    EXPECT_EQ(waiting.Receive().status, 0);
}

}  // namespace
}  // namespace mg::server
