// The TriPeaks scene's pause menu: a level is paid for on entry, so giving
// it up always costs its ticket, and the menu's give up ends the play. The
// play's "cannot use now" notice is the opener's fixed toast.
#include "ZKInputHelper.h"
#include "ZKPopupManager.h"
#include "ZKPopupOpener.h"
#include "ZKPopup_IngamePause.h"
#include "ZKTextLookup.h"
#include "ZKTextTableStore.h"
#include "ZKTriPeaksSceneOutside.h"
#include "ZKUIDefaultTemplates.h"

#include "engine/World.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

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

// Shown over a toast already up, in the words of its own text.
TEST(TriPeaksSceneOutside, TheCannotUseNoticeIsTheOpenersFixedToast)
{
    ZKTextTableStore texts;
    texts.Init(ZKLanguage::ENG, true, 1);
    texts.SetText(ZKLanguage::ENG, ZKITriPeaksOutside::CannotUseItemTextId, "Not now");
    ZKTextLookup::SetStore(&texts);
    std::vector<std::string> shown;
    ZKPopupOpener::SetToastSink(
        {[] { return true; }, [&](const std::string& text, float, float) { shown.push_back(text); }});
    ZKTriPeaksSceneOutside outside({});
    outside.ShowToastText(ZKITriPeaksOutside::CannotUseItemTextId);
    ZKPopupOpener::SetToastSink({});
    ZKTextLookup::SetStore(nullptr);
    EXPECT_EQ(shown, std::vector<std::string>{"Not now"});
}
