// The home's album photo for the feed, over recording services: which album
// is changed to, what is hidden and shown back, what is stored, and that the
// feed is asked for once the lobby is back, whatever failed on the way.
#include "LobbyTestWorld.h"

#include "ZKFieldHomeLogic.h"
#include "ZKUIMessages.h"

#include "engine/Texture2D.h"

#include <memory>
#include <string>
#include <vector>

namespace
{
// Counts whatever it is handed without looking at the kind; the registration in the test decides
// which messages reach it.
struct FeedWatcher final : ZKMessageReceiver
{
    int asked = 0;
    void OnMessageProc(const ZKUIMessage&) override { ++asked; }
};

class LobbyAlbumPhoto : public LobbyTest
{
protected:
    // What the services answer, and what they were asked, in order.
    struct World
    {
        int32_t currentAlbum = 1;
        bool mayChange = true;
        bool changeOk = true;
        bool photoTaken = true;
        bool postOk = true;
        std::vector<std::string> log;
        // Empty until OpenPhotoResult is called, so a test can tell from it whether the result
        // popup was reached, and calls it to close that popup.
        std::function<void()> closeResult;
    };

    // The lambdas hold w by reference and read its flags only when called, so w has to outlive
    // every call the home makes through the services. They are set on the shared ZKLobbyServices,
    // and the next Wire replaces them.
    void Wire(World& w)
    {
        ZKLobbyServices& s = ZKLobbyServices::Get();
        s.CurrentAlbumIndex = [&w] { return w.currentAlbum; };
        s.ChangeAlbumAt = [&w](int32_t index, std::function<void(bool)> done)
        {
            w.log.push_back("change " + std::to_string(index));
            // A change that may not start is logged but never calls done; the false return is the
            // only answer the home gets.
            if (!w.mayChange)
                return false;
            // The index moves before done runs, so a callback that asks for the current album
            // already sees the new one. A failed change leaves it alone.
            if (w.changeOk)
                w.currentAlbum = index;
            done(w.changeOk);
            return true;
        };
        s.HudHidden = [&w](bool hidden) { w.log.push_back(hidden ? "hud hidden" : "hud back"); };
        s.TakeAlbumPhoto = [&w](std::function<void(std::shared_ptr<engine::Texture>)> done)
        {
            w.log.push_back("capture");
            // A failed capture still calls done, with a null texture. All of these answers come
            // inside the call itself, so no frames are needed between the steps.
            done(w.photoTaken ? std::make_shared<engine::Texture2D>(4, 4) : nullptr);
        };
        s.PostAlbumPhoto =
            [&w](std::shared_ptr<engine::Texture> photo, int32_t index, std::function<void(bool)> done)
        {
            // The suffix makes a missing photo show up as a different log entry, which then fails
            // the comparison.
            w.log.push_back("post " + std::to_string(index) + (photo ? "" : " without a photo"));
            done(w.postOk);
        };
        s.OpenPhotoResult =
            [&w](std::shared_ptr<engine::Texture> photo, int32_t index, std::function<void()> closed)
        {
            w.log.push_back("result " + std::to_string(index) + (photo ? "" : " without a photo"));
            // Kept instead of run, so the test can look at the home while the popup is still open.
            w.closeResult = std::move(closed);
            return true;
        };
        s.ShowRequestError = [&w] { w.log.push_back("error"); };
    }
    // Frames until the photo is no longer starting (0.1 s plus a frame).
    static void Frames(ZKFieldHomeLogic& home, int count)
    {
        for (int i = 0; i < count; ++i)
            home.OnUpdate(1.0f / 60);
    }
};
} // namespace

TEST_F(LobbyAlbumPhoto, EachRoadEndsWithTheLobbyBackAndTheFeedAskedFor)
{
    struct Case
    {
        const char* name;
        int32_t album;
        std::function<void(World&)> setup;
        std::vector<std::string> log;
        int feedAsked;
    };
    const auto none = [](World&) {};
    const std::vector<std::string> stored = {"hud hidden", "capture", "post 1", "result 1", "hud back"};
    // The two rows that expect 0 stop at the album change, before the HUD is hidden. They differ
    // in the log: a change that may not start leaves only its own entry, while one that starts and
    // fails adds an error.
    const Case cases[] = {
        {"the current album", 1, none, stored, 1},
        {"no photo: nothing is stored",
         1,
         [](World& w) { w.photoTaken = false; },
         {"hud hidden", "capture", "hud back"},
         1},
        {"the store refused",
         1,
         [](World& w) { w.postOk = false; },
         {"hud hidden", "capture", "post 1", "hud back", "error"},
         1},
        {"another album, all open",
         0,
         none,
         {"change 0", "hud hidden", "capture", "post 0", "result 0", "hud back"},
         1},
        {"another album, not all open", 0, [](World& w) { w.mayChange = false; }, {"change 0"}, 0},
        {"another album, the change refused",
         0,
         [](World& w) { w.changeOk = false; },
         {"change 0", "error"},
         0},
    };
    for (const Case& c : cases)
    {
        World w;
        c.setup(w);
        Wire(w);
        FeedWatcher feed;
        feed.RegistReceiver(static_cast<int32_t>(ZKMessageKind::ForceShowSNSUI));
        ZKFieldHomeLogic home;
        home.OnInitialize();
        auto message = std::make_shared<ZKCaptureAlbumMessage>();
        message->CaptureValue = c.album;
        ZKMessageSender::SendAndFlush(message);
        EXPECT_TRUE(std::find(w.log.begin(), w.log.end(), "capture") == w.log.end())
            << c.name << ": the photo waits a moment first";
        // Ten frames at 1/60 s are about 0.167 s, past the 0.1 s wait.
        Frames(home, 10);
        if (w.closeResult)
        {
            EXPECT_TRUE(home.IsPhotoBusy()) << c.name << ": the result popup holds the lobby hidden";
            // rfind with position 0 tests the prefix: "result 1" gives 0, while "hud back" gives
            // npos. The HUD must not be back before the popup closes.
            EXPECT_EQ(w.log.back().rfind("result", 0), 0u) << c.name;
            w.closeResult();
        }
        // Delivers what is still queued, so the feed's count is final before it is compared.
        ZKMessageSender::GetBus()->Flush();
        // The whole list is compared, so an extra, missing or reordered step fails the case.
        EXPECT_EQ(w.log, c.log) << c.name;
        EXPECT_EQ(feed.asked, c.feedAsked) << c.name;
        EXPECT_FALSE(home.IsPhotoBusy()) << c.name;
        home.Release();
    }
}

// While the home takes its photo, its chain opens nothing over it.
TEST_F(LobbyAlbumPhoto, TheChainWaitsWhileThePhotoIsTaken)
{
    World w;
    Wire(w);
    ZKFieldHomeLogic home;
    home.OnInitialize();
    // Half a second for the home's opening chain to run, so that the count taken next is a
    // baseline.
    Frames(home, 30);
    const size_t before = popups.opened.size();
    state.SetIsDailyRewardAvailable(true);
    home.CaptureAlbum(1);
    Frames(home, 30);
    EXPECT_EQ(popups.opened.size(), before) << "nothing opens while the result shows";
    // Stops here if no popup was reached, since calling an empty std::function throws.
    ASSERT_TRUE(w.closeResult);
    home.CaptureAlbum(1);
    EXPECT_EQ(std::count(w.log.begin(), w.log.end(), "capture"), 1) << "a second photo waits for the first";
    w.closeResult();
    Frames(home, 2);
    ASSERT_GT(popups.opened.size(), before);
    EXPECT_EQ(popups.Names().back(), "DailyReward");
    home.Release();
}
