// The change effect: its container by pose and skin, the exchange at 0.5 s,
// a second change inside that time that alone is shown, the tail that never
// goes below zero, and the sorting order of the whole character.
#include "ZKCharacterTestSupport.h"

#include <optional>

namespace
{
using Kind = ZKCharacterRenderType;
using Stance = ZKAvatarStateType;
using Skin = ZKAvatarSkinType;

class ZKCharacterRenderManagerTest : public ZKCharacterWorld
{
protected:
    ZKCharacterRenderManagerTest()
    {
        manager = ZKCharacterRenderManager::Create();
        Fake(*manager);
    }
    ZKCharacterRenderManager* manager = nullptr;
};

TEST_F(ZKCharacterRenderManagerTest, EachChangeShowsTheContainerOfItsPoseAndSkin)
{
    ASSERT_NE(manager, nullptr);
    ASSERT_EQ(manager->m_ChangeDirectContainer.size(), 5u);
    struct Case
    {
        bool guitar;
        Stance pose;
        Skin skin;
        int container;
    };
    const Case cases[] = {
        {false, Stance::Sit, Skin::Twist, 1}, {false, Stance::Sit, Skin::Normal, 0}, {false, Stance::Stand, Skin::Normal, 3},
        {false, Stance::Stand, Skin::Twist, 3}, {true, Stance::Sit, Skin::Normal, 2},   {true, Stance::Stand, Skin::Twist, 4},
    };
    for (const Case& c : cases)
    {
        if (c.guitar)
            manager->ChangeGuitar(c.pose, c.skin, 1, nullptr);
        else
            manager->ChangeCostume(c.pose, c.skin, 1, nullptr);
        EXPECT_EQ(manager->GetShownContainer(), c.container);
        for (int i = 0; i < 5; ++i)
            EXPECT_EQ(manager->m_ChangeDirectContainer[static_cast<size_t>(i)].Get()->IsActiveSelf(), i == c.container);
    }
    // At the end of the effect no container shows.
    Frames(90);
    EXPECT_EQ(manager->GetShownContainer(), -1);
    EXPECT_FALSE(manager->IsChangeDirectRunning());
}

TEST_F(ZKCharacterRenderManagerTest, ThePartIsExchangedAtHalfASecond)
{
    std::optional<bool> answer;
    manager->ChangeCostume(Stance::Sit, Skin::Normal, 1, [&](bool ok) { answer = ok; });
    // 0.1 s steps: the wait ends in the fifth frame's routine step, the
    // exchange runs at that frame's end and its swap at the next frame's end.
    Frames(4, 0.1);
    EXPECT_EQ(manager->GetCurrentResourceName(Kind::Costume), "");
    EXPECT_TRUE(manager->IsChangeDirectRunning());
    Frames(1, 0.1);
    Frames(1, 0.1);
    EXPECT_EQ(answer, true);
    EXPECT_EQ(manager->GetCurrentResourceName(Kind::Costume), "Test/Costume_1");
    // The tail: the clip's length (1 s) less the delay.
    EXPECT_TRUE(manager->IsChangeDirectRunning());
    Frames(6, 0.1);
    EXPECT_FALSE(manager->IsChangeDirectRunning());
}

TEST_F(ZKCharacterRenderManagerTest, AtSixtyFramesASecondTheExchangeComesInTheThirtiethFrame)
{
    // Thirty steps of 1/60 s add up to a hair under 0.5 s; they still make half a second.
    manager->ChangeCostume(Stance::Sit, Skin::Normal, 1, nullptr);
    Frames(29);
    EXPECT_EQ(manager->GetCache(Kind::Costume)->count("Test/Costume_1"), 0u);
    Frames(1);
    EXPECT_EQ(manager->GetCache(Kind::Costume)->count("Test/Costume_1"), 1u);
}

TEST_F(ZKCharacterRenderManagerTest, TwoChangesUnderHalfASecondApartShowOnlyTheSecond)
{
    std::optional<bool> first, second;
    manager->ChangeCostume(Stance::Sit, Skin::Normal, 1, [&](bool ok) { first = ok; });
    Frames(3, 0.1);
    manager->ChangeCostume(Stance::Sit, Skin::Normal, 3, [&](bool ok) { second = ok; });
    Frames(20, 0.1);
    EXPECT_FALSE(first.has_value());
    EXPECT_EQ(second, true);
    EXPECT_EQ(manager->GetCurrentResourceName(Kind::Costume), "Test/Costume_3");
    // The first part was never even loaded.
    EXPECT_EQ(manager->GetCache(Kind::Costume)->count("Test/Costume_1"), 0u);
}

TEST_F(ZKCharacterRenderManagerTest, AChangeAfterTheExchangeCutsOnlyTheTail)
{
    std::optional<bool> first, second;
    manager->ChangeCostume(Stance::Sit, Skin::Normal, 1, [&](bool ok) { first = ok; });
    Frames(7, 0.1);
    manager->ChangeCostume(Stance::Sit, Skin::Normal, 3, [&](bool ok) { second = ok; });
    Frames(20, 0.1);
    EXPECT_EQ(first, true);
    EXPECT_EQ(second, true);
}

TEST_F(ZKCharacterRenderManagerTest, AShortClipHasNoTailAndAnItemWithoutAPartKeepsTheOld)
{
    manager->m_ChangeAvatarClipLength = 0.3f;
    std::optional<bool> answer;
    manager->ChangeCostume(Stance::Sit, Skin::Normal, 1, nullptr);
    Frames(8, 0.1);
    EXPECT_FALSE(manager->IsChangeDirectRunning());
    manager->ChangeCostume(Stance::Sit, Skin::Normal, 50, [&](bool ok) { answer = ok; });
    Frames(8, 0.1);
    EXPECT_EQ(answer, false);
    EXPECT_EQ(manager->GetCurrentResourceName(Kind::Costume), "Test/Costume_1");
}

TEST_F(ZKCharacterRenderManagerTest, TheSortingOrderReachesTheEffectAndEveryPart)
{
    manager->InitShowCharacterDecoAll(1, 1, 1, Skin::Normal, nullptr);
    Frames(3);
    manager->SetSotringOrder(10);
    EXPECT_EQ(manager->m_CurrSortingOrder, 10);
    EXPECT_EQ(manager->GetEffectPanelOrder(), 11);
    EXPECT_EQ(manager->GetEffectRendererOrder(), 12);
    for (Kind kind : {Kind::Costume, Kind::Guitar, Kind::Accessory})
        EXPECT_EQ(manager->GetCurrentRenderObject(kind)->GetSortingOrder(), 10);
    EXPECT_NE(manager->GetBalloonTransformByType(Stance::Sit), manager->GetBalloonTransformByType(Stance::Stand));
    EXPECT_EQ(manager->GetGuitarTransformByType(static_cast<Stance>(7)), nullptr);
}

} // namespace
