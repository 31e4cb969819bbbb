/*
 * Exercises the posts of the SNS feed and the store that keeps their pictures as PNG files. Posts
 * take their texts and like interval from a common table and the time from a manual clock, so
 * results can be worked out by hand. Picture tests use either a real temporary folder or the
 * in-memory file store, where write errors can be injected. Failures are observed through
 * analytics events, which the fixture diverts to a recorder for the length of each test.
 */
#include "ZKAnalytics.h"
#include "ZKContentsCommonData.h"
#include "ZKLogCapture.h"
#include "ZKMemoryFileStore.h"
#include "ZKSNSImageStore.h"
#include "ZKSNSState.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <unistd.h>

namespace
{
constexpr int64_t Now = 1'767'139'200;

std::unique_ptr<ZKInstaExplainTextData> Text(const char* text)
{
    auto t = std::make_unique<ZKInstaExplainTextData>();
    t->Explain = text;
    return t;
}

// The settings hold only a pointer to the file store, so the store has to outlive the picture
// store built from them.
ZKSNSImageStore::Settings Pictures(const std::filesystem::path& folder, engine::FileStore& store)
{
    ZKSNSImageStore::Settings s;
    s.DataFolder = folder;
    s.Store = &store;
    s.Version = "1.0.0";
    return s;
}

engine::Texture2D Picture()
{
    engine::Texture2D t(3, 2);
    // Red changes with x and green with y, so all six pixels differ and a swapped axis or flipped
    // row shows up in the comparison.
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 3; ++x)
            t.SetPixel(x, y,
                       engine::Color32{static_cast<uint8_t>(40 * x), static_cast<uint8_t>(100 * y), 7, 255});
    return t;
}

struct ZKSNSFeed : ::testing::Test
{
    ZKSNSFeed()
    {
        clock.SetUnixSeconds(Now);
        common.InstaLikeCountFillIntervalSec = 600;
        common.LevelClear_InstaExplainText = Text("Cleared level {0}!");
        common.LevelClear_InstaExplainText_Img1 = Text("LEVEL");
        common.LevelClear_InstaExplainText_Img2 = Text("{0}");
        common.PvpReward_InstaExplainText = Text("PvP season {0}");
        tables.Common = &common;
        // The sink is shared by the whole program. SetSink hands back the previous one, which the
        // destructor must put back or later tests would go on reporting to this recorder.
        m_savedSink = ZKAnalytics::SetSink(events);
    }
    ~ZKSNSFeed() override { ZKAnalytics::SetSink(m_savedSink); }

    // Builds a post without adding it to the feed; the caller owns it until it is moved into
    // AddItem.
    std::unique_ptr<ZKSNSFeedItem> Post(int64_t uid, ZKSNSPostType type, int64_t value1, int64_t value2 = 0,
                                        bool rewarded = false)
    {
        auto item = feed.NewItem();
        item->Set(uid, type, value1, value2, Now - 10, Now - 3600, rewarded);
        return item;
    }

    ZKManualDeviceClock clock;
    ZKContentsCommonCategory common;
    ZKUserDataTables tables;
    // Built without a picture store, so posts of this feed have no pictures to load. It comes
    // after the tables and clock because members are constructed in order of declaration.
    ZKSNSState feed{tables, clock, nullptr};
    std::shared_ptr<ZKAnalytics::Recorder> events = std::make_shared<ZKAnalytics::Recorder>();

private:
    std::shared_ptr<ZKAnalytics::Sink> m_savedSink;
};
} // namespace

