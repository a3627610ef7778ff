#include "server/ServerTest.h"
#include "wire/Files.h"

namespace mg::server {
namespace {

using namespace wire;

using Files = ServerTest;
ON_BOTH_DATABASES(Files);

const std::string kName = "SaveBackup";

TEST_P(Files, TheOldFileStaysUntilTheNewOneIsFinalised) {
    EXPECT_EQ(ann.Download(), std::nullopt);
    std::string largest(kMaxFileBytes, '\0');
    for (std::size_t i = 0; i < largest.size(); ++i) largest[i] = static_cast<char>(i * 7);
    ASSERT_TRUE(ann.Upload(largest));

    const std::string address = ann.Call(InitiateUpload{kName}).address;
    EXPECT_EQ(ann.Failure(InitiateUpload{kName}), ErrorCode{1350});
    EXPECT_EQ(ann.Http("PUT", address, largest + "x").status, 413);
    EXPECT_EQ(ann.Http("PUT", address, "").status, 400);
    Socket brokenOff(server.Port());
    brokenOff.Send("PUT " + address + " HTTP/1.1\r\nContent-Length: 100\r\n\r\nhalf a save");
    brokenOff.EndSending();
    EXPECT_EQ(brokenOff.Receive().status, 400);
    EXPECT_EQ(ann.Failure(FinalizeUpload{kName}), ErrorCode::NotFound);

    EXPECT_EQ(ann.Http("PUT", address, "abandoned").status, 200);
    EXPECT_TRUE(ann.Download() == largest);
    ann.Call(AbortUpload{kName});
    EXPECT_EQ(ann.Failure(FinalizeUpload{kName}), ErrorCode::NotFound);
    EXPECT_TRUE(ann.Download() == largest);

    ASSERT_TRUE(ann.Upload("new"));
    EXPECT_EQ(ann.Download(), "new");
}

TEST_P(Files, AnAddressServesOnePlayerOneWayForAShortTime) {
    Client bob = Join("bob");
    ASSERT_TRUE(ann.Upload("ann's save"));
    EXPECT_EQ(ann.Failure(InitiateUpload{"Other"}), ErrorCode::InvalidRequest);
    EXPECT_EQ(bob.Download(), std::nullopt);

    const std::string download = ann.Call(ListFiles{}).files.at(0).address;
    const std::string upload = ann.Call(InitiateUpload{kName}).address;
    EXPECT_EQ(ann.Http("PUT", upload, "pending").status, 200);
    EXPECT_EQ(bob.Failure(FinalizeUpload{kName}), ErrorCode::NotFound);
    ASSERT_TRUE(bob.Upload("bob's save"));
    EXPECT_EQ(bob.Http("GET", "/files/" + ann.Id()).status, 404);
    EXPECT_EQ(ann.Http("PUT", download, "x").status, 404);
    EXPECT_EQ(ann.Http("GET", upload).status, 404);
    EXPECT_EQ(ann.Http("GET", download).body, "ann's save");

    Pass(15min);
    EXPECT_EQ(ann.Http("GET", download).status, 404);
    EXPECT_EQ(ann.Http("PUT", upload, "late").status, 404);
    EXPECT_TRUE(ann.Upload("after the pending one expired"));
}

}  // namespace
}  // namespace mg::server
