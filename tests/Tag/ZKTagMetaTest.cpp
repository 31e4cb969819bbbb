/*
 * Checks the descriptions that tag classes give of themselves: their keys and key order, declared
 * type names, base links and constructed defaults. Some tests ask a class for its static
 * description directly, while others go through the registry, which is one shared instance. The
 * self check and the golden text work over the registered classes as a whole, so a newly
 * registered class can affect both.
 */
#include "ZKTagSelfCheck.h"
#include "ZKTagTestTypes.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

namespace
{
// Two differently named members carry the same tag, so the class compiles and the clash is left
// for the self check to report.
#define ZK_TEST_CLASHING_FIELDS(F)                                                                           \
    F(Int, int32_t, GimmickHP, "HP")                                                                         \
    F(Int, int32_t, HP, "HP")
class ZKTestClashing : public ZKTagData
{
    ZK_TAG_CLASS(ZKTestClashing, ZKTagData, "Clashing", ZK_TEST_CLASHING_FIELDS)
};

std::string ReadGolden(const std::string& name)
{
    // A file that can't be opened yields an empty string, not an error, so a wrong path shows up
    // as a mismatch with the golden text.
    std::ifstream in(std::string(ZK_GOLDEN_DIR) + "/" + name);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}
} // namespace

TEST(ZKTagMeta, EveryRegisteredClassHoldsTogether)
{
    // Without this floor an empty registry would pass, because the loop below would have nothing
    // to report.
    ASSERT_GE(ZKTagMetaRegistry::GetInstance().GetClasses().size(), 8u);
    for (const engine::Error& e : ZKTagSelfCheck::CheckAll())
        ADD_FAILURE() << e.ToString();
}

// The stored layout of every class; a change here changes the binary form.
TEST(ZKTagMeta, FieldOrderMatchesTheGoldenList)
{
    EXPECT_EQ(ZKTagSelfCheck::DescribeAll(), ReadGolden("tag-field-order.txt"));
}

TEST(ZKTagMeta, OwnMembersComeBeforeInheritedOnes)
{
    std::vector<std::string_view> keys;
    for (const ZKTagFieldMeta& f : ZKTestItemData_Weapon::StaticClassMeta().GetFields())
        keys.push_back(f.GetKey());
    // Grade and SkillRefUIDList belong to the weapon, and the other four keys come from its base.
    EXPECT_EQ(keys, (std::vector<std::string_view>{"Grade", "SkillRefUIDList", "UID", "Name", "NameUID",
                                                   "IconSprite"}));
    // Compared by address, so each class must hand out one and the same description object on
    // every call.
    EXPECT_EQ(ZKTestItemData_Weapon::StaticClassMeta().GetBase(), &ZKTestItemData::StaticClassMeta());
    EXPECT_TRUE(
        ZKTestItemData_Weapon::StaticClassMeta().IsSameOrDerivedFrom(ZKTestItemData::StaticClassMeta()));
    EXPECT_FALSE(
        ZKTestItemData::StaticClassMeta().IsSameOrDerivedFrom(ZKTestItemData_Weapon::StaticClassMeta()));
}

TEST(ZKTagMeta, TagsAreTakenVerbatim)
{
    const ZKTagClassMeta& meta = ZKTestAllKinds::StaticClassMeta();
    // The tag ends in a blank that is part of the key, so trimming tags would make this lookup
    // fail.
    EXPECT_NE(meta.FindField("Replacement "), nullptr);
    EXPECT_EQ(meta.FindField("Replacement"), nullptr);
    // A tag name that differs from the member is the key; the member name is not.
    EXPECT_NE(meta.FindField("Int"), nullptr);
    EXPECT_EQ(meta.FindField("IntValue"), nullptr);
    // An untagged member is listed under its own name and not stored.
    const ZKTagFieldMeta* dialog = meta.FindField("Dialog");
    ASSERT_NE(dialog, nullptr);
    EXPECT_FALSE(dialog->IsStored());
    const ZKTagFieldMeta* uid = meta.FindField("DialogUID");
    ASSERT_NE(uid, nullptr);
    // TextName links the stored id to the unstored member that shows its text: DialogUID points at
    // Dialog.
    EXPECT_EQ(uid->TextName, "Dialog");
    EXPECT_EQ(uid->TypeName, "uint");
}

