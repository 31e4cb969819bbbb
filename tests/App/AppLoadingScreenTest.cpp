/*
 * Exercises the loading screen, its season pictures and the logo resizer in a bare engine world,
 * without booting the game. The fixture fills a loading table, registers picture templates and
 * gives the screen a controllable random draw, so a test picks a type, sets the draw and then
 * reads which picture object resulted. The season tests need no world: they feed calendar days or
 * a replaced static clock hook to the picture class. That hook is shared by the whole process, so
 * it has to be put back after use.
 */
#include "ZKInputHelper.h"
#include "ZKLoadingData.h"
#include "ZKUILoading.h"
#include "ZKUILoadingObject.h"
#include "ZKUILogoResizer.h"

#include "engine/Object.h"
#include "engine/TemplateLibrary.h"
#include "engine/World.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UIRoot.h"

#include <gtest/gtest.h>

#include <memory>

namespace
{
constexpr const char* PicturePath = "Prefab/UI/Loading/Single/FieldToSingle_A";
constexpr const char* OtherPath = "Prefab/UI/Loading/Single/FieldToSingle_B";

class LoadingScreenTest : public ::testing::Test
{
protected:
    LoadingScreenTest()
    {
        world.MakeCurrent();
        helper = world.CreateObject("InputHelper")->AddComponent<ZKInputHelper>();
        // Two of the three table rows below get a template; "Missing" stays unregistered on
        // purpose, so drawing that row exercises a failed load.
        for (const char* path : {PicturePath, OtherPath})
            world.GetTemplates().Register(
                path,
                [](engine::Object& root) {
                    root.AddComponent<ZKUILoadingObject>()->m_Animation = {{"Show", 0.5f}};
                });
        auto& group = AddGroup(ZKLoadingType::FieldToSingle);
        for (const char* path : {PicturePath, OtherPath, "Prefab/UI/Loading/Single/Missing"})
        {
            group.LoadingDataList.push_back(std::make_unique<ZKLoadingData>());
            group.LoadingDataList.back()->LoadingPrefab = path;
        }
        AddGroup(ZKLoadingType::SingleToField); // no rows
        screen = ZKUILoading::Create(world);
        screen->SetLoadingTable(&table);
        // The lambda reads the member on each call, so a test steers the next pick by assigning
        // `draw` before SetLoadingType.
        screen->SetRandom([this] { return draw; });
    }
    ZKLoadingGroupData& AddGroup(ZKLoadingType type)
    {
        auto row = std::make_unique<ZKLoadingGroupData>();
        // The reference is taken before the move. Moving a unique_ptr leaves the row at the same
        // address, so callers can go on filling it once the table holds it.
        ZKLoadingGroupData& ref = *row;
        table.Datas.Insert(static_cast<int32_t>(type), std::move(row));
        return ref;
    }
    // Gives the object's name, which is the last part of the template path ("FieldToSingle_B"), or
    // an empty string when there is no picture.
    std::string PicturePathNow() const
    {
        const ZKUILoadingObject* picture = screen->GetLoadingObject();
        return picture ? picture->GetObject().GetName() : "";
    }

