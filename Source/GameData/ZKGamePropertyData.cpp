/*
 * Loads the game's tunable properties from template text, checks a few of them, and answers
 * lookups by block colour, index, merge level or HP rate. The lookups share a few helpers and do
 * not fail on a bad key: colours fall back to white, gold to 0 and pointers to null. Pointers that
 * are returned lead into this object's own lists, so they end with the object or when a list is
 * changed.
 */
#include "ZKGamePropertyData.h"

#include "ZKPropertyTemplate.h"

#include <algorithm>

namespace
{
// Colours below HpHeart have no entry and give white. The others read the entry at their value
// minus 4, so value 6 reads entry 2, except Gimmick, which reads entry 10 whatever its value is. A
// list too short for the entry also gives white.
engine::Color ColorByBlockColor(const ZKColorList& list, ZKBlockColor color)
{
    const int32_t c = static_cast<int32_t>(color);
    if (c < static_cast<int32_t>(ZKBlockColor::HpHeart))
        return engine::Color::White();
    // Gimmick shares the table with the colours, after the spare entries.
    const size_t index = color == ZKBlockColor::Gimmick ? 10 : static_cast<size_t>(c - 4);
    return index < list.size() ? list[index] : engine::Color::White();
}

engine::Color ColorAt(const ZKColorList& list, int32_t index)
{
    // The sign is tested before the cast, since a negative index would turn into a huge one.
    return index >= 0 && static_cast<size_t>(index) < list.size() ? list[static_cast<size_t>(index)]
                                                                  : engine::Color::White();
}

// Picks the entry with the smallest HPRate that is still at or above the rate, in whatever order
// the list is. With entries 1.0, 0.5 and 0.25, a rate of 0.4 picks 0.5, and a rate above 1.0 gives
// null. Of two equal entries the later one wins.
const ZKGamePropertyData::CellDecoTweenData*
TweenByHpRate(const std::vector<ZKGamePropertyData::CellDecoTweenData>& list, float rate)
{
    const ZKGamePropertyData::CellDecoTweenData* best = nullptr;
    for (const auto& entry : list)
        if (entry.HPRate >= rate && (!best || entry.HPRate <= best->HPRate))
            best = &entry;
    return best;
}

// Only ever lengthens a list: values already there are kept, and a longer list is not cut.
template <class T> void PadTo(std::vector<T>& list, size_t count, T value)
{
    if (list.size() < count)
        list.resize(count, value);
}
} // namespace

engine::Result<std::unique_ptr<ZKGamePropertyData>> ZKGamePropertyData::Create()
{
    return ZKPropertyTemplate::CreateFromAssets<ZKGamePropertyData>();
}

engine::Status ZKGamePropertyData::ApplyTemplateText(std::string_view text, std::string_view fileName)
{
    return ZKPropertyTemplate::ApplyText(text, TypeName, fileName, *this);
}

// Stops at the first broken rule, so a file with several bad values reports them one at a time.
engine::Status ZKGamePropertyData::Validate(std::string_view fileName) const
{
    auto refuse = [&](const char* field, const char* rule)
    {
        return engine::Status(
            engine::MakeError(std::string(field) + " " + rule, std::string(fileName), 0, field));
    };
    if (m_FinishTimeDirectPerSpecialBlockCount < 1)
        return refuse("m_FinishTimeDirectPerSpecialBlockCount", "must be at least 1");
    // With none per step the specials a rainbow merge made would wait forever.
    if (m_WillExecuteSpecialForCandyMergeBlockCount < 1)
        return refuse("m_WillExecuteSpecialForCandyMergeBlockCount", "must be at least 1");
    // Zero is allowed for both shuffle limits, unlike the two counts above.
    if (m_MaxShuffleLoopCount < 0)
        return refuse("m_MaxShuffleLoopCount", "must not be negative");
    if (m_MaxShuffleLoopCountForSettingBoard < 0)
        return refuse("m_MaxShuffleLoopCountForSettingBoard", "must not be negative");
    return {};
}

void ZKGamePropertyData::InitDebugInfo()
{
    // Resets the fields named in ZK_GAME_PROPERTY_FIELDS, so a new field has to be added to that
    // list to be reset too.
    ZK_GAME_PROPERTY_FIELDS(ZK_PROPERTY_RESET_)
}

