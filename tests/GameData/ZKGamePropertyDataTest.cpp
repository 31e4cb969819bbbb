/*
 * Checks the large record of game tuning values: its field list, its defaults, how template text
 * overrides them, and the lookups built on its lists. Most tests start from a fresh record or from
 * the fixture template loaded by FromFixture, then compare single fields or whole records.
 * Whole-record equality is what shows that a refused template left nothing behind and that
 * clearing debug values touched nothing else. One test loads the shipped template through Create,
 * which finds it by way of the application data path.
 */
#include "ZKGamePropertyData.h"
#include "ZKPathUtil.h"
#include "ZKPropertyTemplate.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace
{
std::string FixtureTemplate()
{
    return std::string(ZK_FIXTURE_DIR) + "/gamedata/Templates/Prefab/Common/GamePropertyData.template";
}

// Returns a value, so it cannot use ASSERT, which needs a void function. A failed load is reported
// and the test goes on with the record as it stands.
ZKGamePropertyData FromFixture()
{
    ZKGamePropertyData p;
    const auto s = ZKPropertyTemplate::ApplyFile(FixtureTemplate(), ZKGamePropertyData::TypeName, p);
    EXPECT_TRUE(s.ok()) << (s.ok() ? "" : s.error().ToString());
    return p;
}
} // namespace

TEST(ZKGamePropertyDataTest, HasEveryFieldOnce)
{
    const auto& names = ZKGamePropertyData::FieldNames();
    EXPECT_EQ(names.size(), 600u);
    // A set drops duplicates, so equal sizes mean that no name is listed twice.
    EXPECT_EQ(std::set<std::string_view>(names.begin(), names.end()).size(), names.size());
    EXPECT_EQ(names.front(), "m_DebugSwapMode");
    EXPECT_EQ(names.back(), "m_PosYAnimationCurve");
}

TEST(ZKGamePropertyDataTest, FreshRecordHoldsTheDefaults)
{
    const ZKGamePropertyData p;
    EXPECT_FALSE(p.m_DebugSwapMode);
    EXPECT_EQ(p.m_DebugRaidMonsterDamagePerBlock, 1);
    EXPECT_EQ(p.m_LevelTestCount, 500);
    EXPECT_FLOAT_EQ(p.m_StageToolWinRateCheckTestRate, 0.01f);
    EXPECT_EQ(p.m_FindRandomSeedMaxFieldLevel, 60u);
    EXPECT_TRUE(p.m_UseBlockAnimation);
    EXPECT_FLOAT_EQ(p.m_CheckCandyrainbowPlacementRate, 0.5f);
    EXPECT_EQ(p.m_MaxShuffleLoopCountForSettingBoard, 500);
    EXPECT_EQ(p._LimitPlayerTurnTime, 15);
    EXPECT_EQ(p.m_ExtraMoveEffectOffsetPos, engine::Vector2(100.0f, 80.0f));
    EXPECT_TRUE(p.m_SkillEffectAlphaAnimationCurve.Empty());
    EXPECT_EQ(p.m_BlockFulldownAlphaCurve, ZKCurve::Linear());
    EXPECT_FLOAT_EQ(p.m_BlockFulldownstepDiagonalPow, 1.6f);
    EXPECT_FLOAT_EQ(p.m_DestroyBlockIntervalTime, 0.045f);
    EXPECT_TRUE(p.m_MergeMatchMakeBlockGoldList.empty());
    EXPECT_FLOAT_EQ(p.m_GimmickFirecrackerRandomMinX, -0.2f);
    EXPECT_EQ(p.m_BlockTypeColorList, ZKPropertyValue::Whites(9));
    EXPECT_EQ(p.m_BlockTypeJewelPrimaryColorList.size(), 7u);
    EXPECT_EQ(p.m_LightPlateDestroySecondColorList.size(), 4u);
    EXPECT_EQ(p.m_CellGradientColorTop, engine::Color(1, 0, 0, 1));
    EXPECT_EQ(p.m_CellGradientColorBottom, engine::Color(0, 0, 0, 1));
    EXPECT_TRUE(p.m_PvpBotWinRateCurveFactor.Empty());
    EXPECT_EQ(p.m_NextRoundStartRoundCurve02MoveY, 4);
    EXPECT_FLOAT_EQ(p.m_AiWaitTimeSecMaxEx, 3.0f);
    EXPECT_FLOAT_EQ(p.m_MaxOffsetLocalPosY, 200.0f);
    EXPECT_TRUE(p.m_BoardCellColorInfoList.empty());
    const ZKGamePropertyData::BoardCellColorInfo cells;
    EXPECT_EQ(cells.m_CellColorMine, engine::Color(0, 0, 1, 1));
    EXPECT_EQ(cells.m_BaseCellDecoColorForDaily, engine::Color(1, 0, 0, 1));
    // The cell counts as one's own when both arguments are equal: 1 and 2 give the other colour, 2
    // and 2 give one's own.
    EXPECT_EQ(cells.GetCellColor(1, 2), cells.m_CellColorOther);
    EXPECT_EQ(cells.GetCellColor(2, 2), cells.m_CellColorMine);
    const ZKGamePropertyData::CellDecoTweenData tween;
    EXPECT_FLOAT_EQ(tween.HPRate, 1.0f);
    EXPECT_FLOAT_EQ(tween.Delay, 0.5f);
    EXPECT_FLOAT_EQ(ZKGamePropertyData::IngameActorIconState().ReturnIdleDuration, 0.2f);
}

