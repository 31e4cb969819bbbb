// The long lists of the social popups: one rebuild of a 500-mail mailbox
// and of a 200-post feed once their rows exist (the cost of every later
// opening), and whole open-and-close cycles of the mailbox, reported per
// second.
#include "ZKDeviceClock.h"
#include "ZKItemData.h"
#include "ZKPopupManager.h"
#include "ZKPopupOpener.h"
#include "ZKPopupServices.h"
#include "ZKPopupTemplates.h"
#include "ZKPopup_Feed.h"
#include "ZKPopup_Mail.h"
#include "ZKRequestTestWorld.h"
#include "ZKSNSState.h"
#include "ZKSocialServices.h"
#include "ZKUIDefaultTemplates.h"
#include "ZKUserDataTables.h"
#include "ZKUserMailBox.h"

#include "engine/World.h"

#include <benchmark/benchmark.h>

#include <string>

namespace
{
// One fixed time serves as both the current time and the time stamped on mails and posts, so the
// rows do not depend on the day of the run.
constexpr int64_t Now = 1798675200;

// The world, managers and data the social popups need, joined through the shared service hooks.
// The hooks capture this object's address, so it must stay in place while they are set. The feed
// takes the tables and the clock, so both must be declared before it.
struct PopupWorld
{
    engine::World world;
    ZKPopupManager popups;
    ZKRequestTestWorld requests;
    ZKItemCategory items;
    ZKUserMailBox box;
    ZKUserDataTables tables;
    ZKManualDeviceClock clock;
    ZKSNSState feed{tables, clock, nullptr};

    PopupWorld()
    {
        world.MakeCurrent();
        ZKUIDefaultTemplates::Register(world.GetTemplates());
        ZKPopupTemplates::Register(world.GetTemplates());
        popups.Initialize();
        popups.SetPopupParent(world.CreateObject("PopupParent"));
        auto gold = std::make_unique<ZKItemData_Money>();
        gold->UID = 1001;
        gold->IconAtlas = "Atlas/CommonUIAtlas";
        gold->IconSprite = "t_Coin";
        // The same number is the item named by each mail that Mails adds, so the lookup below
        // finds it.
        items.Datas.Insert(1001, std::move(gold));
        ZKPopupServices::Get().FindItem = [this](uint32_t uid) -> const ZKItemData*
        {
            const auto* item = items.Datas.Find(uid);
            return item ? item->get() : nullptr;
        };
        ZKSocialServices& s = ZKSocialServices::Get();
        s.MailBox = [this] { return &box; };
        s.UnixNow = [] { return Now; };
        s.Feed = [this] { return &feed; };
        // The handler does nothing, so a mail list request leaves the box with just the mails the
        // benchmark put in.
        requests.processor->Register<ZKRequestKind::GetMailList>([](ZKRequestFrame<ZKRequestKind::GetMailList>&) {});
    }
    ~PopupWorld()
    {
        // Popups go first, while the hooks still answer; then the hooks are reset, as they would
        // otherwise point into a destroyed object.
        popups.Release();
        ZKSocialServices::Reset();
        ZKPopupServices::Reset();
    }
    void Mails(int n)
    {
        // Types cycle through 0 to 3. The fifth value is scattered rather than rising with the
        // number: mail 1 gets 3600 + 37 * 419 = 19103, mail 2 gets 3600 + 37 * 338 = 16106. Up to
        // 500 mails, no two share one.
        for (int i = 1; i <= n; ++i)
            box.AddOrUpdate(i, static_cast<ZKMailType>(i % 4), 10 * i, Now, 3600 + 37 * ((i * 7919) % 500), "1001");
    }
    void Posts(int n)
    {
        for (int i = 1; i <= n; ++i)
        {
            // Every third post has type 5 and the others type 2, so the feed mixes two kinds of
            // row.
            auto post = feed.NewItem();
            post->Set(i, static_cast<ZKSNSPostType>(i % 3 == 0 ? 5 : 2), 0, 100 * i, Now, Now, i % 2 == 0);
            post->Text = "Post " + std::to_string(i);
            feed.AddItem(std::move(post));
        }
    }
    void Frames(int n)
    {
        for (int i = 0; i < n; ++i)
            world.RunFrame(1.0 / 60);
    }
};

void BM_MailListRebuild(benchmark::State& state)
{
    const int n = static_cast<int>(state.range(0));
    PopupWorld w;
    w.Mails(n);
    ZKPopup_Mail::Open();
    w.Frames(2);
    auto* popup = w.popups.GetPopup<ZKPopup_Mail>(ZKPopupType::Mail);
    // Stops before timing if the list is short, since a rebuild of fewer rows would look faster
    // than it is.
    if (!popup || popup->GetVisibleItemCount() != n)
    {
        state.SkipWithError("the mailbox did not open with every row");
        return;
    }
    for (auto _ : state)
        popup->RefreshMailList();
    // Counts rows, not rebuilds, so the 250 and 500 runs can be compared directly: a steady rate
    // means the cost per row does not grow.
    state.SetItemsProcessed(state.iterations() * n);
}
// 500 is the mailbox measured; 250 beside it shows the cost grows in step
// with the list, not with its square.
BENCHMARK(BM_MailListRebuild)->Arg(250)->Arg(500)->Unit(benchmark::kMillisecond);

void BM_FeedRebuild200(benchmark::State& state)
{
    PopupWorld w;
    w.Posts(200);
    ZKPopup_SNS::Open(0);
    w.Frames(2);
    auto* popup = w.popups.GetPopup<ZKPopup_SNS>(ZKPopupType::SNS);
    if (!popup || popup->GetRows().size() != 200)
    {
        state.SkipWithError("the feed did not open with 200 rows");
        return;
    }
    // The rows were made by the opening above, so the loop times refreshes of an existing list.
    for (auto _ : state)
        popup->RefreshFeedList();
    state.SetItemsProcessed(state.iterations() * 200);
}
BENCHMARK(BM_FeedRebuild200)->Unit(benchmark::kMillisecond);

// One cycle: open the mailbox (ten mails), a frame, close it, frames until
// it has gone; items per second are cycles per second.
void BM_PopupOpenCloseCycle(benchmark::State& state)
{
    PopupWorld w;
    w.Mails(10);
    for (auto _ : state)
    {
        ZKPopup_Mail::Open();
        w.Frames(1);
        ZKPopupOpener::ClosePopup(ZKPopupType::Mail);
        // The limit of 60 frames, one second of game time, keeps a popup that does not close from
        // hanging the benchmark.
        for (int i = 0; i < 60 && ZKPopupOpener::IsPopupShown(ZKPopupType::Mail); ++i)
            w.Frames(1);
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_PopupOpenCloseCycle)->Unit(benchmark::kMicrosecond);
} // namespace