    engine::World world;
    ZKInputHelper* helper = nullptr;
    ZKLoadingCategory table{"LoadingCategory"};
    ZKUILoading* screen = nullptr;
    // The tests expect 0.5 to pick the second of three rows and 0.9 the third, which fits draw * 3
    // cut to an integer: 1.5 gives 1, 2.7 gives 2.
    float draw = 0.0f;
};

TEST_F(LoadingScreenTest, TheLogoShowsForTheFirstLoadOnlyUntilItsFirstHide)
{
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(ZKUILoading::Get(), screen);
    screen->SetLoadingType(ZKLoadingType::Logo);
    ZKUILoadingObject* logo = screen->GetLoadingObject();
    ASSERT_NE(logo, nullptr);
    EXPECT_EQ(logo->GetObject().GetParent(), screen->m_LoadingObjectParent.Get());
    EXPECT_EQ(screen->GetShowAnimationDuration(), 0.25f);
    EXPECT_TRUE(screen->PlayShowAnimation());

    screen->DestroyIntroLoadingObject();
    EXPECT_EQ(screen->GetLoadingType(), ZKLoadingType::None);
    EXPECT_EQ(screen->GetLoadingObject(), nullptr);
    EXPECT_EQ(screen->GetShowAnimationDuration(), 0.0f) << "no picture: nothing to wait for";
    EXPECT_FALSE(screen->PlayHideAnimation());
    world.RunFrame(0.1);
    // The type went back to None above, so this is a change of type again and not a repeat of the
    // current one.
    screen->SetLoadingType(ZKLoadingType::Logo);
    ASSERT_NE(screen->GetLoadingObject(), nullptr) << "shown anew";
}

TEST_F(LoadingScreenTest, TheSameTypeKeepsItsPictureAndResetsTheBar)
{
    draw = 0.5f; // the second of three rows
    screen->SetLoadingType(ZKLoadingType::FieldToSingle);
    ZKUILoadingObject* picture = screen->GetLoadingObject();
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(PicturePathNow(), "FieldToSingle_B");
    screen->SetLoadingProgress(0.7f);
    EXPECT_TRUE(picture->IsProgressVisible());
    // A new draw would now land on another row, so the unchanged pointer below proves that no draw
    // replaced the picture.
    draw = 0.0f;
    screen->SetLoadingType(ZKLoadingType::FieldToSingle);
    EXPECT_EQ(screen->GetLoadingObject(), picture);
    EXPECT_FALSE(picture->IsProgressVisible());
    EXPECT_EQ(picture->GetProgress(), 0.0f);
    // NaN is what 0 / 0 gives for a progress ratio. It compares unequal to everything, so the
    // check passes only if it was turned into a real zero.
    screen->SetLoadingProgress(std::nanf(""));
    EXPECT_EQ(picture->GetProgress(), 0.0f) << "no totals yet shows an empty bar";
}

TEST_F(LoadingScreenTest, AMissingTemplateOrRowLeavesNoNewPicture)
{
    // The logo goes up first so that there is an old picture for the empty group to keep. The
    // missing template further down behaves differently: it leaves no picture at all.
    screen->SetLoadingType(ZKLoadingType::Logo);
    screen->SetLoadingType(ZKLoadingType::SingleToField);
    EXPECT_EQ(PicturePathNow(), "LogoLoadingObject") << "an empty group keeps the old picture";
    draw = 0.9f; // the row whose template is missing
    screen->SetLoadingType(ZKLoadingType::FieldToSingle);
    EXPECT_EQ(screen->GetLoadingObject(), nullptr);
    EXPECT_EQ(screen->GetHideAnimationDuration(), 0.0f);
    screen->SetLoadingProgress(0.5f); // nothing to pass it to
}

TEST_F(LoadingScreenTest, WhileItShowsTheScreenSwallowsTheBackKey)
{
    screen->SetActive(true);
    EXPECT_TRUE(helper->Contains(screen));
    EXPECT_TRUE(helper->Dispatch(ZKInputEventType::Escape));
    screen->SetActive(false);
    EXPECT_FALSE(helper->Contains(screen)) << "a hidden screen leaves the chain";
    // Called directly, past the helper's chain: the hidden screen itself declines Escape, yet
    // still answers true to Pause.
    EXPECT_FALSE(screen->OnInputEvent(ZKInputEventType::Escape));
    EXPECT_TRUE(screen->OnInputEvent(ZKInputEventType::Pause));
}

TEST_F(LoadingScreenTest, ThePreLoadingCurtainPlaysItsClipsAndTheHideClearsEveryLayer)
{
    screen->SetActive(true);
    screen->ShowPreLoading();
    EXPECT_TRUE(screen->IsPreLoadingActive());
    EXPECT_EQ(screen->GetPlayedPreLoadingClip(), screen->m_PreLoadingShowAnimationName);
    EXPECT_EQ(screen->GetPreLoadingShowDuration(), 0.1f);
    screen->HidePreLoading();
    EXPECT_TRUE(screen->IsPreLoadingActive()) << "the hide clip plays on the group";
    EXPECT_EQ(screen->GetPlayedPreLoadingClip(), screen->m_PreLoadingHideAnimationName);
    // Moves the alpha off 1 so that the reset has something to undo.
    screen->m_WidgetAlpha->SetAlpha(0.2f);
    screen->ResetWidgetAlpha();
    EXPECT_EQ(screen->m_WidgetAlpha->GetAlpha(), 1.0f);
}

TEST(LoadingSeasonTest, TheFirstWindowHoldingTheLocalDayGivesTheSeason)
{
    struct Case
    {
        int month;
        int day;
        int hour;
        int season;
    };
    // The days sit on the window edges. 7/11 at 23h is still 0 and 7/12 at 0h is already 1; 8/11
    // is the last day of that window, and 8/12 falls back to 0.
    const Case cases[] = {
        {7, 11, 23, 0}, {7, 12, 0, 1}, {8, 11, 12, 1},  {8, 12, 0, 0},
        {10, 18, 0, 2}, {12, 1, 0, 3}, {12, 31, 23, 3}, {1, 1, 0, 0},
    };
    for (const Case& c : cases)
    {
        std::tm t{};
        // std::tm counts years from 1900 and months from 0, so July is 6.
        t.tm_year = 2026 - 1900;
        t.tm_mon = c.month - 1;
        t.tm_mday = c.day;
        t.tm_hour = c.hour;
        EXPECT_EQ(ZKUILoadingObject::GetSeasonIndex(t), c.season) << c.month << "/" << c.day;
    }
}

// The seasons read the game clock, not the device's, whenever it is available.
TEST(LoadingSeasonTest, TheGameClockDecidesTheSeason)
{
    constexpr int64_t oct14of2022 = 63'801'302'400; // seconds since 0001-01-01
    constexpr int64_t day = 86'400;
    struct Case
    {
        int64_t seconds;
        int year, month, mday, hour, minute, second;
        int season;
    };
    // Four days after October 14 is the 18th, so one second less must still be the 17th with
    // season 0. 48 days lead to December 1, and 3723 seconds are 1:02:03.
    const Case cases[] = {
        {oct14of2022, 2022, 10, 14, 0, 0, 0, 0},
        {oct14of2022 + 4 * day - 1, 2022, 10, 17, 23, 59, 59, 0},
        {oct14of2022 + 4 * day, 2022, 10, 18, 0, 0, 0, 2},
        {oct14of2022 + 48 * day + 3723, 2022, 12, 1, 1, 2, 3, 3},
    };
    for (const Case& c : cases)
    {
        // Captures the loop's case by reference, which holds because the hook is replaced before
        // it is called again in the next turn or after the loop.
        ZKUILoadingObject::GameLocalSeconds = [&c]() -> std::optional<int64_t> { return c.seconds; };
        const std::tm t = ZKUILoadingObject::CurrentLocalTime();
        EXPECT_EQ(t.tm_year + 1900, c.year) << c.seconds;
        EXPECT_EQ(t.tm_mon + 1, c.month) << c.seconds;
        EXPECT_EQ(t.tm_mday, c.mday) << c.seconds;
        EXPECT_EQ(t.tm_hour * 3600 + t.tm_min * 60 + t.tm_sec, c.hour * 3600 + c.minute * 60 + c.second)
            << c.seconds;
        EXPECT_EQ(ZKUILoadingObject::GetSeasonIndex(t), c.season) << c.seconds;
    }
    // Unavailable: the device's local day.
    ZKUILoadingObject::GameLocalSeconds = []() -> std::optional<int64_t> { return std::nullopt; };
    const std::time_t now = std::time(nullptr);
    std::tm device{};
    localtime_r(&now, &device);
    const std::tm fallback = ZKUILoadingObject::CurrentLocalTime();
    // Only the day is compared, since the two clock reads happen at slightly different moments.
    EXPECT_EQ(fallback.tm_year, device.tm_year);
    EXPECT_EQ(fallback.tm_yday, device.tm_yday);
    // Keep the checks above as EXPECT: a failing ASSERT would return early and leave the fake
    // clock set for later tests.
    ZKUILoadingObject::GameLocalSeconds = nullptr;
}

TEST_F(LoadingScreenTest, TheSeasonPicksTheIntroPicturesWhenBothListsHoldIt)
{
    engine::Object* o = world.CreateObject("Intro");
    auto* picture = o->AddComponent<ZKUILoadingObject>();
    auto* bg1 = o->AddComponent<engine::ui::TextureWidget>();
    auto* bg2 = world.CreateObject("Bg2", o)->AddComponent<engine::ui::TextureWidget>();
    bg1->SetTexturePath("editor");
    picture->_introBgTextures1 = {bg1};
    picture->_introBgTextures2 = {bg2};
    picture->_introTextures1 = {"spring", "summer"};
    picture->_introTextures2 = {"spring2", "summer2"};
    // August 1, 2026 lies in the 7/12 to 8/11 window, so the season is 1 and the second entry of
    // each list is used. December gives 3, past the end of both two-entry lists.
    std::tm august{};
    august.tm_year = 126;
    august.tm_mon = 7;
    august.tm_mday = 1;
    picture->ApplySeasonTextures(august);
    EXPECT_EQ(bg1->GetTexturePath(), "summer");
    EXPECT_EQ(bg2->GetTexturePath(), "summer2");
    std::tm december = august;
    december.tm_mon = 11;
    picture->ApplySeasonTextures(december);
    EXPECT_EQ(bg1->GetTexturePath(), "summer") << "season 3 has no picture: the old ones stay";
}

TEST_F(LoadingScreenTest, TheLogoGrowsOnlyOnTallScreens)
{
    engine::Object* logo = world.CreateObject("Logo");
    auto* resizer = logo->AddComponent<ZKUILogoResizer>();
    resizer->m_ScaleTransform = logo;
    struct Case
    {
        int width;
        int height;
        float scale;
    };
    // 1560 / 1280 = 1.21875 at the same width of 720. The tall case runs first, so the next one
    // also shows the scale returning to 1, and the wide screen shows that it does not shrink below
    // 1.
    for (const Case c : {Case{720, 1560, 1.21875f}, Case{720, 1280, 1.0f}, Case{1280, 720, 1.0f}})
    {
        screen->m_uiRoot->SetScreenSize(c.width, c.height);
        // The scale is read only after a frame has run with the new screen size.
        world.RunFrame(0.1);
        EXPECT_EQ(logo->GetTransform().GetLocalScale(), (engine::Vector3{c.scale, c.scale, c.scale}))
            << c.height;
    }
}
} // namespace
