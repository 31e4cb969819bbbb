// The in-game flow waits for its start and end banners on the view ports'
// real seconds: the start banner holds the first turn for its clip, the win
// banner shows at the end; without effects the banners take no time.
#include "ZKGameEffectsFixture.h"
#include "ZKViewPlayFixture.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

namespace
{
struct BannerPlay
{
    // Made before the play and gone after it: the bridge holds its ports.
    ZKGameTest::PortsOverEffects effects;
    ZKViewTest::ViewPlay view;
    ZKEffectPool& pool = effects.pool;
    // Seconds spent in each state, and the effect kinds seen while in it.
    std::map<ZKIngameProcessKind, float> seconds;
    std::map<ZKIngameProcessKind, std::set<ZKIngameEffectKind>> seen;

    explicit BannerPlay(bool withEffects)
        : effects(withEffects, [this] { return view.play.context.GetState().IsClear; })
    {
        view.effects = &effects.ports;
    }

    void RunToResult(int limit = 40000)
    {
        for (int i = 0; i < limit && !view.play.host.HasLeft(); ++i)
        {
            const ZKIngameProcessKind kind = view.play.Kind();
            if (kind == ZKIngameProcessKind::ResultGame || kind == ZKIngameProcessKind::None)
                return;
            view.Frame();
            pool.Update(ZKViewTest::ViewPlay::Dt);
            seconds[kind] += ZKViewTest::ViewPlay::Dt;
            for (const ZKUIEffect* e : pool.GetActiveList())
                seen[kind].insert(e->GetKind());
        }
    }
};
} // namespace

TEST(GameFlowBanners, TheFlowWaitsForTheStartAndEndBannersOnTheirSeconds)
{
    using K = ZKIngameEffectKind;
    struct Case
    {
        const char* name;
        bool effects;
        float startAtLeast, startBelow;
        bool winBannerShown;
    };
    const Case cases[] = {
        // The stage banner's clip is 2.5 s; the first turn waits for it.
        {"with effects", true, 2.5f, 2.7f, true},
        // Nothing is drawn and nothing is waited for.
        {"without effects", false, 0.0f, 0.2f, false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        BannerPlay p(c.effects);
        ASSERT_TRUE(p.view.Start(ZKIngamePlayTest::ClearingStage, ZKIngamePlayTest::Seed, true));
        p.RunToResult();
        ASSERT_TRUE(p.view.play.Visited(ZKIngameProcessKind::ResultGame)) << "the stage reaches its result";
        ASSERT_TRUE(p.view.play.context.GetState().IsClear);
        const float start = p.seconds[ZKIngameProcessKind::StartGame];
        EXPECT_GE(start, c.startAtLeast);
        EXPECT_LT(start, c.startBelow);
        EXPECT_EQ(p.seen[ZKIngameProcessKind::StartGame].count(K::StageStartDirectMatch) > 0, c.effects);
        // The win banner shows while the bonus waits for it.
        bool win = false;
        for (const auto& [kind, kinds] : p.seen)
            win = win || kinds.count(K::GameWinAnim) > 0;
        EXPECT_EQ(win, c.winBannerShown);
        // The game tuning's win delay holds the bonus either way.
        EXPECT_GE(p.seconds[ZKIngameProcessKind::EndGame] + p.seconds[ZKIngameProcessKind::FinishTimeDirect],
                  ZKGamePropertyData{}.m_DelayGameWinTime);
    }
}
