// A popup kind the build has no template for opens a plain box in its place,
// and answering the box leads on as the popup's own answer would: a reward
// chain waiting on it goes on, and a confirm stays a confirm.
#include "ZKHudPictureSupport.h"
#include "ZKInputHelper.h"
#include "ZKPopupBuild.h"
#include "ZKPopupManager.h"
#include "ZKPopupOpener.h"
#include "ZKPopupServices.h"
#include "ZKPopup_Common.h"
#include "ZKPopup_IngamePause.h"
#include "ZKRewardLogic.h"
#include "ZKUIDefaultTemplates.h"

#include "engine/World.h"
#include "engine/ui/Label.h"
#include "engine/ui/UIDraw.h"
#include "engine/ui/UIRoot.h"
#include "engine/ui/Widget.h"

#include <gtest/gtest.h>

#include <string>

namespace
{
// Only the common box is built: every other popup's template is missing.
class ZKPopupMissingTemplateTest : public ::testing::Test
{
protected:
    ZKPopupMissingTemplateTest()
    {
        world.MakeCurrent();
        world.CreateObject("Input")->AddComponent<ZKInputHelper>();
        ZKUIDefaultTemplates::Register(world.GetTemplates());
        ZKPopup_Common::RegisterTemplate(world.GetTemplates());
        popups.Initialize();
        // Under a 720 x 1280 UI root of its own, so the box can be pictured.
        parent = world.CreateObject("PopupParent");
        ui = parent->AddComponent<engine::ui::UIRoot>();
        ui->SetScreenSize(720, 1280);
        parent->AddComponent<engine::ui::Panel>();
        popups.SetPopupParent(parent);
    }
    ~ZKPopupMissingTemplateTest() override
    {
        popups.Release();
        ZKPopupServices::Reset();
    }
    void Frames(int n)
    {
        for (int i = 0; i < n; ++i)
            world.RunFrame(1.0 / 60);
    }
    ZKPopup_Common* Box()
    {
        auto* box = popups.GetPopup<ZKPopup_Common>(ZKPopupType::Common);
        return box && box->IsShow() ? box : nullptr;
    }

    engine::World world;
    ZKPopupManager popups;
    engine::Object* parent = nullptr;
    engine::ui::UIRoot* ui = nullptr;
};
} // namespace

TEST_F(ZKPopupMissingTemplateTest, AMissingPopupShowsAPlainBoxWhoseAnswerRunsTheRecordsCallbacks)
{
    // A reward chain waits on the item get popup.
    int chained = 0;
    ZKRewardEntry entry;
    entry.ItemUID = 5;
    entry.Count = 1;
    ZKPopupOpener::OpenRewardResult(&entry, [&] { ++chained; });
    Frames(5);
    ZKPopup_Common* box = Box();
    ASSERT_NE(box, nullptr) << "a plain box, never nothing";
    EXPECT_FALSE(ZKPopupBuild::LabelText(box->m_NameLabel).empty());
    EXPECT_FALSE(ZKPopupBuild::LabelText(box->m_ContextLabel).empty());
    EXPECT_EQ(chained, 0);
    box->Confirm();
    Frames(60);
    EXPECT_EQ(chained, 1) << "the chain goes on";
    EXPECT_EQ(ZKPopupOpener::GetOpenPopupCount(), 0);

    // A confirm of the box is the record's confirm, a close its close; each runs once.
    struct Case
    {
        bool confirm;
        int confirmed;
        int closed;
    };
    for (const Case c : {Case{true, 1, 0}, Case{false, 0, 1}})
    {
        SCOPED_TRACE(c.confirm ? "confirm" : "close");
        int confirmed = 0;
        int closed = 0;
        auto pause = std::make_shared<ZKPopupArgs_IngamePause>();
        pause->SetCallbacks([&](ZKPopupArgs&) { ++confirmed; }, [&](ZKPopupArgs&) { ++closed; });
        EXPECT_TRUE(ZKPopupOpener::OpenPopup(pause));
        Frames(5);
        box = Box();
        ASSERT_NE(box, nullptr);
        if (c.confirm)
            box->Confirm();
        else
            box->Close();
        Frames(60);
        EXPECT_EQ(confirmed, c.confirmed);
        EXPECT_EQ(closed, c.closed);
        EXPECT_FALSE(pause->HasCloseCallback()) << "the record's callbacks ran and were dropped";
    }

    // Closed without an answer, the record's callbacks never run, as for its own popup.
    int answered = 0;
    auto pause = std::make_shared<ZKPopupArgs_IngamePause>();
    pause->SetCallbacks([&](ZKPopupArgs&) { ++answered; }, [&](ZKPopupArgs&) { ++answered; });
    ZKPopupOpener::OpenPopup(pause);
    Frames(5);
    ASSERT_NE(Box(), nullptr);
    ZKPopupOpener::CloseAllPopups();
    Frames(60);
    EXPECT_EQ(answered, 0);
}

// The plain box, pictured in build/<tree>/popup-shots for a person to look at.
TEST_F(ZKPopupMissingTemplateTest, ThePlainBoxIsPictured)
{
    ZKHudPicture picture;
    ASSERT_TRUE(picture.IsReady());
    ZKPopupOpener::OpenPopup(std::make_shared<ZKPopupArgs_IngamePause>());
    Frames(60);
    ZKPopup_Common* box = Box();
    ASSERT_NE(box, nullptr);
    engine::DrawList list;
    ZKHudPicture::Background(list);
    engine::ui::DrawUI(*parent, *ui, {}, list, picture.Atlases(), picture.Metrics());
    picture.Save(list, "missing-template-box.png");
}