TEST(ZKGamePropertyDataTest, TemplateOverridesChosenValues)
{
    const ZKGamePropertyData p = FromFixture();
    EXPECT_EQ(p.m_MaxShuffleLoopCount, 150) << "only the root's own component counts";
    EXPECT_FLOAT_EQ(p.m_BlockSwapMoveTime, 0.25f);
    EXPECT_FLOAT_EQ(p.m_BlockSwapFailedMoveTime, 0.3f) << "untouched fields keep their defaults";
    EXPECT_EQ(p.m_ExtraMoveEffectOffsetPos, engine::Vector2(90.0f, 70.0f));
    EXPECT_EQ(p.m_CellGradientColorTop, engine::Color(0.5f, 0.25f, 0.0f, 1.0f));
    // Index 12 holds 2048, while 13 gives 0 instead of failing.
    EXPECT_EQ(p.GetMergeMatchMakeBlockGold(12), 2048);
    EXPECT_EQ(p.GetMergeMatchMakeBlockGold(13), 0);
    EXPECT_EQ(p.m_StripeEffectBlockTypeColorList.size(), 2u);
    EXPECT_FLOAT_EQ(p.m_BlockFulldownAlphaCurve.Evaluate(0.0f), 1.0f);
    ASSERT_EQ(p.m_BoardCellColorInfoList.size(), 2u);
    EXPECT_EQ(p.m_BoardCellColorInfoList[1].m_CellColorMine, engine::Color(0.2f, 0.3f, 0.4f, 1.0f));
    EXPECT_EQ(p.m_BoardCellColorInfoList[1].m_CellColorOther, engine::Color(1, 0, 0, 1));
    EXPECT_EQ(p.GetBoardCellColorInfo()->m_CellColorOther, engine::Color(0.9f, 0.8f, 0.7f, 1.0f));
    EXPECT_EQ(p.m_IngameActorIconStateList[0].CharacterStateType, ZKGamePropertyData::CharacterState::Sad);
    EXPECT_TRUE(p.m_DebugSwapMode);
}

TEST(ZKGamePropertyDataTest, BadTemplateLineIsReportedAndChangesNothing)
{
    struct Case
    {
        const char* line;
        const char* field;
    };
    // In turn: a word for a number, an unknown field, a word that is not a boolean, one number for
    // a vector, a list index that is too large, a list used without an index, and a part of a
    // plain float.
    const Case cases[] = {
        {"m_MaxShuffleLoopCount = many", "m_MaxShuffleLoopCount"},
        {"m_NoSuchField = 1", "m_NoSuchField"},
        {"m_DebugSwapMode = yes", "m_DebugSwapMode"},
        {"m_ExtraMoveEffectOffsetPos = 1", "m_ExtraMoveEffectOffsetPos"},
        {"m_BoardCellColorInfoList[5000].m_CellColorMine = 1, 1, 1",
         "m_BoardCellColorInfoList[5000].m_CellColorMine"},
        {"m_BoardCellColorInfoList.m_CellColorMine = 1, 1, 1", "m_BoardCellColorInfoList.m_CellColorMine"},
        {"m_BlockSwapMoveTime.x = 1", "m_BlockSwapMoveTime.x"},
    };
    for (const Case& c : cases)
    {
        ZKGamePropertyData p;
        const std::string text =
            "[ZKGamePropertyData]\nm_BlockSwapMoveTime = 9\n" + std::string(c.line) + "\n";
        const auto s = p.ApplyTemplateText(text, "t.template");
        ASSERT_FALSE(s.ok()) << c.line;
        EXPECT_EQ(s.error().line, 3) << c.line;
        EXPECT_EQ(s.error().field, c.field);
        EXPECT_EQ(p, ZKGamePropertyData()) << c.line;
    }
    ZKGamePropertyData p;
    // A header without its closing bracket and a line that is not an assignment are both refused.
    EXPECT_FALSE(p.ApplyTemplateText("[ZKGamePropertyData\n").ok());
    EXPECT_FALSE(p.ApplyTemplateText("[ZKGamePropertyData]\njust words\n").ok());
}