float ZKGamePropertyData::GetBlockFulldownstepAddTimeScalePerFulldown(int32_t fallCount) const
{
    // Grows with each fall up to a ceiling: with 0.1 per fall and a maximum of 0.5, 3 falls give
    // 0.3 and 8 falls give 0.5.
    return std::min(m_BlockFulldownstepAddTimeScalePerFulldown * static_cast<float>(fallCount),
                    m_BlockFulldownstepMaxAddTimeScalePerFulldown);
}

engine::Color ZKGamePropertyData::GetStripeEffectBlockTypeColor(ZKBlockColor color) const
{
    return ColorByBlockColor(m_StripeEffectBlockTypeColorList, color);
}

engine::Color ZKGamePropertyData::GetBombEffectBlockTypeColor(ZKBlockColor color) const
{
    return ColorByBlockColor(m_BombEffectBlockTypeColorList, color);
}

engine::Color ZKGamePropertyData::GetDryerEffectBlockTypeColor(ZKBlockColor color) const
{
    return ColorByBlockColor(m_DryerEffectBlockTypeColorList, color);
}

engine::Color ZKGamePropertyData::GetLineDecreaserMatchDeclineBlockTypeColor(ZKBlockColor color) const
{
    return ColorByBlockColor(m_LineDecreaserMatchDecLineBlockTypeColorList, color);
}

engine::Color ZKGamePropertyData::GetBlockTypeJewelEffectBlockTypePrimaryColor(ZKBlockColor color) const
{
    return ColorByBlockColor(m_BlockTypeJewelPrimaryColorList, color);
}

engine::Color ZKGamePropertyData::GetBlockTypeJewelEffectBlockTypeSecondColor(ZKBlockColor color) const
{
    return ColorByBlockColor(m_BlockTypeJewelSecondColorList, color);
}

// The index is used directly as the list position, without the shift that block colours need.
engine::Color ZKGamePropertyData::GetLightPlateDestroyPrimaryColor(int32_t index) const
{
    return ColorAt(m_LightPlateDestroyPrimaryColorList, index);
}

engine::Color ZKGamePropertyData::GetLightPlateDestroySecondColor(int32_t index) const
{
    return ColorAt(m_LightPlateDestroySecondColorList, index);
}

const std::string* ZKGamePropertyData::GetSkillPaletteMaterial(ZKBlockColor color) const
{
    // Uses the same shift by 4 as the colour lists but has no special entry for Gimmick.
    const int32_t index = static_cast<int32_t>(color) - 4;
    if (index < 0 || static_cast<size_t>(index) >= m_SkillPaletteMaterialContainer.size())
        return nullptr;
    return &m_SkillPaletteMaterialContainer[static_cast<size_t>(index)];
}

int32_t ZKGamePropertyData::GetMergeMatchMakeBlockGold(int32_t level) const
{
    if (level < 0 || static_cast<size_t>(level) >= m_MergeMatchMakeBlockGoldList.size())
        return 0;
    return m_MergeMatchMakeBlockGoldList[static_cast<size_t>(level)];
}

const ZKGamePropertyData::BoardCellColorInfo* ZKGamePropertyData::GetBoardCellColorInfo() const
{
    // Only the first entry is ever used; further ones in the list have no effect here.
    return m_BoardCellColorInfoList.empty() ? nullptr : &m_BoardCellColorInfoList.front();
}

const ZKGamePropertyData::CellDecoTweenData* ZKGamePropertyData::GetDecoTweenDataByHpRate(float rate) const
{
    return TweenByHpRate(m_CellDecoTweenDataList, rate);
}

const ZKGamePropertyData::CellDecoTweenData* ZKGamePropertyData::GetCellTweenDataByHpRate(float rate) const
{
    return TweenByHpRate(m_CellTweenDataList, rate);
}

// Afterwards each level from 0 to MergeLevelCount - 1 has an entry in all four lists. Missing
// points and gold become 0, but a missing scale becomes 1, because a scale of 0 would shrink the
// block to nothing.
void ZKGamePropertyData::AssignForMergeMatchBlockListTypes()
{
    PadTo(m_MergeMatchBoardBlockPointList, MergeLevelCount, 0);
    PadTo(m_MergeMatchFinishTimeBlockPointList, MergeLevelCount, 0);
    PadTo(m_MergeMatchMakeBlockGoldList, MergeLevelCount, 0);
    PadTo(m_MergeMatchBlockScaleList, MergeLevelCount, 1.0f);
}
