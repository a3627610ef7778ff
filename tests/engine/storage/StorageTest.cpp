/*
 * Checks the storage code through its public calls, working on real files in a TempFolder wherever
 * a disk is needed. Saving is tested by making one step fail at a time and reading back what is
 * left. DataFolder and Preferences depend on each other here: values live only as long as a
 * DataFolder does, so the tests open and close it in nested scopes to imitate separate runs.
 */
#include <gmock/gmock.h>

#include "engine/base/Random.h"
#include "engine/storage/Bitmap.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/Files.h"
#include "engine/storage/Paths.h"
#include "engine/storage/Preferences.h"
#include "support/TempFolder.h"

namespace mg {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;
using testing::ThrowsMessage;

TEST(Files, AFailureAtAnyStepLeavesOneWholeFileAndSaysWhich) {
    using enum Files::Operation;
    // SyncFolder is the one step that fails after the new file is in place, so Replace still
    // returns true there and "new" is read back. A failure at the other four returns false and
    // leaves "old".
    for (const auto failing : {Create, Write, Sync, Rename, SyncFolder}) {
        SCOPED_TRACE(static_cast<int>(failing));
        const TempFolder folder;
        ASSERT_TRUE(Files::Replace(folder / "save", "old"));
        // Set up only after "old" has been written, since otherwise that first Replace would fail
        // as well.
        const Files::FaultInjection fault([&](auto operation, const fs::path&) { return operation == failing; });

        const bool replaced = Files::Replace(folder / "save", "new");

        EXPECT_EQ(replaced, failing == SyncFolder);
        EXPECT_EQ(Files::Read(folder / "save"), replaced ? "new" : "old");
        // A single entry means that no draft is left beside the save.
        EXPECT_EQ(std::distance(fs::directory_iterator(folder.Path()), {}), 1);
    }
}

TEST(Files, AnOwnerOnlyFileStaysPrivateOverALeftoverDraft) {
    const TempFolder folder;
    // Written with the default access, so the test would notice if the private file took over the
    // permissions of this one.
    ASSERT_TRUE(Files::Replace(folder / "key.tmp", "left by a crash"));
    ASSERT_TRUE(Files::Replace(folder / "key", "secret", Files::Access::OwnerOnly));
    EXPECT_EQ(fs::status(folder / "key").permissions(), fs::perms::owner_read | fs::perms::owner_write);
}

TEST(DataFolder, RefusesASecondCopyAndAnUnwritablePlace) {
    const TempFolder folder;
    {
        const DataFolder first(folder / "new/shop");
        EXPECT_THAT([&] { DataFolder second(folder / "new/shop"); },
                    ThrowsMessage<StorageError>(HasSubstr("already running")));
        EXPECT_EQ(Paths::Data(), folder / "new/shop");
    }
    EXPECT_NO_THROW(DataFolder again(folder / "new/shop"));
    // The earlier holders are gone by now, so this refusal comes from the path below lock and not
    // from a running copy.
    EXPECT_THAT([&] { DataFolder below(folder / "new/shop/lock/x"); },
                ThrowsMessage<StorageError>(HasSubstr("cannot be written")));
}

TEST(Paths, EachBackendHasAFolderOfItsOwn) {
    setenv("XDG_DATA_HOME", "/data", 1);
    EXPECT_EQ(Paths::DefaultData(), "/data/marrowgate/embedded");
    EXPECT_EQ(Paths::DefaultData("http://a:1/"), Paths::DefaultData("http://a:1"));
    // The two addresses differ only in a colon and a slash, so replacing both with the same
    // character would not be enough.
    EXPECT_NE(Paths::DefaultData("http://a:1"), Paths::DefaultData("http://a/1"));
    // The dots must not climb out: the result still lies directly under marrowgate.
    EXPECT_EQ(Paths::DefaultData("http://a/../../x").parent_path(), "/data/marrowgate");
}

TEST(Preferences, KeepTheirValuesAndTypesFromRunToRun) {
    const TempFolder folder;
    {
        const DataFolder run(folder.Path());
        Preferences::SetInt("count", -3);
        // A whole number can be written without a fraction, and must still come back through
        // GetFloat.
        Preferences::SetFloat("whole", 2);
        Preferences::SetString("name", "Zoë");
        Preferences::SetBool("gone", true);
        Preferences::DeleteKey("gone");
    }
    // Between the runs nothing is kept in memory, so the values read below must come from the
    // disk.
    EXPECT_FALSE(Preferences::HasKey("count"));
    const DataFolder run(folder.Path());
    EXPECT_EQ(Preferences::GetInt("count"), -3);
    EXPECT_EQ(Preferences::GetFloat("whole"), 2);
    EXPECT_EQ(Preferences::GetString("name"), "Zoë");
    // The key exists but holds a string, so the fallback of 7 is returned.
    EXPECT_EQ(Preferences::GetInt("name", 7), 7);
    EXPECT_FALSE(Preferences::HasKey("gone"));
}

TEST(Preferences, ADamagedFileDoesNotStopTheStart) {
    const TempFolder folder;
    ASSERT_TRUE(Files::Replace(folder / "preferences.json", "{\"count\": "));
    const DataFolder run(folder.Path());
    // Nothing can be read from the cut-off JSON, so GetInt falls back to 4 and 5 is stored.
    Preferences::SetInt("count", Preferences::GetInt("count", 4) + 1);
    EXPECT_EQ(Preferences::GetInt("count"), 5);
}

TEST(Bitmap, SurvivesPngAndRefusesWhatIsCutShortOrTooLarge) {
    Bitmap picture(9, 5);
    Generator chance;
    for (auto& byte : picture.pixels) byte = chance.Range(0, 256);
    const std::string png = picture.EncodePng();

    EXPECT_EQ(Bitmap::DecodePng(png), picture);
    // The picture is 9 wide, which is over the limit of 8.
    EXPECT_FALSE(Bitmap::DecodePng(png, 8));
    EXPECT_FALSE(Bitmap::DecodePng("<html>Not found</html>"));
    // In a PNG the name IEND follows 4 bytes of length, and the 4 before those are the checksum of
    // the previous chunk. Each size tried below therefore lacks at least the last byte of pixel
    // data.
    const std::size_t endOfPixels = png.rfind("IEND") - 8;
    for (std::size_t size = 0; size < endOfPixels; ++size) EXPECT_FALSE(Bitmap::DecodePng(png.substr(0, size))) << size;
}

}  // namespace
}  // namespace mg
