// The TriPeaks table's views over a sample stage's deal: where the cards
// lie, which picture each shows, that a card in its shake or miss clip takes
// no tap, and that a card flight bows off its straight line and lands.

#include "ZKSampleTableReader.h"
#include "ZKTriPeaksComboBoard.h"
#include "ZKTriPeaksData.h"
#include "ZKTutorialFocusObject.h"
#include "ZKUITPSIngameMain.h"

#include "engine/Object.h"
#include "engine/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Sprite.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>

namespace
{
using Views = ZKITriPeaksViews;

class TriPeaksTableView : public ::testing::Test
{
protected:
    void SetUp() override
    {
        stages = ZKReadSampleTable<ZKTriPeaksStageCategory>("TagRoot_TriPeaksStageCategory.txt");
        ASSERT_TRUE(stages);
        const ZKTriPeaksStageData* stage = stages->GetStageByUID(201);
        ASSERT_TRUE(stage);
        ASSERT_TRUE(board.SetUp(1.0f, *stage, ZKTriPeaksBoardValues::From(*stages), false));
        parent = world.CreateObject("IngameParent");
        ASSERT_TRUE(main.Create(parent));
        main.Initialize({}, {[this](int32_t cell) { taps.push_back(cell); }, nullptr, nullptr});
        main.Settings(board);
    }
    // The cells of grid row `row` that hold a card.
    std::vector<int32_t> Row(int32_t row) const
    {
        std::vector<int32_t> cells;
        const ZKTriPeaksBoardGrid& g = board.GetGrid();
        for (int32_t x = 0; x < g.Width; ++x)
            if (main.GetState().GetCell(x + row * g.Width).active)
                cells.push_back(x + row * g.Width);
        return cells;
    }
    void Tap(int32_t cell)
    {
        // What the cell's button runs on a click.
        engine::Object* object = main.GetCellObject(cell);
        ASSERT_NE(object, nullptr);
        engine::Object* card = object->FindChild("Card");
        ASSERT_NE(card, nullptr);
        auto* button = card->GetComponent<engine::ui::Button>();
        ASSERT_NE(button, nullptr);
        button->OnClick();
    }

