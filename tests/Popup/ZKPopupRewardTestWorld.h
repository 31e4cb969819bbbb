#pragma once

// The reward popups over the real request road: the contents rules' world
// (an account on an in-memory store, the request handlers, a restart that
// keeps only the files), the popup manager with every popup template, the
// message bus, and on demand a UI root drawn at 720 x 1280 for pictures.

#include "ZKContentsRequestWorld.h"
#include "ZKHudPictureSupport.h"

#include "ZKInputHelper.h"
#include "ZKMessageBus.h"
#include "ZKPopupManager.h"
#include "ZKPopupObject.h"
#include "ZKPopupOpener.h"
#include "ZKPopupServices.h"
#include "ZKPopupTemplates.h"
#include "ZKUIDefaultTemplates.h"

#include "engine/World.h"
#include "engine/ui/UIDraw.h"
#include "engine/ui/UIRoot.h"
#include "engine/ui/Widget.h"

#include <memory>

class ZKPopupRewardTest : public ZKContentsRequestTest
{
protected:
    void SetUp() override
    {
        ZKContentsRequestTest::SetUp();
        world.MakeCurrent();
        world.CreateObject("Input")->AddComponent<ZKInputHelper>();
        ZKUIDefaultTemplates::Register(world.GetTemplates());
        ZKPopupTemplates::Register(world.GetTemplates());
        popups.Initialize();
        root = world.CreateObject("PopupRoot");
        ui = root->AddComponent<engine::ui::UIRoot>();
        ui->SetScreenSize(720, 1280);
        root->AddComponent<engine::ui::Panel>();
        popups.SetPopupParent(root);
        bus.Initialize();
        ZKPopupServices& s = ZKPopupServices::Get();
        s.Query = [this] { return m_process ? m_process->query.get() : nullptr; };
        s.DailyRewards = [this] { return m_daily.get(); };
        s.FindItem = [this](uint32_t uid) -> const ZKItemData* { return m_items->GetItemByUID(uid); };
    }
    void TearDown() override
    {
        popups.Release();
        ZKPopupServices::Reset();
        ZKContentsRequestTest::TearDown();
    }

    template <class T> T* Shown(ZKPopupType type)
    {
        auto* popup = popups.GetPopup<T>(type);
        return popup && popup->IsShow() ? popup : nullptr;
    }
    void Frames(int n = 1, double dt = 1.0 / 60)
    {
        for (int i = 0; i < n; ++i)
            world.RunFrame(dt);
    }
    // Lets the popups finish opening or closing.
    void Settle() { Frames(60); }
    // A popup's skill demonstration plays one turn and builds its small
    // board again, within 100 seconds; then it rests a moment to be drawn.
    template <class Demo> void ExpectATurnPlayed(Demo& demo)
    {
        ASSERT_TRUE(demo.GetContext().IsBuilt()) << "the skill's own stage is on the board";
        const int builds = demo.GetContext().GetBuildCount();
        for (int frame = 0; frame < 3000 && demo.GetContext().GetBuildCount() == builds; ++frame)
            Frames(1, 1.0 / 30);
        EXPECT_GT(demo.GetContext().GetBuildCount(), builds) << "one turn played and the board was built again";
        Frames(40, 1.0 / 30);
    }
    // The process ends with its popups; the next start reads the files.
    // Crashed, it ends before it could write what was still to be written.
    void RestartGame(bool crash = false)
    {
        ZKPopupOpener::CloseAllPopups();
        Settle();
        if (!crash)
            return Restart();
        m_store.crashAfterCalls = m_store.calls;
        ZKRequestSender::SetProcessor(nullptr);
        m_process.reset();
        m_store.Disarm();
        Start(true);
    }
    // The item get popup's entry, confirmed; none shown: false.
    bool TakeShownReward(uint32_t* itemUID = nullptr, int32_t* count = nullptr);

    void Draw(const char* file)
    {
        if (!picture)
            picture = std::make_unique<ZKHudPicture>();
        ASSERT_TRUE(picture->IsReady());
        engine::DrawList list;
        ZKHudPicture::Background(list);
        engine::ui::DrawUI(*root, *ui, {}, list, picture->Atlases(), picture->Metrics());
        picture->Save(list, file);
    }

    engine::World world;
    ZKPopupManager popups;
    ZKMessageBus bus;
    engine::Object* root = nullptr;
    engine::ui::UIRoot* ui = nullptr;
    std::unique_ptr<ZKHudPicture> picture;
};

#include "ZKPopup_ItemGetResult.h"

inline bool ZKPopupRewardTest::TakeShownReward(uint32_t* itemUID, int32_t* count)
{
    auto* got = Shown<ZKPopup_ItemGetResult>(ZKPopupType::ItemGetResult);
    if (!got)
        return false;
    const auto& entry = static_cast<const ZKPopup_ItemGetResultArgs&>(*got->GetData()).RewardEntry;
    if (itemUID)
        *itemUID = entry.ItemUID;
    if (count)
        *count = entry.Count;
    got->Confirm();
    Settle();
    return true;
}
