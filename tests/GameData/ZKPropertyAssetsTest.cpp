/*
 * Checks the two property assets, block and skill, from their in-code defaults through copying,
 * lookup and field parsing to the templates in the assets folder. Most tests work on records built
 * in place and need no files; ShippedTemplatesLoad goes through CreateShipped, which points the
 * process-wide data path at the assets for the length of one Create call. The field parsing test
 * feeds text values to SetField, and checks both its verdict and what the record holds afterwards.
 */
#include "ZKBlockPropertyData.h"
#include "ZKPathUtil.h"
#include "ZKSkillPropertyData.h"

#include <gtest/gtest.h>

namespace
{
ZKSkillDirectData Direct(ZKSkillDirectKind kind, float endDelay)
{
    ZKSkillDirectData d;
    d.m_SkillDirectType = kind;
    d.m_EndDelayTime = endDelay;
    return d;
}

// The data path is global state, so it is put back before the result is returned, whether or not
// Create succeeded. Nothing between the two SetApplicationDataPath calls may return early, or
// later tests would run against the assets folder.
template <class T> engine::Result<std::unique_ptr<T>> CreateShipped()
{
    const std::string saved = ZKPathUtil::GetApplicationDataPath();
    ZKPathUtil::SetApplicationDataPath(ZK_ASSETS_DIR);
    auto created = T::Create();
    ZKPathUtil::SetApplicationDataPath(saved);
    return created;
}
} // namespace

TEST(ZKPropertyAssetsTest, StateClipNames)
{
    using S = ZKBlockObjectAnimState;
    // None, MaxCount and values outside the enum give an empty name instead of indexing past the
    // names, so a caller can pass a raw state.
    const std::pair<S, std::string_view> cases[] = {
        {S::None, ""},
        {S::PossibleSwap, "PossibleSwap"},
        {S::Hit03, "Hit03"},
        {S::HitIdle01, "HitIdle01"},
        {S::ShowIdle, "ShowIdle"},
        {S::MaxCount, ""},
        {static_cast<S>(-1), ""},
    };
    for (const auto& [state, clip] : cases)
        EXPECT_EQ(ZKBlockPropertyData::GetStateClipName(state), clip) << static_cast<int>(state);
}

TEST(ZKPropertyAssetsTest, BlockPropertyDefaultsAndCopy)
{
    ZKBlockPropertyData a;
    EXPECT_FLOAT_EQ(a.m_HarpEmotionAnimationStartTimeMax, 30.0f);
    EXPECT_FLOAT_EQ(a.m_FrogSpeedFactorPerJump, 1.1f);
    EXPECT_FLOAT_EQ(a.m_StripeBombVStartTime, 1.2f);
    EXPECT_EQ(a.m_CarMoveAnimCurve, ZKCurve::Linear());
    EXPECT_EQ(ZKBlockPropertyData::FieldNames().size(), 38u);
    // For a distance of 3 the time is 3 / 1.5 * 0.4 + 0.5 = 1.3: a part that grows with distance
    // and a fixed 0.5 on top.
    EXPECT_FLOAT_EQ(a.GetAnimalMoveTime(3.0f), 3.0f / 1.5f * 0.4f + 0.5f);

    // CopyFrom is not a full assignment. The jump speed is taken over, but the road colour tween
    // and the UI cache flag keep the target's own values, so a field added to the class needs a
    // decision on which side it falls.
    a.m_CarRoadColorTween = "mine";
    ZKBlockPropertyData b;
    b.m_FrogMaxJumpSpeed = 9.0f;
    b.m_CarRoadColorTween = "theirs";
    b.SetUIBlockObjectCache(true);
    a.CopyFrom(b);
    EXPECT_FLOAT_EQ(a.m_FrogMaxJumpSpeed, 9.0f);
    EXPECT_EQ(a.m_CarRoadColorTween, "mine");
    EXPECT_FALSE(a.GetUIBlockObjectCache());
}