TEST(ZKGamePropertyDataTest, InitDebugInfoClearsTheDebugSwitches)
{
    ZKGamePropertyData p = FromFixture();
    // Every debug and test field set away from its default.
    for (std::string_view name : ZKGamePropertyData::FieldNames())
    {
        if (name.starts_with("m_Debug") || name.starts_with("m_Test") || name.starts_with("m_Show"))
        {
            // Tries "true" first and falls back to "7" for fields that refuse it, so the loop
            // needs no list of field types. A field that takes neither stops the test.
            ASSERT_TRUE(p.SetField(name, "true") || p.SetField(name, "7")) << name;
        }
    }
    p.InitDebugInfo();

    // Loads the fixture again and sets by hand only the values that must differ from it. Any other
    // field changed by the loop above has to return to its fixture value, so a new field with one
    // of those prefixes fails here until InitDebugInfo handles it.
    ZKGamePropertyData expected = FromFixture();
    expected.m_DebugSwapMode = false;
    expected.m_DebugUIDeepLogMode = false;
    expected.m_DebugRaidMonsterDamagePerBlock = 1;
    expected.m_TestAccountID.clear();
    expected.m_UseConsumeItemRate = 0.0f;
    expected.m_StageEditorErrorString.clear();
    EXPECT_TRUE(p == expected);
    EXPECT_FALSE(p.m_DebugDisableOneMoreMode);
    EXPECT_EQ(p.m_TestExecuteCommandProcessorType, 0);
    EXPECT_FALSE(ZKGamePropertyData::GetDebugUIDeepLogMode(&p));
    // A null record is allowed and reads as debug off.
    EXPECT_FALSE(ZKGamePropertyData::GetDebugUIDeepLogMode(nullptr));
    // Tuned values and the non-debug switches stay as the template set them.
    EXPECT_EQ(p.m_MaxShuffleLoopCount, 150);
    EXPECT_TRUE(p.m_RenderBlockFullStepDownDebugModeUseOriginalTurn);
}

TEST(ZKGamePropertyDataTest, Lookups)
{
    ZKGamePropertyData p;
    EXPECT_FLOAT_EQ(p.GetBlockFulldownstepAddTimeScalePerFulldown(100), 0.3f);
    EXPECT_FLOAT_EQ(p.GetBlockFulldownstepAddTimeScalePerFulldown(10), 0.1f);
    EXPECT_FLOAT_EQ(p.GetTotalMergeDirectTime(), 0.5f);

    p.m_StripeEffectBlockTypeColorList.clear();
    // Red holds the entry's own index divided by ten, so the result tells which entry was read:
    // 0.6 for Orange means entry 6.
    for (int i = 0; i < 11; ++i)
        p.m_StripeEffectBlockTypeColorList.push_back(engine::Color(static_cast<float>(i) / 10.0f, 0, 0, 1));
    const std::pair<ZKBlockColor, float> colours[] = {{ZKBlockColor::HpHeart, 0.0f},
                                                      {ZKBlockColor::Orange, 0.6f},
                                                      {ZKBlockColor::Gimmick, 1.0f},
                                                      {ZKBlockColor::Unusable, 1.0f}};
    for (const auto& [colour, red] : colours)
        EXPECT_FLOAT_EQ(p.GetStripeEffectBlockTypeColor(colour).r, red) << static_cast<int>(colour);
    // The last entry and the white fallback both have red 1.0, so the loop above cannot tell them
    // apart. Comparing the whole colour shows that this one is the fallback.
    EXPECT_EQ(p.GetStripeEffectBlockTypeColor(ZKBlockColor::Unusable), engine::Color::White());
    EXPECT_EQ(p.GetBombEffectBlockTypeColor(ZKBlockColor::Gimmick), engine::Color::White())
        << "9 entries only";
    EXPECT_EQ(p.GetLightPlateDestroyPrimaryColor(-1), engine::Color::White());
    // The material lookup returns a pointer, and null stands for no entry: first because the
    // container is empty, later because Empty has none. Red reads the second entry.
    EXPECT_EQ(p.GetSkillPaletteMaterial(ZKBlockColor::Red), nullptr);
    p.m_SkillPaletteMaterialContainer = {"heart", "red"};
    ASSERT_NE(p.GetSkillPaletteMaterial(ZKBlockColor::Red), nullptr);
    EXPECT_EQ(*p.GetSkillPaletteMaterial(ZKBlockColor::Red), "red");
    EXPECT_EQ(p.GetSkillPaletteMaterial(ZKBlockColor::Empty), nullptr);
    EXPECT_EQ(p.GetBoardCellColorInfo(), nullptr);

    // A list that is too short is filled up to 13 entries and keeps what it had, so index 0 still
    // gives 5. The scale list is filled with 1.0.
    p.m_MergeMatchMakeBlockGoldList = {5};
    p.AssignForMergeMatchBlockListTypes();
    EXPECT_EQ(p.m_MergeMatchMakeBlockGoldList.size(), 13u);
    EXPECT_EQ(p.GetMergeMatchMakeBlockGold(0), 5);
    EXPECT_EQ(p.GetMergeMatchMakeBlockGold(-1), 0);
    EXPECT_EQ(p.m_MergeMatchBlockScaleList, ZKFloatList(13, 1.0f));

    auto tween = [](float rate, float delay)
    {
        ZKGamePropertyData::CellDecoTweenData t;
        t.HPRate = rate;
        t.Delay = delay;
        return t;
    };
    // The lookup picks the smallest rate that is not below the one asked for. For 0.5 the
    // candidates are 1.0, 0.6 and 0.6, and the second 0.6 wins with delay 4. For 0.0 it is 0.3
    // with delay 3, and for 1.5 no rate is high enough, so the result is null.
    p.m_CellDecoTweenDataList = {tween(1.0f, 1), tween(0.6f, 2), tween(0.3f, 3), tween(0.6f, 4)};
    ASSERT_NE(p.GetDecoTweenDataByHpRate(0.5f), nullptr);
    EXPECT_FLOAT_EQ(p.GetDecoTweenDataByHpRate(0.5f)->Delay, 4.0f) << "the later of equal rates";
    EXPECT_FLOAT_EQ(p.GetDecoTweenDataByHpRate(0.0f)->Delay, 3.0f);
    EXPECT_EQ(p.GetDecoTweenDataByHpRate(1.5f), nullptr);
    // Cell tweens come from a list of their own, which is not filled here, so the entries above do
    // not count.
    EXPECT_EQ(p.GetCellTweenDataByHpRate(0.5f), nullptr);
}

