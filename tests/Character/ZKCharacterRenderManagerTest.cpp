// The change effect: its container by pose and skin, the exchange at 0.5 s,
// a second change inside that time that alone is shown, the tail that never
// goes below zero, and the sorting order of the whole character.
#include "ZKCharacterAvatarChangeEvent.h"
#include "ZKCharacterTestSupport.h"

#include "ZKCharacterArt.h"

#include "engine/DrawList.h"
#include "engine/ui/UIDraw.h"

#include <algorithm>
#include <array>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace
{
using Kind = ZKCharacterRenderType;
using Stance = ZKAvatarStateType;
using Skin = ZKAvatarSkinType;

// Every picture asked for, in the order it was asked for.
class RecordingSprites final : public engine::ui::SpriteSource
{
public:
    bool FindSprite(std::string_view, std::string_view sprite, engine::ui::SpriteFrame& out) override
    {
        asked.emplace_back(sprite);
        out.texture = 7;
        return true;
    }
    engine::TextureId FindTexture(std::string_view) override { return engine::NoTexture; }
    // Where the first picture starting with the prefix was asked for; -1 when none.
    int First(std::string_view prefix) const
    {
        for (size_t i = 0; i < asked.size(); ++i)
            if (asked[i].starts_with(prefix))
                return static_cast<int>(i);
        return -1;
    }
    std::vector<std::string> asked;
};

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
        {false, Stance::Sit, Skin::Twist, 1},    {false, Stance::Sit, Skin::Normal, 0},
        {false, Stance::Stand, Skin::Normal, 3}, {false, Stance::Stand, Skin::Twist, 3},
        {true, Stance::Sit, Skin::Normal, 2},    {true, Stance::Stand, Skin::Twist, 4},
    };
    for (const Case& c : cases)
    {
        if (c.guitar)
            manager->ChangeGuitar(c.pose, c.skin, 1, nullptr);
        else
            manager->ChangeCostume(c.pose, c.skin, 1, nullptr);
        EXPECT_EQ(manager->GetShownContainer(), c.container);
        for (int i = 0; i < 5; ++i)
            EXPECT_EQ(manager->m_ChangeDirectContainer[static_cast<size_t>(i)].Get()->IsActiveSelf(),
                      i == c.container);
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
    EXPECT_NE(manager->GetBalloonTransformByType(Stance::Sit),
              manager->GetBalloonTransformByType(Stance::Stand));
    EXPECT_EQ(manager->GetGuitarTransformByType(static_cast<Stance>(7)), nullptr);
}

// The strums of her playing reach each part's event receiver, twice a lap;
// at idle nothing comes.
TEST_F(ZKCharacterRenderManagerTest, HerPlayingsStrumsReachEachPartsReceiver)
{
    manager->InitShowCharacterDecoAll(1, 1, 1, Skin::Normal, nullptr);
    Frames(3);
    const auto received = [&](Kind kind)
    {
        const auto* receiver =
            manager->GetCurrentRenderObject(kind)->GetObject().GetComponent<ZKCharacterAvatarChangeEvent>();
        return receiver ? receiver->ReceivedCount() : -1;
    };
    Frames(120);
    EXPECT_EQ(received(Kind::Guitar), 0) << "idle carries no events";
    manager->SetCurrentAnimatorStateForRender(ZKCharacterAnimState::play, 0, 0);
    // Two laps of the 0.8 s strum, less a frame: four strums.
    Frames(95);
    for (Kind kind : {Kind::Costume, Kind::Guitar, Kind::Accessory})
        EXPECT_EQ(received(kind), 4);
    const auto* guitar = manager->GetCurrentRenderObject(Kind::Guitar)
                             ->GetObject()
                             .GetComponent<ZKCharacterAvatarChangeEvent>();
    EXPECT_EQ(guitar->LastEvent(), "strum");
}