TEST_F(ZKSNSFeed, TextsAndIconsByPostType)
{
    // The value is 4294967338; without its upper half 0x2A remains, which is 42.
    auto stage = Post(1, ZKSNSPostType::NormalStage, 0x1'0000'002A); // only the low 32 bits count
    EXPECT_EQ(stage->Text, "Cleared level 42!");
    EXPECT_EQ(stage->ImageText1, "LEVEL");
    EXPECT_EQ(stage->ImageText2, "42");
    EXPECT_EQ(stage->IconAtlas, "Atlas/ContentsAtlas0000");
    EXPECT_EQ(stage->IconSprite, "level100");
    EXPECT_EQ(stage->GetPvpRewardValueText(), "");

    // The first value fills the season text and the second is the reward shown.
    auto pvp = Post(2, ZKSNSPostType::PvpReward, 3, 1500);
    EXPECT_EQ(pvp->Text, "PvP season 3");
    EXPECT_EQ(pvp->IconSprite, "pvpReward");
    EXPECT_EQ(pvp->GetPvpRewardValueText(), "1500");

    auto star = Post(3, ZKSNSPostType::StarTicket, 0); // no chest table: texts stay empty
    EXPECT_EQ(star->Text, "");
    EXPECT_EQ(star->GetImage(), nullptr);
    // A type without a case of its own leaves the text and the atlas empty instead of failing.
    auto odd = Post(4, static_cast<ZKSNSPostType>(17), 0);
    EXPECT_EQ(odd->Text, "");
    EXPECT_EQ(odd->IconAtlas, "");
}

TEST_F(ZKSNSFeed, LikesGrowOnePerInterval)
{
    auto post = Post(1, ZKSNSPostType::MG_TriPeaks, 0);
    // Whole intervals count: 3600 / 600 gives 6, and one second less gives 5. An interval of 0
    // must give 0 rather than divide by zero, and a time 50 seconds ahead of the clock gives no
    // likes.
    const struct
    {
        int64_t ago;
        int32_t interval;
        int64_t likes;
    } cases[] = {{3600, 600, 6}, {3599, 600, 5}, {3600, 0, 0}, {-50, 600, 0}, {0, 600, 0}};
    for (const auto& c : cases)
    {
        post->LikeModifyUtcSec = Now - c.ago;
        // Changed after the post was made, so the count has to read the interval at each call.
        common.InstaLikeCountFillIntervalSec = c.interval;
        EXPECT_EQ(post->GetLikeCount(), c.likes) << c.ago << " / " << c.interval;
    }
}

TEST_F(ZKSNSFeed, UidsAreUniqueAndRewardsTracked)
{
    EXPECT_FALSE(feed.HasUnrewardedItem());
    EXPECT_TRUE(feed.AddItem(Post(10, ZKSNSPostType::AlbumDeco, 3, 0, true)));
    EXPECT_FALSE(feed.HasUnrewardedItem());
    EXPECT_TRUE(feed.AddItem(Post(11, ZKSNSPostType::NormalStage, 20)));
    EXPECT_TRUE(feed.HasUnrewardedItem());
    // A UID already held is refused even with another type and value, and so is a null post; the
    // count stays at 2.
    EXPECT_FALSE(feed.AddItem(Post(10, ZKSNSPostType::PvpReward, 1)));
    EXPECT_FALSE(feed.AddItem(nullptr));
    ASSERT_EQ(feed.GetCount(), 2);
    EXPECT_EQ(feed.FindItemByID(10)->Type, ZKSNSPostType::AlbumDeco); // the held post is unchanged
    EXPECT_EQ(feed.FindItem(ZKSNSPostType::NormalStage, 20), feed.GetItemAt(1));
    // Type and first value must both match; the right type with 21 instead of 20 finds nothing.
    EXPECT_EQ(feed.FindItem(ZKSNSPostType::NormalStage, 21), nullptr);
    EXPECT_EQ(feed.GetItemAt(2), nullptr);
    feed.Reset();
    EXPECT_EQ(feed.GetCount(), 0);
}

