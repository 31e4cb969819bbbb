/*
 * Checks how an item row becomes an icon kind and a count label. Builders in the unnamed namespace
 * make rows that carry just the field under test, and each test runs a table of cases through
 * KindOf or CountOf. KindOf is tried without any setup, while CountOf first gets a text store and
 * a language, because the time units in its text come from there. That setup outlives a test body,
 * so it is undone at the end.
 */
#include "ZKUIItemIconRules.h"
#include "ZKAppEnvironment.h"
#include "ZKItemData.h"
#include "ZKTextLookup.h"
#include "ZKTextTableStore.h"
#include "ZKUIUtilText.h"

#include "engine/World.h"

#include <gtest/gtest.h>

#include <memory>

using Kind = ZKItemIconPropertyKind;

namespace
{
// T must derive from ZKItemData and have an AvatarStateType. The row is returned as its base so
// that costumes, guitars and accessories fit one case table.
template <class T> std::unique_ptr<ZKItemData> Avatar(ZKAvatarStateType pose)
{
    auto item = std::make_unique<T>();
    item->AvatarStateType = pose;
    return item;
}
std::unique_ptr<ZKItemData> Money(ZKMoneyType type)
{
    auto item = std::make_unique<ZKItemData_Money>();
    item->MoneyType = type;
    return item;
}
// For Infinite_Heart the value is a time in seconds, so 600 stands for ten minutes.
std::unique_ptr<ZKItemData> Event(ZKEventItemType type, int32_t value)
{
    auto item = std::make_unique<ZKItemData_Event>();
    item->EventItemType = type;
    item->Value01 = value;
    return item;
}
} // namespace

TEST(ZKUIItemIconRules, EveryItemKindGetsItsIconTemplate)
{
    struct Case
    {
        const char* what;
        std::unique_ptr<ZKItemData> item;
        Kind kind;
    };
    // The class alone does not settle the kind: avatar rows also depend on the pose, money rows on
    // the money type and event rows on the event type. A null item, a piece, a star ticket and the
    // money value 42 expect None, so a caller has to cope with a row that has no template.
    Case cases[] = {
        {"costume standing", Avatar<ZKItemData_Costume>(ZKAvatarStateType::Stand), Kind::Costum_Stand},
        {"costume seated", Avatar<ZKItemData_Costume>(ZKAvatarStateType::Sit), Kind::Costum_Sit},
        {"guitar standing", Avatar<ZKItemData_Guitar>(ZKAvatarStateType::Stand), Kind::Guitar_Stand},
        {"guitar seated", Avatar<ZKItemData_Guitar>(ZKAvatarStateType::Sit), Kind::Guitar_Sit},
        {"accessory standing", Avatar<ZKItemData_Accessory>(ZKAvatarStateType::Stand), Kind::Acc_Stand},
        {"accessory seated", Avatar<ZKItemData_Accessory>(ZKAvatarStateType::Sit), Kind::Acc_Sit},
        {"music", std::make_unique<ZKItemData_Music>(), Kind::Music},
        {"weapon", std::make_unique<ZKItemData_Weapon>(), Kind::Weapon},
        {"boost", std::make_unique<ZKItemData_Boost>(), Kind::Booster},
        {"consume", std::make_unique<ZKItemData_Consume>(), Kind::Consume},
        {"tripeaks", std::make_unique<ZKItemData_TripeaksConsume>(), Kind::TriPeaksConsume},
        {"portrait", std::make_unique<ZKItemData_Portrait>(), Kind::Portrait},
        {"emotion", std::make_unique<ZKItemData_Emotion>(), Kind::Emotion},
        {"piece", std::make_unique<ZKItemData_Piece>(), Kind::None},
        {"hearts", Money(ZKMoneyType::Stamina), Kind::Heart},
        {"gold", Money(ZKMoneyType::Gold), Kind::Gold},
        {"chocolate", Money(ZKMoneyType::Chocolate), Kind::Choco},
        {"star ticket", Money(ZKMoneyType::StarTicket), Kind::None},
        {"ads skip", Money(ZKMoneyType::AdsSkipTicket), Kind::AdsSkipTicket},
        {"puzzle ticket", Money(ZKMoneyType::PuzzleTicket), Kind::PuzzleTicket},
        {"watermelon", Money(ZKMoneyType::Watermelone), Kind::Watermelone},
        {"continue", Money(ZKMoneyType::ContinueTicket), Kind::ContinueTicket},
        {"candy", Money(ZKMoneyType::HalloweenCandy), Kind::HalloweenCandy},
        {"unknown money", Money(static_cast<ZKMoneyType>(42)), Kind::None},
        {"infinite hearts", Event(ZKEventItemType::Infinite_Heart, 3600), Kind::Heart},
        {"more hearts", Event(ZKEventItemType::Maxup_Heart, 1), Kind::None},
        {"no item", nullptr, Kind::None},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ZKUIItemIconRules::KindOf(c.item.get()), c.kind) << c.what;
}

TEST(ZKUIItemIconRules, CountLabels)
{
    engine::World world;
    world.MakeCurrent();
    ZKTextTableStore store;
    store.Init(ZKLanguage::ENG, true, 1);
    store.SetText(ZKLanguage::ENG, ZKUIUtilText::HourUnitTextId, "h");
    store.SetText(ZKLanguage::ENG, ZKUIUtilText::MinuteUnitTextId, "min");
    ZKTextLookup::SetStore(&store);
    ZKAppEnvironment::Reset();
    ZKAppEnvironment::SetLanguage(ZKLanguage::ENG, world.GetPreferences());

    const auto gold = Money(ZKMoneyType::Gold);
    const auto hours = Event(ZKEventItemType::Infinite_Heart, 3600);
    const auto minutes = Event(ZKEventItemType::Infinite_Heart, 600);
    const auto noTime = Event(ZKEventItemType::Infinite_Heart, 0);
    // The text is filled in even where the label stays hidden, as for gold at 0 and 1. Timed
    // hearts multiply the time by the count: 3600 s x 2 is "+2 h" and 600 s x 3 = 1800 s is "+30
    // min". With a time of 0 the plain count rule applies again, so a count of 1 is hidden.
    struct Case
    {
        const ZKItemData* item;
        int32_t count;
        bool force;
        const char* text;
        bool shown;
    } cases[] = {
        {gold.get(), 0, false, "0", false},    {gold.get(), 1, false, "1", false},
        {gold.get(), 1, true, "1", true},      {gold.get(), 250, false, "250", true},
        {hours.get(), 2, false, "+2 h", true}, {minutes.get(), 3, false, "+30 min", true},
        {noTime.get(), 1, false, "1", false},
    };
    for (const Case& c : cases)
    {
        const ZKUIItemIconRules::CountText t = ZKUIItemIconRules::CountOf(c.item, c.count, c.force);
        EXPECT_EQ(t.text, c.text) << c.count;
        EXPECT_EQ(t.shown, c.shown) << c.count;
    }
    // The lookup was given the address of a local store, so it must let go before the store is
    // destroyed. The checks above are EXPECTs, which let a failing run reach this point too.
    ZKTextLookup::SetStore(nullptr);
    ZKAppEnvironment::Reset();
}
