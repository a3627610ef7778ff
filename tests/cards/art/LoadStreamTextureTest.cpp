/*
 * Follows a card picture from a request by key, through a download or a copy in the data folder,
 * to the sprite that the card shows. The tests in this process start a game, ask LoadStreamTexture
 * for a key, let frames pass with Play and ask again, because the first request gives null while
 * the loading goes on. Two tests instead launch separate runs on a copied folder, so that one
 * run's files can be carried into the next or two runs can be compared. Errors counted by "stats"
 * stand for failed requests, and files in the data folder show what was kept.
 */
#include "cards/CardsTest.h"
#include "cards/art/LoadStreamTexture.h"
#include "core/ui/kit/Kit.h"
#include "engine/render/Sprite.h"
#include "engine/storage/Bitmap.h"
#include "engine/storage/Files.h"
#include "engine/storage/Paths.h"

namespace mg {
namespace {

// The picture of the card {Korvane, Alpha}. It names both the source file under Paths::Art() and
// the copy in the data folder, so tests can compare the two.
const std::string kKey = "Korvane_Alpha";

class LoadStreamTextureTest : public CardsTest {
protected:
    std::filesystem::path DiskCopy() const { return m_Options.game.dataFolder / (kKey + ".png"); }

    // Looks at the names directly in the folder, not in subfolders. Adding the bool counts a match
    // as 1, whatever the extension, so a leftover under a partial name would be counted too.
    static int CountCopies(const TempFolder& folder, const std::string& prefix) {
        int count = 0;
        for (const auto& file : std::filesystem::directory_iterator(folder.Path())) {
            count += file.path().filename().string().starts_with(prefix);
        }
        return count;
    }
};

TEST_F(LoadStreamTextureTest, TheFirstLaunchFetchesTheOpenExpansionAndTheSecondNothing) {
    OpenShop(ShopSize::Small);
    Play("away 1");
    const TempFolder shop;
    // The launches work on a copy that outlives each of them, so the second launch finds what the
    // first one stored.
    std::filesystem::copy(m_Folder.Path(), shop.Path(), std::filesystem::copy_options::recursive);
    const auto errorsOfALaunch = [&] {
        // Of these commands "stats" is the one that answers, hence index 0. If the run gives no
        // answer, at() throws and the test fails.
        return LaunchDrive(shop.Path(), "ready\nwait 10\nstats", "").answers.at(0)["errors"];
    };
    // Starting from none shows that the 121 files below come from the launch.
    ASSERT_EQ(CountCopies(shop, "Quellith_"), 0);
    EXPECT_EQ(errorsOfALaunch(), 0);
    EXPECT_EQ(CountCopies(shop, "Quellith_"), 121);
    EXPECT_EQ(CountCopies(shop, "Destiny_") + CountCopies(shop, "Ghost_"), 0);

    // Each request to this address logs an error.
    const nlohmann::json deadAddress = {{"m_ForceFinishTutorial", true}, {"m_ImageURL", "http://127.0.0.1:1/"}};
    // With the dead address a request can't go unnoticed: 0 errors means that every picture needed
    // came from disk.
    ASSERT_TRUE(Files::Replace(shop / "settings.json", deadAddress.dump()));
    EXPECT_EQ(errorsOfALaunch(), 0);
    // This is the counter-check. One missing copy must cost exactly one error, which shows that
    // the address is in use and that the 0 above was not for want of asking.
    Files::Remove(shop / "Quellith_FoxA.png");
    EXPECT_EQ(errorsOfALaunch(), 1);
}

// The copy is read and decoded beside the frames: the card shows the loading picture for a frame, then the art.
TEST_F(LoadStreamTextureTest, ACopyOnDiskComesInAFrameLater) {
    Start({{"m_ForceFinishTutorial", true}, {"m_ExpasionTypeToPreLoadList", nlohmann::json::array()}});
    // The copy must be in place before SetCardUI asks for the picture, or the request would find
    // no file.
    ASSERT_TRUE(Files::Replace(DiskCopy(), *Files::Read(Paths::Art() / (kKey + ".png"))));
    CardUI& view = *kit::Make<CardUI>(kit::Layer(Scene::Root().AddChild(), kit::UILayer::Reveal), "Card", 500.f);
    view.SetCardUI({ECardExpansionType::Korvane, EMonsterType::Alpha});
    // Looks the sprite up afresh on each call, since the view swaps it when the art comes in.
    const auto shown = [&view] { return view.GetNode().FindDescendant("Art")->Get<UIImage>()->m_Sprite; };
    EXPECT_EQ(shown(), LoadStreamTexture::LoadingSprite());
    EXPECT_EQ(LoadStreamTexture::GetImage(kKey), nullptr);

    Play("wait 0.05");
    const Sprite* art = LoadStreamTexture::GetImage(kKey);
    ASSERT_NE(art, nullptr);
    EXPECT_EQ(shown(), art);
    EXPECT_EQ(art->Size(), Vec2(256));
}

// The pictures arrive while the shop plays on, and the same seed and input still give the same game.
TEST_F(LoadStreamTextureTest, RunsRepeatWhilePicturesComeIn) {
    OpenShop(ShopSize::Middling);
    Play("away 1");
    // The driver is let go before the folder is copied, so both launches begin with the same
    // files.
    m_Driver.reset();
    const auto launch = [&] {
        const TempFolder shop;
        std::filesystem::copy(m_Folder.Path(), shop.Path(), std::filesystem::copy_options::recursive);
        const LaunchResult run = LaunchDrive(shop.Path(), "ready\nwait 6\nstate\nstats", "--seed 9");
        // EXPECT rather than ASSERT, because ASSERT returns without a value and can't stand in a
        // lambda that returns one.
        EXPECT_EQ(run.status, 0) << run.log;
        return std::pair(run.answers, CountCopies(shop, "Quellith_"));
    };
    const auto [first, firstCopies] = launch();
    const auto [second, secondCopies] = launch();
    ASSERT_EQ(first.size(), 2);
    EXPECT_EQ(first, second);
    // Without this the comparison could pass with no pictures arriving at all.
    EXPECT_GT(firstCopies, 50);
    EXPECT_EQ(firstCopies, secondCopies);
}

TEST_F(LoadStreamTextureTest, AFailedDownloadLeavesTheLoadingPictureAndIsTriedAgain) {
    m_ErrorsExpected = true;
    Start({{"m_ForceFinishTutorial", true},
           {"m_ImageURL", "http://127.0.0.1:1/"},
           {"m_ExpasionTypeToPreLoadList", nlohmann::json::array()}});
    CardUI& view = *kit::Make<CardUI>(kit::Layer(Scene::Root().AddChild(), kit::UILayer::Reveal), "Card", 500.f);
    // The error count runs on over both passes. SetCardUI and GetImage ask for the same key in
    // each pass, yet it grows by one, from 1 to 2, so a request under way is shared, and a failed
    // one is made again when the card is next set.
    for (const int failures : {1, 2}) {
        view.SetCardUI({ECardExpansionType::Korvane, EMonsterType::Alpha});
        EXPECT_EQ(LoadStreamTexture::GetImage(kKey), nullptr);
        EXPECT_EQ(Play("wait 1\nstats")["errors"], failures);
        EXPECT_EQ(view.GetNode().FindDescendant("Art")->Get<UIImage>()->m_Sprite, LoadStreamTexture::LoadingSprite());
    }
    EXPECT_FALSE(Files::Exists(DiskCopy()));
}

TEST_F(LoadStreamTextureTest, AKeyThatTheServerLacksLeavesNoFile) {
    m_ErrorsExpected = true;
    Start(kSkipTutorial);
    LoadStreamTexture::GetImage("Nobody");
    EXPECT_EQ(Play("wait 0.1\nstats")["errors"], 1);
    EXPECT_EQ(CountCopies(m_Folder, "Nobody"), 0);
}

TEST_F(LoadStreamTextureTest, ADamagedCopyIsFetchedAgain) {
    Start(kSkipTutorial);
    const std::string png = *Files::Read(Paths::Art() / (kKey + ".png"));
    // Half of the PNG is a file that exists but can't be decoded, so a check for existence alone
    // would not be enough.
    ASSERT_TRUE(Files::Replace(DiskCopy(), png.substr(0, png.size() / 2)));
    EXPECT_EQ(LoadStreamTexture::GetImage(kKey), nullptr);
    Play("wait 0.1");
    EXPECT_NE(LoadStreamTexture::GetImage(kKey), nullptr);
    // Compared inside EXPECT_TRUE so that a failure doesn't print the bytes of the picture.
    EXPECT_TRUE(Files::Read(DiskCopy()) == png);
}

TEST_F(LoadStreamTextureTest, AnUnwritableCacheStillServesFromMemory) {
    m_ErrorsExpected = true;
    Start(kSkipTutorial);
    // A directory under the copy's name keeps a file from being written there, while the download
    // itself can succeed.
    std::filesystem::create_directory(DiskCopy());
    LoadStreamTexture::GetImage(kKey);
    Play("wait 0.1");
    const Sprite* art = LoadStreamTexture::GetImage(kKey);
    ASSERT_NE(art, nullptr);
    EXPECT_EQ(art->Rasterize(Int2(256)).pixels, Bitmap::LoadPng(Paths::Art() / (kKey + ".png"))->pixels);
}

// A loaded picture keeps no bytes in memory where its copy can serve: drawing it reads the copy as it stands.
TEST_F(LoadStreamTextureTest, APictureWithACopyIsDrawnFromTheCopy) {
    Start(kSkipTutorial);
    const std::string png = *Files::Read(Paths::Art() / (kKey + ".png"));
    // The first pass gets its copy by download, the second finds one put there beforehand. The
    // second key differs, so the sprite loaded in the first pass can't answer for it.
    for (const bool isDownloaded : {true, false}) {
        const std::string key = isDownloaded ? kKey : "Copied_Picture";
        const std::filesystem::path copy = m_Options.game.dataFolder / (key + ".png");
        if (!isDownloaded) {
            ASSERT_TRUE(Files::Replace(copy, png));
        }
        LoadStreamTexture::GetImage(key);
        Play("wait 0.1");
        const Sprite* art = LoadStreamTexture::GetImage(key);
        ASSERT_NE(art, nullptr) << key;
        EXPECT_EQ(art->Rasterize(Int2(256)).pixels, Bitmap::DecodePng(png)->pixels) << key;

        Bitmap other(256, 256);
        // A plain picture with every byte at 200 can't be mistaken for the art. If Rasterize
        // returns it after the swap, the pixels were read from disk at that moment and not held
        // since loading.
        std::ranges::fill(other.pixels, 200);
        ASSERT_TRUE(Files::Replace(copy, other.EncodePng()));
        EXPECT_EQ(art->Rasterize(Int2(256)).pixels, other.pixels) << key;
        EXPECT_EQ(art->Size(), Vec2(256)) << key;
    }
}

}  // namespace
}  // namespace mg