namespace
{
struct ZKSNSPictures : ZKSNSFeed
{
    ZKSNSPictures()
    {
        folder = std::filesystem::temp_directory_path() / ("zk_sns_" + std::to_string(::getpid()));
        // The folder name holds only the process id, so tests in one process share it and each has
        // to start by clearing it. The folder is not created here; that is left to the picture
        // store.
        std::filesystem::remove_all(folder);
    }
    ~ZKSNSPictures() override { std::filesystem::remove_all(folder); }
    std::filesystem::path folder;
};
} // namespace

TEST_F(ZKSNSPictures, FileNamesByAlbumPosition)
{
    ZKMemoryFileStore store;
    ZKSNSImageStore images(Pictures("/data", store));
    EXPECT_EQ(images.GetFolderPath(), "/data/SNS");
    EXPECT_EQ(images.GetDecoImagePath(7), "/data/SNS/Deco0007.png");
    // Four digits are the least width, not a limit, so 12345 keeps all five.
    EXPECT_EQ(images.GetDecoImagePath(12345), "/data/SNS/Deco12345.png");
    EXPECT_EQ(images.GetDecoImagePath(0), "/data/SNS/Deco0000.png");
    // The sign is not counted in the four digits; a plain %04d would give -007.
    EXPECT_EQ(images.GetDecoImagePath(-7), "/data/SNS/Deco-0007.png");
}

