/*
 * Picks the template kind that lays out an item's icon and builds the text of its count label.
 * KindOf switches on the item type, passes costumes, guitars and accessories to ByPose and money
 * to OfMoney, and answers None where no kind applies. CountOf does not depend on that choice.
 * Neither keeps state, and both accept a null item.
 */
#include "ZKUIItemIconRules.h"

#include "ZKItemData.h"
#include "ZKUIUtilText.h"

using Kind = ZKItemIconPropertyKind;

namespace
{
// Every state other than Stand takes the sitting kind.
Kind ByPose(const ZKItemData& item, Kind sit, Kind stand)
{
    return item.GetAvatarState() == ZKAvatarStateType::Stand ? stand : sit;
}

Kind OfMoney(ZKMoneyType money)
{
    switch (money)
    {
    case ZKMoneyType::Stamina:
        return Kind::Heart;
    case ZKMoneyType::Gold:
        return Kind::Gold;
    case ZKMoneyType::Chocolate:
        return Kind::Choco;
    case ZKMoneyType::AdsSkipTicket:
        return Kind::AdsSkipTicket;
    case ZKMoneyType::PuzzleTicket:
        return Kind::PuzzleTicket;
    case ZKMoneyType::Watermelone:
        return Kind::Watermelone;
    case ZKMoneyType::ContinueTicket:
        return Kind::ContinueTicket;
    case ZKMoneyType::HalloweenCandy:
        return Kind::HalloweenCandy;
    default:
        return Kind::None;
    }
}
} // namespace

ZKItemIconPropertyKind ZKUIItemIconRules::KindOf(const ZKItemData* item)
{
    if (!item)
        return Kind::None;
    switch (item->itemType())
    {
    case ZKItemType::Costume:
        return ByPose(*item, Kind::Costum_Sit, Kind::Costum_Stand);
    case ZKItemType::Guitar:
        return ByPose(*item, Kind::Guitar_Sit, Kind::Guitar_Stand);
    case ZKItemType::Accessory:
        return ByPose(*item, Kind::Acc_Sit, Kind::Acc_Stand);
    case ZKItemType::Music:
        return Kind::Music;
    case ZKItemType::Weapon:
        return Kind::Weapon;
    case ZKItemType::Boost:
        return Kind::Booster;
    case ZKItemType::Consume:
        return Kind::Consume;
    case ZKItemType::Money:
        // The type tag alone does not prove the class: a Money row of another class gets None.
        if (const auto* money = dynamic_cast<const ZKItemData_Money*>(item))
            return OfMoney(money->MoneyType);
        return Kind::None;
    case ZKItemType::Event:
        if (const auto* event = dynamic_cast<const ZKItemData_Event*>(item))
            return event->EventItemType == ZKEventItemType::Infinite_Heart ? Kind::Heart : Kind::None;
        return Kind::None;
    case ZKItemType::TripeaksConsume:
        return Kind::TriPeaksConsume;
    case ZKItemType::Portrait:
        return Kind::Portrait;
    case ZKItemType::Emotion:
        return Kind::Emotion;
    default:
        return Kind::None;
    }
}

ZKUIItemIconRules::CountText ZKUIItemIconRules::CountOf(const ZKItemData* item, int32_t count, bool forceShow)
{
    // Casting a null item gives null, so no item ends in the plain count below.
    const auto* event = dynamic_cast<const ZKItemData_Event*>(item);
    // Widened to 64 bits before multiplying, so a large product is not cut to 32: count 3 with
    // Value01 30 formats 90. This label shows even at count 1 or 0.
    if (event && event->EventItemType == ZKEventItemType::Infinite_Heart && event->Value01 >= 1)
        return {"+" + ZKUIUtilText::FormatHourOrMinute(static_cast<int64_t>(count) * event->Value01), true};
    return {std::to_string(count), count > 1 || forceShow};
}