TEST(ZKTagMeta, DeclaredTypeNames)
{
    const ZKTagClassMeta& meta = ZKTestAllKinds::StaticClassMeta();
    struct Case
    {
        const char* key;
        const char* type;
        const char* element;
    };
    // The element is a map's value type, a list's item type or a nested record's own class, and it
    // is empty for enums and plain numbers.
    const Case cases[] = {
        {"IntKeyMap", "Map<int,ZKSoundData>", "ZKSoundData"},
        {"PlainMap", "Map<uint,string>", "string"},
        {"IntList", "List<int>", "int"},
        {"TextList", "List<string>", "string"},
        {"Nested", "ZKSoundData", "ZKSoundData"},
        {"Enum", "ZKSoundType", ""},
        {"Double", "double", ""},
    };
    for (const Case& c : cases)
    {
        const ZKTagFieldMeta* f = meta.FindField(c.key);
        ASSERT_NE(f, nullptr) << c.key;
        EXPECT_EQ(f->TypeName, c.type) << c.key;
        EXPECT_EQ(f->ElementTypeName, c.element) << c.key;
    }
    EXPECT_EQ(meta.FindField("IntKeyMap")->KeyTypeName, "int");
}

TEST(ZKTagMeta, ADerivedClassNamesItselfThroughTheHook)
{
    // Held through the base pointer, so the result has to come from a virtual call and not from
    // the static type.
    std::unique_ptr<ZKTagData> weapon = std::make_unique<ZKTestItemData_Weapon>();
    EXPECT_EQ(weapon->GetTagClassMeta(), &ZKTestItemData_Weapon::StaticClassMeta());
    EXPECT_EQ(weapon->GetTagClassMeta()->GetTagName(), "ItemData_Weapon");
    // The base itself has no description, so code that calls the hook on an arbitrary object must
    // be ready for null.
    EXPECT_EQ(ZKTagData().GetTagClassMeta(), nullptr);
}

TEST(ZKTagMeta, RegistrationKeepsTheFirstAndPullsInWhatMembersHold)
{
    auto& registry = ZKTagMetaRegistry::GetInstance();
    // The class is already registered, so a second attempt returns false.
    EXPECT_FALSE(registry.Register<ZKSoundCategory>());
    // Reached only through the map of the sound table and the item family's base.
    EXPECT_EQ(registry.FindClass("ZKSoundData"), &ZKSoundData::StaticClassMeta());
    EXPECT_EQ(registry.FindClass("ZKTestItemData"), &ZKTestItemData::StaticClassMeta());
    EXPECT_EQ(registry.FindClass("ZKNoSuchData"), nullptr);
    EXPECT_TRUE(registry.FindClass("ZKSoundCategory")->IsCategory());
}

TEST(ZKTagMeta, TwoMembersUnderOneKeyAreReported)
{
    auto s = ZKTagSelfCheck::CheckClass(ZKTestClashing::StaticClassMeta());
    ASSERT_FALSE(s.ok());
    EXPECT_NE(s.error().message.find("'HP'"), std::string::npos) << s.error().ToString();
}

TEST(ZKTagMeta, ConstructedDefaults)
{
    ZKTestAllKinds row;
    EXPECT_EQ(row.EnumValue, ZKSoundType::Music);
    // The constructor creates the nested record, with its own defaults in place.
    ASSERT_NE(row.Nested, nullptr);
    EXPECT_EQ(row.Nested->Volume, 1.0f);
    ZKSoundCategory table;
    EXPECT_EQ(table.VersionString, "1.0");
    EXPECT_EQ(table.OptionFlags, 0u);
}