// The template the game ships under Assets loads and plays with debug off.
TEST(ZKGamePropertyDataTest, ShippedTemplateLoads)
{
    const std::string saved = ZKPathUtil::GetApplicationDataPath();
    ZKPathUtil::SetApplicationDataPath(ZK_ASSETS_DIR);
    auto created = ZKGamePropertyData::Create();
    // The path is put back before the ASSERT below, because a failing ASSERT leaves the test at
    // once and later tests would run with the wrong path.
    ZKPathUtil::SetApplicationDataPath(saved);
    ASSERT_TRUE(created.ok()) << created.error().ToString();
    // The first star opens the result and the second the pointer it owns, so the record lives only
    // as long as created does.
    ZKGamePropertyData& p = **created;
    p.InitDebugInfo();
    EXPECT_EQ(p.m_MergeMatchMakeBlockGoldList.size(), 13u);
    ASSERT_NE(p.GetBoardCellColorInfo(), nullptr);
    EXPECT_FALSE(p.m_DebugSwapMode);
}

TEST(ZKGamePropertyDataTest, TuningThatWouldKeepALoopGoingIsRefusedWhenTheTableLoads)
{
    struct Case
    {
        const char* line;
        bool ok;
    };
    // The two special-block counts must be at least 1, so 0 is refused for them.
    // m_MaxShuffleLoopCount may be 0, and only a negative value is refused.
    const Case cases[] = {
        {"m_FinishTimeDirectPerSpecialBlockCount = 1", true},
        {"m_FinishTimeDirectPerSpecialBlockCount = 0", false},
        {"m_FinishTimeDirectPerSpecialBlockCount = -2", false},
        {"m_MaxShuffleLoopCount = -1", false},
        {"m_MaxShuffleLoopCountForSettingBoard = -1", false},
        {"m_MaxShuffleLoopCount = 0", true},
        {"m_WillExecuteSpecialForCandyMergeBlockCount = 1", true},
        {"m_WillExecuteSpecialForCandyMergeBlockCount = 0", false},
    };
    for (const Case& c : cases)
    {
        ZKGamePropertyData p;
        const auto s =
            p.ApplyTemplateText("[ZKGamePropertyData]\n" + std::string(c.line) + "\n", "t.template");
        EXPECT_EQ(s.ok(), c.ok) << c.line;
        if (!c.ok)
        {
            EXPECT_EQ(p, ZKGamePropertyData()) << c.line << ": a refused table changes nothing";
        }
    }
}
