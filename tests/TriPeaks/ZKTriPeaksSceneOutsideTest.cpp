// The TriPeaks scene's pause menu: a level is paid for on entry, so giving
// it up always costs its ticket, and the menu's give up ends the play.
#include "ZKInputHelper.h"
#include "ZKPopupManager.h"
#include "ZKPopup_IngamePause.h"
#include "ZKTriPeaksSceneOutside.h"
#include "ZKUIDefaultTemplates.h"

#include "engine/World.h"

#include <gtest/gtest.h>

TEST(TriPeaksSceneOutside, ThePauseMenuCountsTheTicketAsSpentAndItsGiveUpEndsThePlay)
{
    engine::World world;
    world.MakeCurrent();
    world.CreateObject("Input")->AddComponent<ZKInputHelper>();
    ZKUIDefaultTemplates::Register(world.GetTemplates());
    ZKPopup_IngamePause::RegisterTemplate(world.GetTemplates());
    ZKPopupManager popups;
    popups.Initialize();
    popups.SetPopupParent(world.CreateObject("PopupParent"));

    ZKTriPeaksSceneOutside outside({});
    int gaveUp = 0;
    outside.OpenPauseMenu([&] { ++gaveUp; });
    auto* menu = popups.GetPopup<ZKPopup_IngamePause>(ZKPopupType::IngamePause);
    ASSERT_NE(menu, nullptr);
    ASSERT_TRUE(menu->IsShow());
    const auto* record = dynamic_cast<const ZKPopupArgs_IngamePause*>(menu->GetData().get());
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->Mode, ZKIngamePauseMode::Tripeaks);
    EXPECT_TRUE(record->TurnUsed);
    EXPECT_TRUE(menu->m_GiveUpPuzzleKeyGroup.Get()->IsActiveSelf());
    menu->OnClickGiveUp();
    for (int i = 0; i < 60; ++i)
        world.RunFrame(1.0 / 60);
    EXPECT_EQ(gaveUp, 1);
    popups.Release();
}