TEST_F(ZKCharacterRenderManagerTest, PartsAreDrawnInTheirSortingOrderAndTheEffectAboveTheirs)
{
    manager->InitShowCharacterDecoAll(1, 1, 1, Skin::Normal, nullptr);
    Frames(3);
    manager->SetSotringOrder(-40);
    const auto drawOrder = [&]
    {
        RecordingSprites sprites;
        engine::DrawList list;
        manager->Draw(sprites, list, {360, 1000}, 1.0f);
        return sprites;
    };
    // One order: costume, guitar, accessory, as they stack on her.
    RecordingSprites same = drawOrder();
    EXPECT_LT(same.First("ch_costume_"), same.First("ch_guitar_"));
    EXPECT_LT(same.First("ch_guitar_"), same.First("ch_accessory_"));
    // The costume sorted above the others is drawn over them.
    manager->GetCurrentRenderObject(Kind::Costume)->SetSotringOrder(-30);
    RecordingSprites raised = drawOrder();
    EXPECT_GT(raised.First("ch_costume_"), raised.First("ch_accessory_"));
    EXPECT_LT(raised.First("ch_guitar_"), raised.First("ch_accessory_"));
    // The effect's renderers (order + 2) cover the parts at the order, not one sorted above them.
    manager->ChangeGuitar(Stance::Sit, Skin::Normal, 1, nullptr);
    Frames(10);
    RecordingSprites effect = drawOrder();
    const int notes = effect.First("ch_note");
    ASSERT_GE(notes, 0);
    EXPECT_GT(notes, effect.First("ch_accessory_"));
    EXPECT_LT(notes, effect.First("ch_costume_"));
    // A part swapped in takes the loader's order.
    manager->ShowAccessory(3, true, Skin::Normal, nullptr);
    Frames(2);
    EXPECT_EQ(manager->GetCurrentRenderObject(Kind::Accessory)->GetSortingOrder(), -40);
}

TEST_F(ZKCharacterRenderManagerTest, EachChangeEffectHasItsOwnPicturesAndColours)
{
    manager->InitShowCharacterDecoAll(1, 1, 1, Skin::Normal, nullptr);
    Frames(3);
    struct Case
    {
        bool guitar;
        Stance pose;
        Skin skin;
        const char* piece; // the picture only this effect is made of
    };
    const Case cases[] = {{false, Stance::Sit, Skin::Normal, "ch_sparkle"},
                          {false, Stance::Sit, Skin::Twist, "ch_heart"},
                          {true, Stance::Sit, Skin::Normal, "ch_note"},
                          {false, Stance::Stand, Skin::Normal, "ch_ring"},
                          {true, Stance::Stand, Skin::Normal, "ch_star"}};
    // What each effect draws over the parts a little before its exchange:
    // its pictures and their tints.
    std::vector<std::pair<std::set<std::string>, std::set<uint32_t>>> looks;
    for (const Case& c : cases)
    {
        if (c.guitar)
            manager->ChangeGuitar(c.pose, c.skin, 1, nullptr);
        else
            manager->ChangeCostume(c.pose, c.skin, 1, nullptr);
        Frames(20);
        RecordingSprites sprites;
        engine::DrawList list;
        manager->Draw(sprites, list, {360, 1000}, 1.0f);
        const size_t partCommands = [&]
        {
            RecordingSprites none;
            engine::DrawList plain;
            manager->DrawCharacter(none, plain, {360, 1000}, 1.0f);
            return plain.GetCommands().size();
        }();
        std::set<std::string> pieces;
        for (const std::string& name : sprites.asked)
            if (!name.starts_with("ch_costume_") && !name.starts_with("ch_guitar_") &&
                !name.starts_with("ch_accessory_") && name != "ch_head" && name != "ch_hand" &&
                !name.starts_with("ch_eyes") && !name.starts_with("ch_mouth") && name != "ch_blush" &&
                name != "ch_stool")
                pieces.insert(name);
        std::set<uint32_t> tints;
        const auto& commands = list.GetCommands();
        for (size_t i = partCommands; i < commands.size(); ++i)
            tints.insert(uint32_t{commands[i].color.r} << 16 | uint32_t{commands[i].color.g} << 8 |
                         commands[i].color.b);
        EXPECT_TRUE(pieces.contains(c.piece)) << c.piece;
        EXPECT_FALSE(tints.empty()) << c.piece;
        looks.emplace_back(pieces, tints);
        Frames(60);
    }
    // No two kinds look alike: each differs from every other in its pictures
    // or in every one of its colours.
    for (size_t a = 0; a < looks.size(); ++a)
        for (size_t b = a + 1; b < looks.size(); ++b)
        {
            std::vector<uint32_t> shared;
            std::set_intersection(looks[a].second.begin(), looks[a].second.end(), looks[b].second.begin(),
                                  looks[b].second.end(), std::back_inserter(shared));
            EXPECT_TRUE(looks[a].first != looks[b].first && shared.empty())
                << cases[a].piece << " and " << cases[b].piece << " look alike";
        }
}

} // namespace