TEST(ZKPropertyAssetsTest, SkillDirectDataByKind)
{
    ZKSkillPropertyData p;
    EXPECT_FLOAT_EQ(p.m_SkillDirectDelayTime, 0.3f);
    EXPECT_FLOAT_EQ(p.m_SkillRotationStartRotationFactor, 180.0f);
    EXPECT_EQ(p.GetSkillDirectData(ZKSkillDirectKind::SkillDestroyOnce), nullptr);

    const ZKSkillDirectData first = Direct(ZKSkillDirectKind::SkillDestroyOnce, 1.0f);
    const ZKSkillDirectData second = Direct(ZKSkillDirectKind::SkillDestroyOnce, 2.0f);
    // Adding refuses a kind already in the list, and null, by returning false; the size of 1 shows
    // that neither refusal left an entry behind.
    EXPECT_TRUE(p.AddSkillDirectData(&first));
    EXPECT_FALSE(p.AddSkillDirectData(&second));
    EXPECT_FALSE(p.AddSkillDirectData(nullptr));
    EXPECT_EQ(p.m_SkillDirectDataList.size(), 1u);

    // A list authored with a repeated kind answers with the first.
    p.m_SkillDirectDataList.push_back(second);
    ASSERT_NE(p.GetSkillDirectData(ZKSkillDirectKind::SkillDestroyOnce), nullptr);
    EXPECT_FLOAT_EQ(p.GetSkillDirectData(ZKSkillDirectKind::SkillDestroyOnce)->m_EndDelayTime, 1.0f);

    const ZKSkillDirectSequenceInfoData info;
    EXPECT_TRUE(info.m_LookAtForward);
    EXPECT_FLOAT_EQ(info.m_BezierFactor2Max, 0.8f);
    EXPECT_EQ(info.m_RotationAnimZ.Evaluate(0.5f), 0.0f);
    EXPECT_FLOAT_EQ(ZKSkillDirectSequenceData().m_Duration, 1.0f);
}

TEST(ZKPropertyAssetsTest, ShippedTemplatesLoad)
{
    auto block = CreateShipped<ZKBlockPropertyData>();
    // The assert must precede the dereferences below, since a failed result holds no asset to look
    // into.
    ASSERT_TRUE(block.ok()) << block.error().ToString();
    EXPECT_FLOAT_EQ((*block)->m_AnimalMoveToMissionScaleTimeAnim.Evaluate(0.5f), 1.3f);

    auto skill = CreateShipped<ZKSkillPropertyData>();
    ASSERT_TRUE(skill.ok()) << skill.error().ToString();
    const ZKSkillDirectData* once = (*skill)->GetSkillDirectData(ZKSkillDirectKind::SkillDestroyOnce);
    ASSERT_NE(once, nullptr);
    ASSERT_EQ(once->m_SequenceDataList.size(), 1u);
    const ZKSkillDirectSequenceInfoData& step = once->m_SequenceDataList[0].m_SequenceInfoData;
    EXPECT_EQ(step.m_ActionType, ZKSkillDirectAction::MoveTarget);
    EXPECT_EQ(step.m_DestTargetType, ZKDirectTarget::Block01);
    EXPECT_FLOAT_EQ(step.m_MoveStandardDistance, 1.5f) << "unnamed fields keep their defaults";
    EXPECT_NE((*skill)->GetSkillDirectData(ZKSkillDirectKind::SkillDestroy3x3), nullptr);
}

TEST(ZKPropertyAssetsTest, FieldValuesParseByType)
{
    ZKSkillDirectSequenceInfoData d;
    struct Case
    {
        const char* key;
        const char* value;
        bool ok;
    };
    // Rows run in order on one record, so the checks after the loop see the last accepted value of
    // each field: m_fValue1 takes -0.25 and then 1000, and m_SoundID is still 12 after "12.5" and
    // the empty text were refused. A refused value must therefore leave the field as it was.
    const Case cases[] = {
        {"m_SoundID", "12", true},        {"m_SoundID", "12.5", false},
        {"m_SoundID", "", false},         {"m_fValue1", "-0.25", true},
        {"m_fValue1", "1e3", true},       {"m_bValue1", "True", true},
        {"m_bValue1", "1", false},        {"m_Color", "0.5, 0.5, 0.5", true},
        {"m_Color", "0.5, 0.5", false},   {"m_SkillDirectObjectPrefabList", "A/B; C", true},
        {"m_MoveAnim", "0 0; 1 2", true}, {"m_MoveAnim", "zero", false},
        {"m_ActionType", "21", true},     {"m_Unknown", "1", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(d.SetField(c.key, c.value), c.ok) << c.key << " = " << c.value;
    EXPECT_EQ(d.m_SoundID, 12);
    EXPECT_FLOAT_EQ(d.m_fValue1, 1000.0f);
    // Three components are enough for a colour, and alpha then becomes 1; two are refused.
    EXPECT_EQ(d.m_Color, engine::Color(0.5f, 0.5f, 0.5f, 1.0f));
    // The blank after the semicolon is trimmed, so the second entry is "C" and not " C".
    EXPECT_EQ(d.m_SkillDirectObjectPrefabList, (ZKStringList{"A/B", "C"}));
    EXPECT_FLOAT_EQ(d.m_MoveAnim.Evaluate(1.0f), 2.0f);
    EXPECT_EQ(d.m_ActionType, ZKSkillDirectAction::Thunder02);
}