    engine::World world;
    std::unique_ptr<ZKTriPeaksStageCategory> stages;
    ZKTriPeaksComboBoard board;
    engine::Object* parent = nullptr;
    ZKUITPSIngameMain main;
    std::vector<int32_t> taps;
};

TEST_F(TriPeaksTableView, RowsStandTopDownShiftedByTheirOffsetsAndTheWholeDealFitsTheScreen)
{
    const auto top = Row(0);
    const auto bottom = Row(3);
    ASSERT_FALSE(top.empty());
    ASSERT_FALSE(bottom.empty());
    EXPECT_GT(main.CellPosition(top[0]).y, main.CellPosition(bottom[0]).y) << "row 0 on top";
    for (size_t i = 1; i < bottom.size(); ++i)
        EXPECT_GT(main.CellPosition(bottom[i]).x, main.CellPosition(bottom[i - 1]).x) << "left to right";
    // A column is a card wide; the stage's offset moves a row by cells.
    const float scale = main.GetCellObject(bottom[0])->GetTransform().GetLocalScale().x;
    const int32_t width = board.GetGrid().Width;
    const float shift = static_cast<float>(top[0] % width - bottom[0] % width) +
                        board.GetGrid().GetCard(top[0])->offsetX - board.GetGrid().GetCard(bottom[0])->offsetX;
    EXPECT_NEAR(main.CellPosition(top[0]).x - main.CellPosition(bottom[0]).x,
                shift * ZKUITPSIngameMain::CardWidth * scale, 0.01f);
    for (int32_t i = 0; i < board.GetGrid().GetCardCount(); ++i)
    {
        if (!main.GetState().GetCell(i).active)
            continue;
        const float half = ZKUITPSIngameMain::CardWidth / 2 * scale;
        EXPECT_LE(std::abs(main.CellPosition(i).x) + half, 360.0f) << "cell " << i;
        EXPECT_LE(main.CellPosition(i).y + ZKUITPSIngameMain::CardHeight / 2 * scale, 490.0f) << "under the HUD";
        EXPECT_GE(main.CellPosition(i).y - ZKUITPSIngameMain::CardHeight / 2 * scale, -240.0f) << "over the pile";
    }
}

TEST_F(TriPeaksTableView, ACardShowsItsFaceOpenItsBackClosedAndItsGimmickAsAMarkOrWhole)
{
    using N = ZKTriPeaksCardNumber;
    using S = ZKTriPeaksCardSuit;
    using T = ZKTriPeaksCardType;
    const struct
    {
        ZKTriPeaksCardInfo face;
        bool open;
        const char* sprite;
        const char* mark;
    } cases[] = {
        {{N::_A, S::Spade, T::None}, true, "01_01", ""},
        {{N::_K, S::Clover, T::None}, true, "04_13", ""},
        {{N::_7, S::Heart, T::Gold}, true, "03_07", "g_01"},
        {{N::_7, S::Heart, T::Gold}, false, "cardBack", "g_01"},
        {{N::Random, S::Random, T::Wild}, true, "g_12", "g_12"},
        {{N::Random, S::Random, T::MagicHat}, true, "g_13", "g_13"},
    };
    for (const auto& c : cases)
    {
        EXPECT_EQ(ZKUITPSIngameMain::FaceSprite(c.face, c.open), c.sprite) << c.sprite;
        EXPECT_EQ(ZKUITPSIngameMain::GimmickSprite(c.face.Type), c.mark) << c.sprite;
    }
}

TEST_F(TriPeaksTableView, ACardInItsShakeOrMissClipTakesNoTapUntilTheClipEnds)
{
    const int32_t cell = Row(3)[0];
    const int32_t other = Row(3)[1];
    Tap(cell);
    EXPECT_EQ(taps, std::vector<int32_t>{cell}) << "a resting card passes its tap on";

    for (const bool shake : {false, true})
    {
        taps.clear();
        if (shake)
            main.PlayCardShake(cell);
        else
            ASSERT_TRUE(main.PlayCardMissMatch(cell));
        Tap(cell);
        Tap(other);
        EXPECT_EQ(taps, std::vector<int32_t>{other}) << (shake ? "shake" : "miss") << ": only the resting card";
        main.Update(ZKUITPSIngameMain::ShakeSeconds + 0.01f);
        Tap(cell);
        EXPECT_EQ(taps, (std::vector<int32_t>{other, cell})) << "the clip is over";
    }
}

TEST_F(TriPeaksTableView, AFlightBowsToItsSideAndLandsAfterItsTime)
{
    const engine::Vector2 from{0, 0};
    const engine::Vector2 to{100, 0};
    EXPECT_FLOAT_EQ(ZKUITPSIngameMain::BentPoint(from, to, 0.35f, 0).x, 0);
    EXPECT_FLOAT_EQ(ZKUITPSIngameMain::BentPoint(from, to, 0.35f, 1).x, 100);
    EXPECT_GT(ZKUITPSIngameMain::BentPoint(from, to, 0.35f, 0.5f).y, 0) << "one side";
    EXPECT_LT(ZKUITPSIngameMain::BentPoint(from, to, -0.35f, 0.5f).y, 0) << "the other";

    Views::Flight flight;
    flight.from = {Views::Anchor::Kind::Cell, Row(3)[0]};
    flight.to = {Views::Anchor::Kind::MainCard, -1};
    flight.face = {ZKTriPeaksCardNumber::_5, ZKTriPeaksCardSuit::Diamond, ZKTriPeaksCardType::None};
    flight.duration = 0.3f;
    main.PlayCardFlight(flight);
    EXPECT_EQ(main.GetFlyingCount(), 1);
    main.Update(0.2f);
    EXPECT_EQ(main.GetFlyingCount(), 1) << "still in the air";
    main.Update(0.2f);
    EXPECT_EQ(main.GetFlyingCount(), 0) << "landed";
}

// Gold from a card swells in over the card, flies to the counter and pops
// there; the counter is told after the swell and the flight.
TEST_F(TriPeaksTableView, AGoldCoinSwellsInFliesToTheCounterAndPopsThere)
{
    using Phase = ZKUITPSIngameMain::GoldCoin::Phase;
    const int32_t cell = Row(3)[2];
    const float duration = 0.5f;
    const float whole = main.PlayAddGold(cell, duration);
    EXPECT_FLOAT_EQ(whole, ZKUITPSIngameMain::GoldStartSeconds + duration);
    ASSERT_EQ(main.GetGoldCoinCount(), 1);
    const engine::Vector2 from = main.CellPosition(cell);
    const engine::Vector2 to = main.GoldCounterPosition();

    main.Update(ZKUITPSIngameMain::GoldStartSeconds / 2);
    ZKUITPSIngameMain::GoldCoin c = main.GetGoldCoin(0);
    EXPECT_EQ(c.phase, Phase::Start);
    EXPECT_NEAR(c.at.x, from.x, 0.01f);
    EXPECT_NEAR(c.at.y, from.y, 0.01f);
    EXPECT_GT(c.alpha, 0.0f);
    EXPECT_LT(c.alpha, 1.0f) << "it fades in";

    main.Update(ZKUITPSIngameMain::GoldStartSeconds / 2 + duration / 2);
    c = main.GetGoldCoin(0);
    EXPECT_EQ(c.phase, Phase::Moving);
    EXPECT_FLOAT_EQ(c.alpha, 1.0f);
    EXPECT_GT(c.at.y, from.y) << "on its way up to the counter";
    EXPECT_LT(c.at.y, to.y);

    main.Update(duration / 2 + 0.01f);
    c = main.GetGoldCoin(0);
    EXPECT_EQ(c.phase, Phase::End) << "it pops at the counter when the gold is added";
    EXPECT_NEAR(c.at.x, to.x, 0.01f);
    EXPECT_NEAR(c.at.y, to.y, 0.01f);
    EXPECT_EQ(main.GetGoldCoinCount(), 1);

    main.Update(ZKUITPSIngameMain::GoldEndSeconds);
    EXPECT_EQ(main.GetGoldCoinCount(), 0) << "gone after its pop";

    // Coins of one move fly together; stopping the effects drops them.
    main.PlayAddGold(Row(3)[0], duration);
    main.PlayAddGold(Row(3)[1], duration);
    EXPECT_EQ(main.GetGoldCoinCount(), 2);
    main.StopAllEffects();
    EXPECT_EQ(main.GetGoldCoinCount(), 0);
}

// The combo lamps: lamp i stands for the (i + 1)-th move of a combo; four
// lamps from the first of the reward in progress glow, the moves made so far
// are lit, and the lamps of paid rewards go dark.
TEST_F(TriPeaksTableView, ComboLampsLightTheMovesOfTheRewardInProgressInsideItsWindow)
{
    const struct
    {
        int32_t step, combo, rewards;
        std::set<int32_t> lit, glow;
    } cases[] = {
        {4, 0, 0, {}, {0, 1, 2, 3}},
        {4, 6, 1, {4, 5}, {4, 5, 6, 7}},
        {8, 3, 0, {0, 1, 2}, {0, 1, 2, 3}},
        {8, 6, 0, {0, 1, 2, 3, 4, 5}, {0, 1, 2, 3}},
        {8, 9, 1, {8}, {8, 9, 10, 11}},
    };
    for (const auto& c : cases)
    {
        std::set<int32_t> lit, glow;
        for (int32_t i = 0; i < ZKUITPSIngameMain::ComboLamps; ++i)
        {
            const auto lamp = ZKUITPSIngameMain::LampOf(i, c.combo, c.rewards, c.step);
            if (lamp.lit)
                lit.insert(i);
            if (lamp.glow)
                glow.insert(i);
        }
        EXPECT_EQ(lit, c.lit) << "step " << c.step << " combo " << c.combo << " rewards " << c.rewards;
        EXPECT_EQ(glow, c.glow) << "step " << c.step << " combo " << c.combo << " rewards " << c.rewards;
    }
    // Each reward's lamps have their own colour, the sixth and later share one.
    EXPECT_EQ(ZKUITPSIngameMain::LampOf(5, 0, 0, 4).group, 1);
    EXPECT_EQ(ZKUITPSIngameMain::LampOf(11, 0, 0, 2).group, 5);

    // On the table the lamps change when the gauge is redrawn, not before.
    const int32_t step = board.GetValues().MaxComboCount;
    ASSERT_GE(step, 3);
    main.AddCombo(3);
    EXPECT_FALSE(main.GetComboLamp(0).lit) << "not redrawn yet";
    // The combo's particle lands on the lamp of the combo count and lights it.
    main.PlayComboIconDirect();
    EXPECT_TRUE(main.GetComboLamp(2).lit);
    EXPECT_FALSE(main.GetComboLamp(1).lit);
    main.UpdateComboUI(true);
    for (int32_t i = 0; i < 4; ++i)
        EXPECT_EQ(main.GetComboLamp(i).lit, i < 3) << i;
    // A pop that ends the combo dims the window first, then the gauge empties.
    main.DeactiveComboBGAll(0);
    EXPECT_FALSE(main.GetComboLamp(0).glow);
    main.DelCombo(3);
    main.UpdateComboUI(false);
    EXPECT_FALSE(main.GetComboLamp(0).lit);
    EXPECT_TRUE(main.GetComboLamp(0).glow) << "the next combo's window";
    // Past the last lamp the count starts over at the first.
    main.AddCombo(ZKUITPSIngameMain::ComboLamps + 1);
    main.PlayComboIconDirect();
    EXPECT_TRUE(main.GetComboLamp(0).lit);

    // Two quick moves: each particle lights the lamp of its own move.
    main.DelCombo(main.GetCurrCombo());
    main.UpdateComboUI(true);
    const int32_t cell = Row(3)[0];
    main.AddCombo(1);
    main.PlayAddCombo(1, step, cell, 0.3f);
    main.Update(0.1f);
    main.AddCombo(1);
    main.PlayAddCombo(2, step, cell, 0.3f);
    main.Update(0.2f);
    main.PlayComboIconDirect();
    EXPECT_TRUE(main.GetComboLamp(0).lit) << "the first move's particle";
    EXPECT_FALSE(main.GetComboLamp(1).lit);
    main.Update(0.1f);
    main.PlayComboIconDirect();
    EXPECT_TRUE(main.GetComboLamp(1).lit);
}
} // namespace

