/*
 * Creates the block tuning object through the shared property template, names the clip of an
 * animation state and copies tuning between objects.
 */
#include "ZKBlockPropertyData.h"

#include "ZKPropertyTemplate.h"

#include <array>
#include <utility>

engine::Result<std::unique_ptr<ZKBlockPropertyData>> ZKBlockPropertyData::Create()
{
    return ZKPropertyTemplate::CreateFromAssets<ZKBlockPropertyData>();
}

std::string_view ZKBlockPropertyData::GetStateClipName(ZKBlockObjectAnimState state)
{
    // The position is the enum value: Hit01 is 8 and its name stands ninth. The order must follow
    // ZKBlockObjectAnimState, and a new state needs its name at the matching position.
    static constexpr std::array<std::string_view, 17> names = {
        "",        "PossibleSwap", "MakeSpecialBlock", "Emotion",   "Damage",
        "Execute", "MoveShort",    "MoveLong",         "Hit01",     "Hit02",
        "Hit03",   "HitIdle01",    "HitIdle02",        "HitIdle03", "Show",
        "Hide",    "ShowIdle"};
    const auto index = static_cast<int32_t>(state);
    // The test for a negative index comes first, since the cast to size_t would turn it into a
    // large positive number.
    return index >= 0 && static_cast<size_t>(index) < names.size() ? names[static_cast<size_t>(index)]
                                                                   : std::string_view();
}

void ZKBlockPropertyData::CopyFrom(const ZKBlockPropertyData& other)
{
    // The assignment below overwrites every member, so the two values that stay with this object
    // are set aside first and put back afterwards. This also holds when an object is copied onto
    // itself.
    std::string ownTween = std::move(m_CarRoadColorTween);
    const bool cache = m_uiBlockObjectCache;
    *this = other;
    m_CarRoadColorTween = std::move(ownTween);
    m_uiBlockObjectCache = cache;
}
