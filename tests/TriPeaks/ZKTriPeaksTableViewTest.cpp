// The TriPeaks table's views over a sample stage's deal: where the cards
// lie, which picture each shows, that a card in its shake or miss clip takes
// no tap, and that a card flight bows off its straight line and lands.

#include "ZKAlbumData.h"
#include "ZKAlbumUIManager.h"
#include "ZKGameConstants.h"
#include "ZKItemData.h"
#include "ZKSampleTableReader.h"
#include "ZKTriPeaksComboBoard.h"
#include "ZKTriPeaksConsumeItem.h"
#include "ZKTriPeaksData.h"
#include "ZKTriPeaksIngameInfoData.h"
#include "ZKTutorialFocusObject.h"
#include "ZKUITPSIngameMain.h"

#include "engine/Object.h"
#include "engine/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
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
        main.Settings(board, info);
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
    ZKTriPeaksIngameInfoData info;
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
                        board.GetGrid().GetCard(top[0])->offsetX -
                        board.GetGrid().GetCard(bottom[0])->offsetX;
    EXPECT_NEAR(main.CellPosition(top[0]).x - main.CellPosition(bottom[0]).x,
                shift * ZKUITPSIngameMain::CardWidth * scale, 0.01f);
    for (int32_t i = 0; i < board.GetGrid().GetCardCount(); ++i)
    {
        if (!main.GetState().GetCell(i).active)
            continue;
        const float half = ZKUITPSIngameMain::CardWidth / 2 * scale;
        EXPECT_LE(std::abs(main.CellPosition(i).x) + half, 360.0f) << "cell " << i;
        EXPECT_LE(main.CellPosition(i).y + ZKUITPSIngameMain::CardHeight / 2 * scale, 490.0f)
            << "under the HUD";
        EXPECT_GE(main.CellPosition(i).y - ZKUITPSIngameMain::CardHeight / 2 * scale, -240.0f)
            << "over the pile";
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

TEST_F(TriPeaksTableView, ACardInItsShakeMissOrFlipClipTakesNoTapUntilTheClipEnds)
{
    const int32_t cell = Row(3)[0];
    const int32_t other = Row(3)[1];
    Tap(cell);
    EXPECT_EQ(taps, std::vector<int32_t>{cell}) << "a resting card passes its tap on";

    const struct
    {
        const char* clip;
        std::function<void()> play;
    } clips[] = {
        {"miss", [&] { ASSERT_TRUE(main.PlayCardMissMatch(cell)); }},
        {"shake", [&] { main.PlayCardShake(cell); }},
        {"flip", [&] { main.PlayCardFlip(cell); }},
        {"turned over", [&] { main.SetCardOpen(cell, !main.IsCardOpen(cell), false); }},
    };
    for (const auto& c : clips)
    {
        taps.clear();
        c.play();
        EXPECT_TRUE(main.IsCardInClip(cell)) << c.clip;
        Tap(cell);
        Tap(other);
        EXPECT_EQ(taps, std::vector<int32_t>{other}) << c.clip << ": only the resting card";
        main.Update(ZKUITPSIngameMain::ShakeSeconds + 0.01f);
        Tap(cell);
        EXPECT_EQ(taps, (std::vector<int32_t>{other, cell})) << c.clip << ": the clip is over";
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

// A flying card follows its tuning's curves over its time: its way along the
// path, its turn and its size from the fitted deal's card to the pile's.
TEST_F(TriPeaksTableView, AFlyingCardFollowsItsCurvesAlongItsWayTurnAndSize)
{
    const ZKCurve there({{0.0f, 0.0f, 0.0f, 0.0f}, {0.5f, 1.0f, 0.0f, 0.0f}, {1.0f, 1.0f, 0.0f, 0.0f}});
    const int32_t cell = Row(3)[0];
    const float dealScale = main.GetCellObject(cell)->GetTransform().GetLocalScale().x;
    ASSERT_LT(dealScale, 0.95f) << "the deal is drawn smaller than the pile";
    const engine::Vector3 pile = main.GetMainCardObject()->GetTransform().GetLocalPosition();
    const struct
    {
        const char* name;
        ZKTriPeaksFlightCurves curves;
        bool landedPlace;
        float angle, scale;
    } cases[] = {
        {"ramps", {}, false, 180, (dealScale + 1) / 2},
        {"tuned", {0.07f, there, ZKCurve::Constant(0.25f), ZKCurve::Constant(0.0f)}, true, 90, dealScale},
    };
    for (const auto& c : cases)
    {
        Views::Flight flight;
        flight.from = {Views::Anchor::Kind::Cell, cell};
        flight.to = {Views::Anchor::Kind::MainCard, -1};
        flight.duration = 0.4f;
        flight.curves = c.curves;
        main.PlayCardFlight(flight);
        main.Update(0.2f);
        const engine::Object* card = main.GetFlyingCard(0);
        ASSERT_NE(card, nullptr) << c.name;
        const engine::Vector3 at = card->GetTransform().GetLocalPosition();
        const bool atPile = std::abs(at.x - pile.x) < 0.5f && std::abs(at.y - pile.y) < 0.5f;
        EXPECT_EQ(atPile, c.landedPlace) << c.name << ": half way in time at " << at.x << "," << at.y;
        const engine::Quaternion turn = engine::Quaternion::Euler(0, 0, c.angle);
        EXPECT_NEAR(card->GetTransform().GetLocalRotation().z, turn.z, 1e-3f) << c.name;
        EXPECT_NEAR(card->GetTransform().GetLocalRotation().w, turn.w, 1e-3f) << c.name;
        EXPECT_NEAR(card->GetTransform().GetLocalScale().y, c.scale, 1e-3f) << c.name;
        main.Update(0.3f);
        EXPECT_EQ(main.GetFlyingCount(), 0) << c.name;
    }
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
        {4, 0, 0, {}, {0, 1, 2, 3}},        {4, 6, 1, {4, 5}, {4, 5, 6, 7}},
        {8, 3, 0, {0, 1, 2}, {0, 1, 2, 3}}, {8, 6, 0, {0, 1, 2, 3, 4, 5}, {0, 1, 2, 3}},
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
    const uint32_t tutorial = ZKITriPeaksViews::TutorialUID;
    for (const auto& c : cases)
    {
        // Another tutorial's steps are numbered its own way: nothing moves.
        main.SetTutorialFocusGroup(tutorial + 1, c.step, true);
        main.Update(0);
        EXPECT_FALSE(dim->IsActiveSelf()) << "another tutorial's step " << c.step;
        EXPECT_EQ(DepthOf(main.GetSlotObject()), slotBefore);
        EXPECT_EQ(DepthOf(main.GetMainCardObject()), mainBefore);
        EXPECT_EQ(DepthOf(card()), cardBefore);

        main.SetTutorialFocusGroup(tutorial, c.step, true);
        main.Update(0);
        EXPECT_TRUE(dim->IsActiveSelf()) << c.step;
        const int under = DepthOf(dim);
        EXPECT_EQ(DepthOf(main.GetSlotObject()) > under, c.slot) << "step " << c.step;
        EXPECT_EQ(DepthOf(main.GetMainCardObject()) > under, c.mainCard) << "step " << c.step;
        EXPECT_EQ(DepthOf(card()) > under, c.board) << "step " << c.step;
        main.SetTutorialFocusGroup(tutorial, c.step, false);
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

namespace
{
bool Shown(const engine::Object* o)
{
    return o && o->IsActiveSelf();
}

// A play's items, one of each kind asked for (kind k: item 1951 + k).
struct PlayItems
{
    ZKItemCategory items{"ItemCategory"};
    ZKGameConstantsTable saved = ZKGameConstants::Table;
    PlayItems()
    {
        for (uint32_t k = 0; k < 3; ++k)
        {
            auto row = std::make_unique<ZKItemData_TripeaksConsume>();
            row->UID = 1951 + k;
            row->ConsumeRefUID = 1701 + k;
            items.Datas.Insert(1951 + k, std::move(row));
        }
        ZKGameConstants::Table.ConsumeItemUIDs = {1701, 1702, 1703};
    }
    ~PlayItems() { ZKGameConstants::Table = saved; }
    PlayItems(const PlayItems&) = delete;
    PlayItems& operator=(const PlayItems&) = delete;

    void Fill(ZKTriPeaksIngameInfoData& info, uint32_t stage,
              std::initializer_list<ZKTriPeaksConsumeKind> kinds)
    {
        info.ClearConsumeItems();
        info.SetStage(0, 3, stage, 0, 4, false);
        for (ZKTriPeaksConsumeKind k : kinds)
        {
            auto item = std::make_unique<ZKTriPeaksConsumeItem>();
            ASSERT_TRUE(item->Init(1951 + static_cast<uint32_t>(k), 1, &items));
            ASSERT_EQ(item->GetKind(), k);
            info.AddConsumeItem(std::move(item));
        }
    }
};
} // namespace

// The pause button waits for the first deal; the items' buttons show for the
// play's items and keep their state for kinds it lacks; the tutorial's stage
// hides the undo, the wild card and the tutorial button.
TEST_F(TriPeaksTableView, TheHudShowsItsButtonsByTheStageAndItsItems)
{
    ZKUITPSIngameMain fresh;
    ASSERT_TRUE(fresh.Create(parent));
    EXPECT_FALSE(Shown(fresh.GetPauseObject())) << "no pause before a deal";
    fresh.Destroy();

    using K = ZKTriPeaksConsumeKind;
    PlayItems items;
    const struct
    {
        const char* what;
        uint32_t stage;
        std::initializer_list<K> items;
        bool undo, more, wild, tutorial;
    } cases[] = {
        {"a stage with all three", 201, {K::A, K::B, K::C}, true, true, true, true},
        {"the tutorial's stage",
         ZKITriPeaksViews::TutorialStageUID,
         {K::A, K::B, K::C},
         false,
         true,
         false,
         false},
        {"then one without the wild card", 202, {K::A, K::B}, true, true, false, true},
        {"then one with it again", 203, {K::C}, true, true, true, true},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.what);
        items.Fill(info, c.stage, c.items);
        main.Settings(board, info);
        main.Update(0);
        EXPECT_TRUE(Shown(main.GetPauseObject()));
        EXPECT_EQ(Shown(main.GetItemObject(K::A)), c.undo);
        EXPECT_EQ(Shown(main.GetItemObject(K::B)), c.more);
        EXPECT_EQ(Shown(main.GetItemObject(K::C)), c.wild);
        EXPECT_EQ(Shown(main.GetTutorialObject()), c.tutorial);
    }
}

TEST_F(TriPeaksTableView, TheTutorialButtonAsksForTheTutorial)
{
    int asked = 0;
    main.Initialize({nullptr, nullptr, nullptr, [&] { ++asked; }}, {});
    engine::Object* button = main.GetTutorialObject();
    ASSERT_NE(button, nullptr);
    auto* click = button->GetComponent<engine::ui::Button>();
    ASSERT_NE(click, nullptr);
    click->OnClick();
    EXPECT_EQ(asked, 1);
}

// The player's album character stands by the pile in the card game's own
// place; without an album of the uid she is not shown.
TEST_F(TriPeaksTableView, TheAlbumsCharacterStandsByThePile)
{
    ZKAlbumDataCategory albums;
    auto album = std::make_unique<ZKAlbumData>();
    album->UID = 7501;
    // The room's offsets place her in the lobby, not here.
    album->CharacterPosX = 60;
    album->CharacterPosY = -420;
    albums.AlbumDataList.push_back(std::move(album));
    ZKAlbumUIManager* ui = main.GetAlbumUI();
    ASSERT_NE(ui, nullptr);
    ui->Albums = &albums;
    for (const uint32_t uid : {7501u, 0u, 9999u})
    {
        SCOPED_TRACE(uid);
        main.CurrentAlbumUID = [uid] { return uid; };
        main.Initialize({}, {});
        EXPECT_EQ(ui->GetMode(), ZKAlbumUIManager::Mode::IngameTripeaks);
        EXPECT_EQ(ui->IsCharacterShown(), uid == 7501);
    }
    main.CurrentAlbumUID = [] { return 7501u; };
    main.Initialize({}, {});
    const engine::Vector3 at = ui->GetCharacter()->GetObject().GetTransform().GetPosition();
    const engine::Vector3 root = parent->FindChild("UITPSIngameMain")->GetTransform().GetPosition();
    EXPECT_NEAR(at.x - root.x, ZKUITPSIngameMain::AlbumParentPosition.x, 0.01f);
    EXPECT_NEAR(at.y - root.y, ZKUITPSIngameMain::AlbumParentPosition.y, 0.01f);
    // Clear of the slot and the pile's label, inside the screen.
    EXPECT_LT(at.x + ZKAlbumUIManager::CharacterSize.x / 2, -150 - ZKUITPSIngameMain::CardWidth / 2);
    EXPECT_GE(at.x - ZKAlbumUIManager::CharacterSize.x / 2, -360);
}

// A combo's particle takes its reward's colour and flies to the lamp of its
// move on a bent path, waits there a moment fading out, and is gone.
TEST_F(TriPeaksTableView, AComboParticleFliesToItsLampInItsRewardsColourAndFades)
{
    const struct
    {
        int32_t combo, step, group, lamp;
    } cases[] = {
        {1, 4, 0, 0}, {4, 4, 0, 3}, {5, 4, 1, 4}, {12, 4, 2, 11}, {13, 4, 3, 0}, {30, 2, 5, 5}, {3, 0, 0, 2},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ZKUITPSIngameMain::ComboGroup(c.combo, c.step), c.group) << c.combo << " of " << c.step;

    const engine::Vector2 a{0, 0};
    const engine::Vector2 b{300, 0};
    EXPECT_NEAR(ZKUITPSIngameMain::CubicPoint(a, b, 96, 1).x, 300, 0.01f) << "it ends on its lamp";
    EXPECT_NEAR(ZKUITPSIngameMain::CubicPoint(a, b, 96, 0.5f).y, 72, 0.01f) << "bowed 3/4 of the bend";
    EXPECT_NEAR(ZKUITPSIngameMain::CubicPoint(a, b, -96, 0.5f).y, -72, 0.01f);
    EXPECT_NEAR(ZKUITPSIngameMain::CubicPoint(a, a, 96, 0.5f).x, 0, 0.01f) << "no way, no bend";

    const int32_t cell = Row(3)[1];
    const float d = 0.5f;
    for (const auto& c : cases)
    {
        if (c.step == 0)
            continue;
        SCOPED_TRACE(c.combo);
        main.StopAllEffects();
        main.PlayAddCombo(c.combo, c.step, cell, d);
        ASSERT_EQ(main.GetComboParticleCount(), 1);
        ZKUITPSIngameMain::ComboParticle p = main.GetComboParticle(0);
        EXPECT_EQ(p.group, c.group);
        EXPECT_EQ(p.lamp, c.lamp);
        EXPECT_NEAR(p.at.x, main.CellPosition(cell).x, 0.01f) << "it leaves from the card";
        EXPECT_NEAR(p.at.y, main.CellPosition(cell).y, 0.01f);
        main.Update(d / 2);
        p = main.GetComboParticle(0);
        const engine::Vector2 from = main.CellPosition(cell);
        const engine::Vector2 to = ZKUITPSIngameMain::LampPosition(c.lamp);
        // Off the straight line half way.
        const float cross = (to.x - from.x) * (p.at.y - from.y) - (to.y - from.y) * (p.at.x - from.x);
        EXPECT_GT(std::abs(cross), 1000.0f);
        EXPECT_FALSE(p.arrived);
        main.Update(d / 2 + 0.01f);
        p = main.GetComboParticle(0);
        EXPECT_TRUE(p.arrived);
        EXPECT_NEAR(p.at.x, to.x, 0.01f);
        EXPECT_NEAR(p.at.y, to.y, 0.01f);
        EXPECT_LT(p.alpha, 1.0f) << "fading at its lamp";
        EXPECT_EQ(main.GetComboParticleCount(), 1);
        main.Update(ZKUITPSIngameMain::ComboWaitEndSeconds);
        EXPECT_EQ(main.GetComboParticleCount(), 0);
    }
    main.PlayAddCombo(1, 4, cell, d);
    main.PlayAddCombo(2, 4, cell, d);
    EXPECT_EQ(main.GetComboParticleCount(), 2);
    main.StopAllEffects();
    EXPECT_EQ(main.GetComboParticleCount(), 0);
}

// A redraw that is not at once swells the new window's glows in over their
// show time; a combo's end fades its window out over the hide time while the
// other lamps' glows go at once.
TEST_F(TriPeaksTableView, LampGlowsSwellInAndFadeOutUnlessTheGaugeIsRedrawnAtOnce)
{
    const int32_t step = board.GetValues().MaxComboCount;
    ASSERT_GE(step, 4);
    ASSERT_LE(step + 3, ZKUITPSIngameMain::ComboLamps - 1) << "the second reward's window fits the gauge";
    const auto glow = [&](int32_t lamp) { return main.GetComboLamp(lamp).glowScale; };
    EXPECT_FLOAT_EQ(glow(0), 1.0f) << "a deal shows its window at once";
    EXPECT_FLOAT_EQ(glow(step), 0.0f);

    // One reward paid: the window moves on to the next reward's first four lamps.
    main.AddCombo(step + 1);
    main.AddComboReward(1);
    main.UpdateComboUI(false);
    main.Update(ZKUITPSIngameMain::LampGlowShowSeconds / 2);
    EXPECT_NEAR(glow(step), 0.5f, 0.01f) << "swelling in";
    EXPECT_NEAR(glow(0), 0.0f, 0.01f) << "the old window shrinks away";
    main.Update(ZKUITPSIngameMain::LampGlowShowSeconds / 2);
    EXPECT_FLOAT_EQ(glow(step), 1.0f);
    EXPECT_FLOAT_EQ(glow(step + 3), 1.0f);

    // The pop that ends the combo, with no reward counted: lamps 0 to 3 would
    // fade, the glowing window of the second reward goes at once.
    main.DeactiveComboBGAll(0);
    EXPECT_FLOAT_EQ(glow(step), 0.0f);
    EXPECT_FALSE(main.GetComboLamp(step).glow);
    main.DeactiveComboBGAll(1);
    main.UpdateComboUI(true);
    EXPECT_FLOAT_EQ(glow(step), 1.0f) << "at once";
    main.DeactiveComboBGAll(1);
    EXPECT_FLOAT_EQ(glow(step), 1.0f) << "the window fades";
    main.Update(ZKUITPSIngameMain::LampGlowHideSeconds / 2);
    EXPECT_NEAR(glow(step), 0.5f, 0.01f);
    main.Update(ZKUITPSIngameMain::LampGlowHideSeconds / 2);
    EXPECT_FLOAT_EQ(glow(step), 0.0f);

    // A lamp lit by its particle pops in over its own short time.
    main.AddCombo(1);
    main.PlayComboIconDirect();
    const int32_t lit = main.GetCurrCombo() - 1;
    EXPECT_TRUE(main.GetComboLamp(lit).lit);
    EXPECT_LT(main.GetComboLamp(lit).litScale, 1.0f);
    main.Update(ZKUITPSIngameMain::LampLitSeconds);
    EXPECT_FLOAT_EQ(main.GetComboLamp(lit).litScale, 1.0f);
}

// A flying card turns: a plain flight by the angles as numbers (0 to 360 is
// one spin), a flipping one the shortest way.
TEST_F(TriPeaksTableView, AFlyingCardSpinsWholeTurnsOrTurnsTheShortestWayWhileItFlips)
{
    using Flip = Views::MoveFlip;
    const struct
    {
        Flip flip;
        float start, end, t, angle;
    } cases[] = {
        {Flip::None, 0, 360, 0.5f, 180},    {Flip::None, 0, 720, 0.25f, 180},
        {Flip::None, 360, 0, 1, 0},         {Flip::Forward, 0, 360, 0.5f, 0},
        {Flip::Forward, 30, 360, 0.5f, 15}, {Flip::Reverse, 360, -20, 1, 340},
    };
    for (const auto& c : cases)
    {
        Views::Flight f;
        f.flip = c.flip;
        f.startAngle = c.start;
        f.endAngle = c.end;
        EXPECT_NEAR(ZKUITPSIngameMain::FlightAngle(f, c.t), c.angle, 0.01f)
            << static_cast<int>(c.flip) << " " << c.start << " to " << c.end << " at " << c.t;
    }
}

namespace
{
// A card's turn in degrees, read off its object's rotation.
float TurnOf(const engine::Object& o)
{
    const engine::Vector3 up = o.GetTransform().GetLocalRotation() * engine::Vector3{0, 1, 0};
    return std::atan2(-up.x, up.y) * 180.0f / 3.14159265f;
}

const engine::ui::Label* LabelOf(const engine::Object* o)
{
    return o ? o->GetComponent<engine::ui::Label>() : nullptr;
}
} // namespace

// The slot shows its stock as a fan of face-down cards spread evenly about
// its up direction (90 degrees over its four cards), the top card first; a
// slot card's flight leaves from where the top card lies.
TEST_F(TriPeaksTableView, TheSlotFansItsStockAndItsFlightsLeaveFromTheTopCard)
{
    const struct
    {
        int32_t count;
        std::vector<float> angles; // of the cards shown, cell 0 first
    } cases[] = {
        {3, {-30, 0, 30}},       {1, {0}}, {2, {-15, 15}}, {9, {-45, -15, 15, 45}},
        {4, {-45, -15, 15, 45}}, {0, {}},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.count);
        main.IncSlotCount(c.count - main.GetState().GetSlotCount());
        main.Update(0);
        for (int32_t i = 0; i < Views::SlotCells; ++i)
        {
            const engine::Object* card = parent->FindChild("UITPSIngameMain/SlotCard" + std::to_string(i));
            ASSERT_NE(card, nullptr);
            const bool shown = i < static_cast<int32_t>(c.angles.size());
            EXPECT_EQ(card->IsActiveSelf(), shown) << "cell " << i;
            if (!shown)
                continue;
            const float angle = c.angles[static_cast<size_t>(i)];
            EXPECT_NEAR(TurnOf(*card), angle, 0.01f) << "cell " << i;
            // Along its own up direction from the slot's origin.
            const engine::Vector3 at = card->GetTransform().GetLocalPosition();
            const engine::Vector2 origin{ZKUITPSIngameMain::SlotX,
                                         ZKUITPSIngameMain::SlotY - ZKUITPSIngameMain::SlotCardDistance};
            EXPECT_NEAR(std::hypot(at.x - origin.x, at.y - origin.y), ZKUITPSIngameMain::SlotCardDistance,
                        0.01f);
            EXPECT_NEAR(std::atan2(-(at.x - origin.x), at.y - origin.y) * 180.0f / 3.14159265f, angle, 0.01f);
        }
        if (!c.angles.empty())
        {
            EXPECT_FLOAT_EQ(main.GetTopSlotCardAngle(), c.angles[0]);
        }
        const engine::Object* count = parent->FindChild("UITPSIngameMain/SlotCount");
        ASSERT_NE(count, nullptr);
        EXPECT_EQ(count->IsActiveSelf(), c.count > 0) << "an empty slot shows no count";
        if (c.count > 0)
        {
            EXPECT_EQ(LabelOf(count)->GetText(), std::to_string(c.count));
        }
    }
    EXPECT_FLOAT_EQ(main.GetTopSlotCardAngle(), -45.0f) << "an empty slot keeps its top card's last turn";

    // A slot card's flight starts on the top card, turned as it lies.
    main.IncSlotCount(3);
    main.Update(0);
    Views::Flight f;
    f.boardPath = false;
    f.flip = Views::MoveFlip::Forward;
    f.from = {Views::Anchor::Kind::SlotTop, -1};
    f.to = {Views::Anchor::Kind::MainCard, -1};
    f.startAngle = main.GetTopSlotCardAngle();
    f.endAngle = 360;
    main.PlayCardFlight(f);
    main.Update(0.0001f);
    const engine::Object* flying = main.GetFlyingCard(0);
    ASSERT_NE(flying, nullptr);
    const engine::Vector3 top = main.GetSlotObject()->GetTransform().GetLocalPosition();
    EXPECT_NEAR(flying->GetTransform().GetLocalPosition().x, top.x, 0.5f);
    EXPECT_NEAR(flying->GetTransform().GetLocalPosition().y, top.y, 0.5f);
    EXPECT_NEAR(TurnOf(*flying), -30.0f, 0.5f);
}

// The main card wears no gimmick mark but the wild one; board cards keep theirs.
TEST_F(TriPeaksTableView, TheMainCardWearsOnlyTheWildMark)
{
    using N = ZKTriPeaksCardNumber;
    using S = ZKTriPeaksCardSuit;
    using T = ZKTriPeaksCardType;
    const struct
    {
        T type;
        const char* mark; // empty: none shown
    } cases[] = {
        {T::None, ""}, {T::Gold, ""}, {T::Up, ""}, {T::SlotCard2, ""}, {T::Wild, "g_12"},
    };
    int32_t order = 0;
    for (const auto& c : cases)
    {
        SCOPED_TRACE(static_cast<int>(c.type));
        order = main.IncMainCardLogicOrder();
        main.SetMainCardType(order, {N::_7, S::Heart, c.type});
        main.Update(0);
        const engine::Object* mark = main.GetMainCardObject()->FindChild("Mark");
        ASSERT_NE(mark, nullptr);
        EXPECT_EQ(mark->IsActiveSelf(), *c.mark != 0);
        if (*c.mark)
        {
            EXPECT_EQ(mark->GetComponent<engine::ui::Sprite>()->GetSpriteName(), c.mark);
        }
    }
    const int32_t cell = Row(3)[0];
    main.SetCardTypeEx(cell, T::Gold);
    main.Update(0);
    const engine::Object* mark = main.GetCellObject(cell)->FindChild("Mark");
    ASSERT_NE(mark, nullptr);
    EXPECT_TRUE(mark->IsActiveSelf()) << "a board card keeps its gold mark";
}

// Gold comes in counting: the label counts up to the new amount while it
// bumps; gold taken back shows at once and never below 0.
TEST_F(TriPeaksTableView, TheGoldCounterCountsUpAndBumpsAndShowsTakenGoldAtOnce)
{
    engine::Object* gold = parent->FindChild("UITPSIngameMain/GoldLabel");
    ASSERT_NE(gold, nullptr);
    const auto text = [&] { return LabelOf(gold)->GetText(); };
    const auto scale = [&] { return gold->GetTransform().GetLocalScale().x; };
    EXPECT_EQ(text(), "0");
    main.AddGold(120);
    main.Update(0);
    EXPECT_EQ(text(), "0") << "not at once";
    EXPECT_GT(scale(), 1.0f) << "the counter bumps";
    world.RunFrame(ZKUITPSIngameMain::GoldCountSeconds / 2);
    const int shown = std::stoi(text());
    EXPECT_GT(shown, 0);
    EXPECT_LT(shown, 120) << "counting";
    for (int i = 0; i < 10; ++i)
        world.RunFrame(ZKUITPSIngameMain::GoldCountSeconds / 4);
    EXPECT_EQ(text(), "120");
    EXPECT_FLOAT_EQ(scale(), 1.0f) << "the bump is over";

    main.DelGold(20);
    EXPECT_EQ(text(), "100") << "taken back at once";
    EXPECT_GT(scale(), 1.0f);
    main.DelGold(150);
    EXPECT_EQ(text(), "0") << "never a debt";
    EXPECT_EQ(main.GetState().GetGold(), -50);

    main.Settings(board, info);
    EXPECT_EQ(text(), "0") << "a new deal starts from nothing";
    EXPECT_FLOAT_EQ(scale(), 1.0f);
}

// While no move is left the item buttons pulse; they stop, at their own
// size, when the group goes; asking twice does not restart the pulse.
TEST_F(TriPeaksTableView, TheItemButtonsPulseWhileNoMoveIsLeft)
{
    using K = ZKTriPeaksConsumeKind;
    const auto scale = [&](K k) { return main.GetItemObject(k)->GetTransform().GetLocalScale().x; };
    world.RunFrame(0.2f);
    for (K k : {K::A, K::B, K::C})
        EXPECT_FLOAT_EQ(scale(k), 1.0f);
    main.SetActiveExitGroup(true);
    world.RunFrame(ZKUITPSIngameMain::ItemPulseSeconds / 2);
    for (K k : {K::A, K::B, K::C})
        EXPECT_GT(scale(k), 1.0f) << static_cast<int>(k);
    const float mid = scale(K::B);
    main.SetActiveExitGroup(true);
    EXPECT_FLOAT_EQ(scale(K::B), mid) << "the pulse runs on";
    world.RunFrame(ZKUITPSIngameMain::ItemPulseSeconds / 2);
    EXPECT_NEAR(scale(K::B), ZKUITPSIngameMain::ItemPulseScale, 0.01f) << "at its largest";
    world.RunFrame(ZKUITPSIngameMain::ItemPulseSeconds / 2);
    EXPECT_LT(scale(K::B), ZKUITPSIngameMain::ItemPulseScale - 0.01f) << "and back again";
    main.SetActiveExitGroup(false);
    for (int i = 0; i < 5; ++i)
        world.RunFrame(ZKUITPSIngameMain::ItemPulseSeconds / 3);
    for (K k : {K::A, K::B, K::C})
        EXPECT_FLOAT_EQ(scale(k), 1.0f) << static_cast<int>(k);
}

// A flight left to chance bows to either side, whichever way it goes, and
// a deal draws the same sides each time it is played.
TEST_F(TriPeaksTableView, ARandomFlightBowsToEitherSideAsTheDealsSeedDraws)
{
    engine::Object* otherParent = world.CreateObject("OtherParent");
    ZKUITPSIngameMain other;
    ASSERT_TRUE(other.Create(otherParent));
    other.Initialize({}, {});
    other.Settings(board, info);
    const int32_t cell = Row(3)[0];
    const auto sides = [&](ZKUITPSIngameMain& screen)
    {
        std::vector<int> out;
        for (int batch = 0; batch < 4; ++batch)
        {
            Views::Flight f;
            f.from = {Views::Anchor::Kind::Cell, cell};
            f.to = {Views::Anchor::Kind::MainCard, -1};
            f.duration = 0.3f;
            for (int i = 0; i < 6; ++i)
                screen.PlayCardFlight(f);
            screen.Update(0.15f);
            const engine::Vector2 from = screen.CellPosition(cell);
            const engine::Vector2 to{40, ZKUITPSIngameMain::SlotY};
            for (int i = 0; i < 6; ++i)
            {
                const engine::Vector3 p = screen.GetFlyingCard(i)->GetTransform().GetLocalPosition();
                const float cross = (to.x - from.x) * (p.y - from.y) - (to.y - from.y) * (p.x - from.x);
                EXPECT_GT(std::abs(cross), 100.0f) << "off the straight line";
                out.push_back(cross > 0 ? 1 : -1);
            }
            screen.Update(1);
        }
        return out;
    };
    const std::vector<int> first = sides(main);
    EXPECT_NE(std::count(first.begin(), first.end(), 1), 0) << "one side";
    EXPECT_NE(std::count(first.begin(), first.end(), -1), 0) << "the other, on the same way";
    EXPECT_EQ(sides(other), first) << "the same deal, the same sides";
    main.Settings(board, info);
    EXPECT_EQ(sides(main), first) << "and again when it is dealt anew";
}

// The board's panel fits the cards the deal shows, with its margins, lifted
// a little, and never wider than 710.
TEST_F(TriPeaksTableView, TheBoardsPanelFitsTheShownCardsWithItsMargins)
{
    const engine::Object* panel = parent->FindChild("UITPSIngameMain/Board/BoardBG");
    ASSERT_NE(panel, nullptr);
    const auto* back = panel->GetComponent<engine::ui::Sprite>();
    ASSERT_NE(back, nullptr);
    EXPECT_TRUE(back->GetObject().IsActiveSelf());
    float minX = 1e9f, maxX = -1e9f, minY = 1e9f, maxY = -1e9f;
    for (int32_t i = 0; i < board.GetGrid().GetCardCount(); ++i)
    {
        if (!main.GetState().GetCell(i).active)
            continue;
        const float scale = main.GetCellObject(i)->GetTransform().GetLocalScale().y;
        const engine::Vector2 at = main.CellPosition(i);
        minX = std::min(minX, at.x - ZKUITPSIngameMain::CardWidth * scale / 2);
        maxX = std::max(maxX, at.x + ZKUITPSIngameMain::CardWidth * scale / 2);
        minY = std::min(minY, at.y - ZKUITPSIngameMain::CardHeight * scale / 2);
        maxY = std::max(maxY, at.y + ZKUITPSIngameMain::CardHeight * scale / 2);
    }
    ASSERT_LT(minX, maxX);
    EXPECT_FLOAT_EQ(back->GetWidth(), std::min(std::nearbyint(maxX - minX) + 20, 710.0f));
    EXPECT_FLOAT_EQ(back->GetHeight(), std::nearbyint(maxY - minY) + 30);
    EXPECT_LE(back->GetWidth(), 710.0f);
    const engine::Vector3 at = back->GetObject().GetTransform().GetLocalPosition();
    EXPECT_NEAR(at.x, (minX + maxX) / 2, 0.01f);
    EXPECT_NEAR(at.y + ZKUITPSIngameMain::BoardY, (minY + maxY) / 2 + 20, 0.01f);
    // Behind every card.
    for (int32_t i = 0; i < board.GetGrid().GetCardCount(); ++i)
    {
        if (!main.GetState().GetCell(i).active)
            continue;
        const auto* card = main.GetCellObject(i)->FindChild("Card")->GetComponent<engine::ui::Sprite>();
        EXPECT_LT(back->GetDepth(), card->GetDepth());
    }
}