namespace
{
int DepthOf(const engine::Object* object)
{
    const auto* sprite = object ? object->GetComponent<engine::ui::Sprite>() : nullptr;
    return sprite ? sprite->GetDepth() : -1;
}

TEST_F(TriPeaksTableView, ATutorialFocusDimsTheTableAndLiftsThePartItNamesAboveTheDim)
{
    const engine::Object* dim = main.GetFocusDimObject();
    ASSERT_NE(dim, nullptr);
    EXPECT_FALSE(dim->IsActiveSelf());
    const int32_t cell = Row(3)[0];
    const auto card = [&] { return main.GetCellObject(cell)->FindChild("Card"); };
    const int slotBefore = DepthOf(main.GetSlotObject());
    const int mainBefore = DepthOf(main.GetMainCardObject());
    const int cardBefore = DepthOf(card());
    const struct
    {
        int32_t step;
        bool slot, mainCard, board;
    } cases[] = {
        {6, true, false, false}, {14, true, false, false}, {1, false, true, true}, {3, false, false, true}};
    for (const auto& c : cases)
    {
        main.SetTutorialFocusGroup(7, c.step, true);
        main.Update(0);
        EXPECT_TRUE(dim->IsActiveSelf()) << c.step;
        const int under = DepthOf(dim);
        EXPECT_EQ(DepthOf(main.GetSlotObject()) > under, c.slot) << "step " << c.step;
        EXPECT_EQ(DepthOf(main.GetMainCardObject()) > under, c.mainCard) << "step " << c.step;
        EXPECT_EQ(DepthOf(card()) > under, c.board) << "step " << c.step;
        main.SetTutorialFocusGroup(7, c.step, false);
        main.Update(0);
        EXPECT_FALSE(dim->IsActiveSelf());
        EXPECT_EQ(DepthOf(main.GetSlotObject()), slotBefore);
        EXPECT_EQ(DepthOf(main.GetMainCardObject()), mainBefore);
        EXPECT_EQ(DepthOf(card()), cardBefore);
    }
}

TEST_F(TriPeaksTableView, StoppingTheEffectsLandsNothingAndHidesTheComboAndTheWin)
{
    Views::Flight flight;
    flight.from = {Views::Anchor::Kind::Cell, Row(3)[0]};
    flight.to = {Views::Anchor::Kind::MainCard, -1};
    flight.duration = 0.3f;
    main.PlayCardFlight(flight);
    main.PlayAddCombo(3, 1, Row(3)[0], 0.5f);
    main.PlayGameWinAnim();
    main.Update(0.01f);
    ASSERT_EQ(main.GetFlyingCount(), 1);
    ASSERT_TRUE(parent->FindChild("UITPSIngameMain/ComboPop")->IsActiveSelf());
    ASSERT_TRUE(parent->FindChild("UITPSIngameMain/WinLabel")->IsActiveSelf());
    main.StopAllEffects();
    main.Update(0.01f);
    EXPECT_EQ(main.GetFlyingCount(), 0);
    EXPECT_FALSE(parent->FindChild("UITPSIngameMain/ComboPop")->IsActiveSelf());
    EXPECT_FALSE(parent->FindChild("UITPSIngameMain/WinLabel")->IsActiveSelf());
}
} // namespace

// A tutorial step can name each consume-item button as its target and lift it.
TEST_F(TriPeaksTableView, EachConsumeItemButtonIsATutorialTargetByItsName)
{
    const std::pair<ZKTriPeaksConsumeKind, const char*> items[] = {
        {ZKTriPeaksConsumeKind::A, "TriPeaksItem_Undo"},
        {ZKTriPeaksConsumeKind::B, "TriPeaksItem_FiveMore"},
        {ZKTriPeaksConsumeKind::C, "TriPeaksItem_Wild"},
    };
    for (const auto& [kind, name] : items)
    {
        SCOPED_TRACE(name);
        const ZKTutorialFocusObject* target = ZKTutorialFocusObject::FindTutorialFocusObjectByName(name);
        ASSERT_NE(target, nullptr);
        EXPECT_EQ(&target->GetObject(), main.GetItemObject(kind));
    }
}