TEST_F(ZKSNSPictures, APictureIsWrittenAndReadBackAsPngInTheDataFolder)
{
    ZKSNSImageStore images(Pictures(folder, engine::FileStore::Disk()));
    // Constructing the store is enough to create the folder, before any picture is saved.
    EXPECT_TRUE(std::filesystem::is_directory(folder / "SNS"));
    const engine::Texture2D picture = Picture();
    ASSERT_TRUE(images.SaveDecoImage(3, &picture));

    const std::filesystem::path file = folder / "SNS" / "Deco0003.png";
    ASSERT_TRUE(std::filesystem::exists(file));
    // The file is read without the picture store, so a save and load that merely agree with each
    // other cannot pass. The eight bytes are the signature every PNG file starts with.
    std::vector<uint8_t> head(8);
    FILE* f = std::fopen(file.c_str(), "rb");
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(std::fread(head.data(), 1, 8, f), 8u);
    std::fclose(f);
    EXPECT_EQ(head, (std::vector<uint8_t>{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'}));

    const auto loaded = images.LoadDecoImage(3);
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(loaded->GetWidth(), 3);
    EXPECT_EQ(loaded->GetHeight(), 2);
    // PNG is lossless, so the pixels must match exactly.
    EXPECT_EQ(loaded->GetPixels(), picture.GetPixels());

    // The album decoration post loads it lazily.
    ZKSNSState withPictures(tables, clock, &images);
    auto post = withPictures.NewItem();
    // For an album post the first value is the album position, here the 3 saved above.
    post->Set(1, ZKSNSPostType::AlbumDeco, 3, 0, Now, Now, false);
    ASSERT_NE(post->GetImage(), nullptr);
    EXPECT_EQ(post->GetImage()->GetWidth(), 3);
    EXPECT_EQ(events->Count("dev_LoadImgError") + events->Count("dev_SaveImgError"), 0u);
}

TEST_F(ZKSNSPictures, MissingEmptyAndDamagedFilesGiveNoPicture)
{
    ZKMemoryFileStore store;
    ZKSNSImageStore images(Pictures("/data", store));
    ZKLogCapture log;
    EXPECT_EQ(images.LoadDecoImage(1), nullptr); // missing: a warning only
    // An empty file is treated like a missing one: no picture and a log line, but no analytics
    // event.
    store.files["/data/SNS/Deco0002.png"] = {};
    EXPECT_EQ(images.LoadDecoImage(2), nullptr);
    EXPECT_EQ(events->Count("dev_LoadImgError"), 0u);
    // The signature breaks off after four bytes, so decoding fails. Of the three cases only this
    // one raises an event.
    store.files["/data/SNS/Deco0004.png"] = {0x89, 'P', 'N', 'G', 1, 2, 3};
    EXPECT_EQ(images.LoadDecoImage(4), nullptr);
    EXPECT_EQ(events->Count("dev_LoadImgError"), 1u);
    // One line for each of the three failed loads.
    EXPECT_EQ(log.Lines().size(), 3u);
}

// A picture that does not fit shows a toast; the account's own saves go on.
TEST_F(ZKSNSPictures, AFullDiskShowsTheToastAndKeepsTheOldPicture)
{
    ZKMemoryFileStore store;
    ZKSNSImageStore::Settings settings = Pictures("/data", store);
    std::vector<uint32_t> toasts;
    settings.ShowToast = [&toasts](uint32_t textID) { toasts.push_back(textID); };
    ZKSNSImageStore images(settings);
    const engine::Texture2D picture = Picture();
    ASSERT_TRUE(images.SaveDecoImage(5, &picture));
    // A copy of the bytes, to compare with after the failed saves.
    const auto before = store.files.at("/data/SNS/Deco0005.png");

    // With failTimes left at -1 every write from here on fails, not just the first.
    store.failCall = "Write";
    store.failWith = std::make_error_code(std::errc::no_space_on_device);
    ZKLogCapture log;
    engine::Texture2D other(1, 1);
    EXPECT_FALSE(images.SaveDecoImage(5, &other));
    EXPECT_EQ(toasts, (std::vector<uint32_t>{649218}));
    ASSERT_EQ(events->Count("dev_SaveImgError"), 1u);
    EXPECT_NE(events->GetEvents().back().parameters.at(1).second.find("Disk full"), std::string::npos);
    // A save that removed or emptied the old file before the new one was complete would fail here.
    EXPECT_EQ(store.files.at("/data/SNS/Deco0005.png"), before);

    // Another failure is reported but is no full disk.
    store.failWith = std::make_error_code(std::errc::io_error);
    EXPECT_FALSE(images.SaveDecoImage(5, &other));
    // The count is still the one from the full disk, so no second toast appeared, while the event
    // count keeps rising.
    EXPECT_EQ(toasts.size(), 1u);
    EXPECT_EQ(events->Count("dev_SaveImgError"), 2u);

    // Without a toast to show, a full disk is only reported.
    ZKSNSImageStore silent(Pictures("/data", store));
    // Switches back to the full-disk error, since the step before left a plain I/O error in place.
    store.failWith = std::make_error_code(std::errc::no_space_on_device);
    EXPECT_FALSE(silent.SaveDecoImage(5, &other));
    EXPECT_EQ(events->Count("dev_SaveImgError"), 3u);
    EXPECT_EQ(store.files.at("/data/SNS/Deco0005.png"), before);
}

TEST_F(ZKSNSPictures, ShareFailuresAreReported)
{
    ZKMemoryFileStore store;
    ZKSNSImageStore noSheet(Pictures("/data", store));
    // With no Share function set, the call reports an event instead of trying to share.
    noSheet.ShareImage("/data/SNS/Deco0001.png", nullptr);
    EXPECT_EQ(events->Count("dev_ShareError"), 1u);

    std::filesystem::path shared;
    ZKSNSImageStore::Settings s = Pictures("/data", store);
    // The lambda writes to a local variable by reference, so that variable is declared before the
    // store that keeps the lambda. The empty result stands for success.
    s.Share = [&shared](const std::filesystem::path& p) -> engine::Status
    {
        shared = p;
        return {};
    };
    ZKSNSImageStore withSheet(s);
    withSheet.ShareImage(withSheet.GetDecoImagePath(1), nullptr);
    EXPECT_EQ(shared, "/data/SNS/Deco0001.png");
    // Still the single event from the first store, so the successful share added none. The file
    // store is empty, which shows that the path is passed on without a check that the file is
    // there.
    EXPECT_EQ(events->Count("dev_ShareError"), 1u);
}
