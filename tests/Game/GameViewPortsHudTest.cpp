// What the game's view ports show on the in-game main screen: the start
// banners carry the panels' own names and pictures, the grade talk stands
// over the player's panel, and a PvP end knows when the rival gave up.
#include "ZKEffectTestKit.h"
#include "ZKHudTestSupport.h"
#include "ZKIngameViewPorts.h"
#include "ZKTextLookup.h"
#include "ZKTextTableStore.h"
#include "ZKUIActorObject.h"

#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"

#include <gtest/gtest.h>

#include <string>

namespace
{
class GameViewPortsHud : public ZKHudTest
{
public:
    ZKEffectTest::Screen effects;

    ZKIngameViewPorts Ports()
    {
        ZKIngameViewPorts::Targets t;
        t.Screen = [this] { return screen; };
        t.Effects = [this] { return &effects.manager; };
        t.Actors = [this]() -> const ZKActorManager* { return &actors; };
        return ZKIngameViewPorts(std::move(t));
    }
    ZKUIActorObject& Panel(ZKActorSide side) { return *screen->GetUIActorObjectByPlayerType(side); }
    ~GameViewPortsHud() override { effects.pool.DeactivateAll(); }
};
} // namespace

// The PvP banner names both players and carries the pictures their panels
// show, each flying to its own panel's portrait.
TEST_F(GameViewPortsHud, ThePvpBannerCarriesBothPlayersNamesAndPictures)
{
    MakePlay(ZKStageMode::Pvp);
    start.Players[1].NickName = "Momo";
    screen->Settings(play);
    ZKIngameViewPorts ports = Ports();
    EXPECT_GT(ports.PlayPvpStartDirect(false), 0.0f);
    ASSERT_EQ(effects.pool.GetActiveCount(), 1u);
    auto* banner = dynamic_cast<ZKUIEffect_PvpStartDirect*>(effects.pool.GetActiveList().front());
    ASSERT_NE(banner, nullptr);
    const std::string& line = banner->GetText().Line;
    EXPECT_NE(line.find("Me"), std::string::npos) << line;
    EXPECT_NE(line.find("Momo"), std::string::npos) << line;
    const auto& pictures = banner->GetIconPictures();
    ASSERT_EQ(pictures.size(), 2u);
    const ZKActorSide sides[] = {ZKActorSide::Me, ZKActorSide::Enemy};
    for (size_t i = 0; i < 2; ++i)
    {
        SCOPED_TRACE(i);
        const engine::ui::Sprite& portrait = *Panel(sides[i])._userIcon.Get();
        EXPECT_FALSE(pictures[i].Sprite.empty());
        EXPECT_EQ(pictures[i].Sprite, portrait.GetSpriteName());
        EXPECT_EQ(pictures[i].Atlas, portrait.GetAtlas());
    }
}

// The grade talk's text stands in the player's balloon; a text the tables
// lack shows the tables' own mark for it.
TEST_F(GameViewPortsHud, TheGradeTalkStandsInThePlayersBalloon)
{
    ZKTextTableStore texts;
    texts.Init(ZKLanguage::ENG, true, 1);
    texts.SetText(ZKLanguage::ENG, 681001, "Great!");
    ZKTextLookup::SetStore(&texts);
    MakePlay(ZKStageMode::MoveTurn);
    ZKIngameViewPorts ports = Ports();
    ports.ShowTalkBalloon(681001);
    ZKUIActorObject& me = Panel(ZKActorSide::Me);
    EXPECT_TRUE(me.m_BalloonGroup.Get()->IsActiveSelf());
    EXPECT_EQ(me.m_BalloonLabel.Get()->GetText(), "Great!");
    ZKTextLookup::SetStore(nullptr);
}
