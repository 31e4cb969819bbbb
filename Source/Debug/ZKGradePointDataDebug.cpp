/*
 * Lists what one event of each kind pays, using a constant table that ties a kind to its name and
 * to the field holding its points. FromTable walks that table to build the list, and KindName
 * searches it for the name that ToText prints. A kind added to the table therefore appears in the
 * list and gets its name together.
 */
#include "ZKGradePointDataDebug.h"

#include "ZKIngameCommonCategory.h"

namespace
{
using E = ZKGradePointEvent;
using C = ZKIngameCommonCategory;

// The table's field of each kind that a single event pays; the first and the
// last kinds are worked out by the table itself.
struct Kind
{
    E kind;
    const char* name;
    // A pointer to a member, so one loop can read a different field for each row. It is null for
    // the kinds whose points come from a method.
    int32_t C::*points;
};
// The order of these rows is the order of the resulting list.
constexpr Kind kKinds[] = {
    {E::DestroyBlock, "DestroyBlock", nullptr},
    {E::ContinuousMakeSpecialBlock, "ContinuousMakeSpecialBlock", &C::GradePointPerSpecialBlockMake},
    {E::MakeSpecialBlockWing, "MakeSpecialBlockWing", &C::GradePointPerMakeSpecialBlockWing},
    {E::MakeSpecialBlockStripe, "MakeSpecialBlockStripe", &C::GradePointPerMakeSpecialBlockStripe},
    {E::MakeSpecialBlockDiamondBomb, "MakeSpecialBlockDiamondBomb",
     &C::GradePointPerMakeSpecialBlockDiamondBomb},
    {E::MakeSpecialBlockCandyRainbow, "MakeSpecialBlockCandyRainbow",
     &C::GradePointPerMakeSpecialBlockCandyRainbow},
    {E::MergeWingWing, "MergeWingWing", &C::GradePointPerMergeWingWing},
    {E::MergeWingStripe, "MergeWingStripe", &C::GradePointPerMergeWingStripe},
    {E::MergeWingDiamondBomb, "MergeWingDiamondBomb", &C::GradePointPerMergeWingDiamond},
    {E::MergeWingRainbow, "MergeWingRainbow", &C::GradePointPerMergeWingRainbow},
    {E::MergeStripeStripe, "MergeStripeStripe", &C::GradePointPerMergeStripeStripe},
    {E::MergeStripeDiamondBomb, "MergeStripeDiamondBomb", &C::GradePointPerMergeStripeDiamondBomb},
    {E::MergeStripeCandyRainbow, "MergeStripeCandyRainbow", &C::GradePointPerMergeStripeCandyRainbow},
    {E::MergeDiamondBombDiamondBomb, "MergeDiamondBombDiamondBomb", &C::GradePointPerMergeDiamondDiamond},
    {E::MergeDiamondBombCandyRainbow, "MergeDiamondBombCandyRainbow",
     &C::GradePointPerMergeDiamondCandyRainbow},
    {E::MergeCandyRainbowCandyRainbow, "MergeCandyRainbowCandyRainbow",
     &C::GradePointPerMergeCandyRainbowCandyRainbow},
    {E::Combo, "Combo", nullptr},
};
} // namespace

std::vector<ZKGradePointDataDebug> ZKGradePointDataDebug::FromTable(const ZKIngameCommonCategory& table)
{
    std::vector<ZKGradePointDataDebug> list;
    for (const Kind& k : kKinds)
    {
        // 64 bits wide like the result, while the table's fields have 32.
        int64_t points = 0;
        // A row with a field is read directly. Of the null rows, DestroyBlock asks for one attack,
        // and any other null row is treated as Combo, so a further computed kind needs its own
        // branch here.
        if (k.points)
            points = table.*k.points;
        else if (k.kind == E::DestroyBlock)
            points = table.GetAttackGradePoint(1);
        else
            points = table.GetComboGradePoint(1);
        list.push_back({k.kind, points});
    }
    return list;
}

const char* ZKGradePointDataDebug::KindName(ZKGradePointEvent kind)
{
    // A plain search over a short table; None and any kind without a row end at "None".
    for (const Kind& k : kKinds)
        if (k.kind == kind)
            return k.name;
    return "None";
}

std::string ZKGradePointDataDebug::ToText() const
{
    // A Combo worth 30 points reads "Combo : 30".
    return std::string(KindName(GradePointType)) + " : " + std::to_string(GradePoint);
}
