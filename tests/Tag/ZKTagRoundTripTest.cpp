/*
 * Writes tables, whole roots and single objects, reads them back and compares values, real classes
 * and order. Tables pass through two helpers: one returns the bytes, the other a new table, with
 * translations filled in if a string store is given. Writing the result again and comparing bytes
 * catches losses that the value checks miss. The root test works with real files in a temporary
 * directory and also covers a language change on tables that are already loaded.
 */
#include "ZKTagBinaryWriter.h"
#include "ZKTagFile.h"
#include "ZKTagTableReader.h"
#include "ZKTagTestTypes.h"
#include "ZKTextLookup.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace
{
std::unique_ptr<ZKTestItemData> Weapon(uint32_t uid, int32_t grade, std::vector<uint32_t> skills)
{
    auto w = std::make_unique<ZKTestItemData_Weapon>();
    w->UID = uid;
    w->Grade = grade;
    w->SkillRefUIDList = std::move(skills);
    // The icon follows from the id, so id 30 gives icon_30, which the tests look for.
    w->IconSprite = "icon_" + std::to_string(uid);
    return w;
}

std::unique_ptr<ZKTestItemData> Money(uint32_t uid, int64_t amount, uint32_t nameUid)
{
    // The name is left unset and only its id is given, so any text seen after reading must come
    // from a string store.
    auto m = std::make_unique<ZKTestItemData_Money>();
    m->UID = uid;
    m->Amount = amount;
    m->NameUID = nameUid;
    return m;
}

std::unique_ptr<ZKTestItemCategory> ItemTable()
{
    auto table = std::make_unique<ZKTestItemCategory>();
    table->Name = "ItemCategory";
    table->VersionString = "2.5";
    // Keys out of order: the map keeps the order they were added in.
    table->Datas.Insert(30, Weapon(30, 4, {7, 8, 9}));
    // The amount is above the 32-bit range, so a narrowed write or read would change it.
    table->Datas.Insert(10, Money(10, 5'000'000'000LL, 0x101));
    // A record of the base class itself, beside two derived ones in the same map.
    auto plain = std::make_unique<ZKTestItemData>();
    plain->UID = 20;
    table->Datas.Insert(20, std::move(plain));
    // Id 0 stands for no text here, in contrast to 0x101 above.
    table->Featured.push_back(Money(11, -3, 0));
    table->Featured.push_back(Weapon(31, 2, {}));
    return table;
}

std::vector<uint8_t> WriteOk(const ZKTagCategory& table)
{
    ZKTagBinaryOutput out;
    auto s = ZKTagBinaryWriter().WriteCategory(table, out);
    // The error is only asked for when the check fails, since the streamed part isn't evaluated on
    // success.
    EXPECT_TRUE(s.ok()) << s.error().ToString();
    return out.TakeBytes();
}

std::unique_ptr<ZKTagCategory> ReadOk(const std::vector<uint8_t>& bytes,
                                      const ZKTextTableStore* store = nullptr)
{
    ZKTagTableReader reader;
    reader.SetStringTableStore(store);
    ZKTagBinaryInput in(bytes);
    auto c = reader.ReadCategory(in);
    EXPECT_TRUE(c.ok()) << c.error().ToString();
    // A failed read is recorded above and gives null, so callers have to test the pointer before
    // they use it.
    return c.ok() ? std::move(*c) : nullptr;
}

ZKTextTableStore EnglishStore()
{
    ZKTextTableStore store;
    store.Init(ZKLanguage::ENG, false, 1);
    store.GetOrCreateEntry(0x101).SetText("Gold");
    return store;
}
} // namespace

TEST(ZKTagRoundTrip, PolymorphicMapsAndListsKeepTheirRealClasses)
{
    auto bytes = WriteOk(*ItemTable());
    // Holds the single text Gold under id 0x101, the name id of money record 10.
    ZKTextTableStore store = EnglishStore();
    auto back = ReadOk(bytes, &store);
    ASSERT_NE(back, nullptr);
    auto& table = dynamic_cast<ZKTestItemCategory&>(*back);
    EXPECT_EQ(table.VersionString, "2.5");

    std::vector<uint32_t> keys;
    for (const auto& [key, item] : table.Datas)
        keys.push_back(key);
    // Sorted keys would give 10, 20, 30, so this also shows that reading keeps the order of
    // insertion.
    EXPECT_EQ(keys, (std::vector<uint32_t>{30, 10, 20}));

    // Find returns a pointer to the owning pointer, hence the get. The cast gives null if the
    // record came back as its declared base class.
    auto* weapon = dynamic_cast<ZKTestItemData_Weapon*>(table.Datas.Find(30)->get());
    ASSERT_NE(weapon, nullptr);
    EXPECT_EQ(weapon->Grade, 4);
    EXPECT_EQ(weapon->SkillRefUIDList, (std::vector<uint32_t>{7, 8, 9}));
    EXPECT_EQ(weapon->IconSprite, "icon_30");
    auto* money = dynamic_cast<ZKTestItemData_Money*>(table.Datas.Find(10)->get());
    ASSERT_NE(money, nullptr);
    EXPECT_EQ(money->Amount, 5'000'000'000LL);
    EXPECT_EQ(money->Name, "Gold"); // translated while reading
    // A cast to the base would also accept a weapon or money record, so the exact class is proved
    // by comparing descriptions.
    EXPECT_EQ((*table.Datas.Find(20))->GetTagClassMeta(), &ZKTestItemData::StaticClassMeta());

    ASSERT_EQ(table.Featured.size(), 2u);
    EXPECT_NE(dynamic_cast<ZKTestItemData_Money*>(table.Featured[0].get()), nullptr);
    EXPECT_NE(dynamic_cast<ZKTestItemData_Weapon*>(table.Featured[1].get()), nullptr);

    // The record now holds the text Gold, yet the bytes equal those written without it: the id is
    // stored and the text is not.
    EXPECT_EQ(WriteOk(table), bytes);
}

TEST(ZKTagRoundTrip, EveryKindKeepsItsValue)
{
    ZKTestAllKindsCategory table;
    table.Name = "TestAllKindsCategory";
    auto row = std::make_unique<ZKTestAllKinds>();
    row->IntValue = -5;
    // Needs more than 32 bits, so it shows a 64-bit value cut to its lower half, which would be 0.
    row->Int64Value = -(1LL << 40);
    row->UIntValue = 0xFFFFFFFFu;
    row->UInt64Value = 0xFFFFFFFFFFFFFFFFull;
    // The decimal 0.1 has no exact binary form, but the float's own bits must come back unchanged,
    // so plain equality is right.
    row->FloatValue = 0.1f;
    row->DoubleValue = -2.5e300;
    // The text is 203 bytes long, one group of 128 plus 75, so its length prefix is CB 01.
    row->StringValue = std::string(200, 'k') + "\xED\x95\x9C"; // a two-byte prefix and UTF-8
    row->BoolValue = true;
    row->PrefabValue = "Prefab/UI/Ingame/Effect/BlockDestroy";
    row->SoundValue = "ui_click";
    row->MaterialValue = "mat";
    row->ShaderValue = "shader";
    row->TextureValue = "tex";
    auto sound = std::make_unique<ZKSoundData>();
    sound->UID = 3;
    row->IntKeyMap.Insert(-7, std::move(sound));
    // Key 1 goes in before key 0, so a map that sorted its keys would be noticed below.
    row->PlainMap.Insert(1, "one");
    row->PlainMap.Insert(0, "");
    row->IntList = {1, -2, 3};
    row->FloatList = {0.5f, -0.25f};
    // The empty text in the middle must keep its place in the list.
    row->TextList = {"a", "", "c"};
    // The constructor has already made the nested record, so it can be filled directly.
    row->Nested->Name = "nested";
    row->UID = 0x503;
    row->SpriteValue = "sprite";
    row->AtlasValue = "atlas";
    row->EnumValue = static_cast<ZKSoundType>(42); // a value no member has
    row->TrailingBlank = "x";
    // The row moves into the table and the local pointer is empty from here on, which is why later
    // checks go through table.Rows.
    table.Rows.push_back(std::move(row));

    auto bytes = WriteOk(table);
    auto back = ReadOk(bytes);
    ASSERT_NE(back, nullptr);
    // The reference points into the table that back owns, so back must stay alive for the checks.
    const ZKTestAllKinds& r = *dynamic_cast<ZKTestAllKindsCategory&>(*back).Rows.at(0);
    EXPECT_EQ(r.IntValue, -5);
    EXPECT_EQ(r.Int64Value, -(1LL << 40));
    EXPECT_EQ(r.UIntValue, 0xFFFFFFFFu);
    EXPECT_EQ(r.UInt64Value, 0xFFFFFFFFFFFFFFFFull);
    EXPECT_EQ(r.FloatValue, 0.1f);
    EXPECT_EQ(r.DoubleValue, -2.5e300);
    EXPECT_EQ(r.StringValue, table.Rows[0]->StringValue);
    EXPECT_TRUE(r.BoolValue);
    EXPECT_EQ(r.PrefabValue, "Prefab/UI/Ingame/Effect/BlockDestroy");
    EXPECT_EQ((*r.IntKeyMap.Find(-7))->UID, 3u);
    EXPECT_EQ(*r.PlainMap.Find(1), "one");
    // At goes by position and not by key: the second entry is the one with key 0.
    EXPECT_EQ(r.PlainMap.At(1).first, 0u);
    EXPECT_EQ(r.IntList, (std::vector<int32_t>{1, -2, 3}));
    EXPECT_EQ(r.FloatList, (std::vector<float>{0.5f, -0.25f}));
    EXPECT_EQ(r.TextList, (std::vector<std::string>{"a", "", "c"}));
    EXPECT_EQ(r.Nested->Name, "nested");
    EXPECT_EQ(r.UID, 0x503u);
    EXPECT_EQ(r.AtlasValue, "atlas");
    // An enum value without a named member must come back as its number and not be rejected or
    // replaced.
    EXPECT_EQ(static_cast<int32_t>(r.EnumValue), 42);
    EXPECT_EQ(r.TrailingBlank, "x");
    EXPECT_EQ(WriteOk(*back), bytes);
}

TEST(ZKTagRoundTrip, TranslationsByStore)
{
    auto bytes = WriteOk(*ItemTable());
    struct Case
    {
        const char* name;
        bool withStore;
        const char* text;
    };
    // Id 0x101 is in the store; no store gives the empty text.
    const Case cases[] = {{"store", true, "Gold"}, {"no store", false, ""}};
    for (const Case& c : cases)
    {
        ZKTextTableStore store = EnglishStore();
        auto back = ReadOk(bytes, c.withStore ? &store : nullptr);
        ASSERT_NE(back, nullptr);
        auto& table = dynamic_cast<ZKTestItemCategory&>(*back);
        EXPECT_EQ((*table.Datas.Find(10))->Name, c.text) << c.name;
    }

    // An id the store lacks gives its empty-text marker; id 0 leaves the text alone.
    ZKTextTableStore empty;
    empty.Init(ZKLanguage::ENG, false, 1);
    auto back = ReadOk(bytes, &empty);
    auto& table = dynamic_cast<ZKTestItemCategory&>(*back);
    EXPECT_EQ((*table.Datas.Find(10))->Name, "[EmptyString]");
    EXPECT_EQ(table.Featured[0]->Name, "");
}

TEST(ZKTagRoundTrip, RootFilesBesideEachOtherAndALanguageChange)
{
    // Old files are removed first, because leftovers from an earlier run could satisfy the
    // existence checks below.
    const auto dir = std::filesystem::path(testing::TempDir()) / "zk_tag_root";
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    const std::string rootPath = (dir / "TagRoot.bytes").string();

    ZKTagRoot root("TagRoot");
    root.InitForLanguage(ZKLanguage::ENG, true, 1);
    // Both languages are entered before writing, so the string file can later supply the Korean
    // text too.
    root.GetStringTables()->SetText(ZKLanguage::ENG, 0x101, "Gold");
    root.GetStringTables()->SetText(ZKLanguage::KOR, 0x101, "\xEA\xB3\xA8\xEB\x93\x9C");
    root.AddCategory(ItemTable(), false);
    auto sound = std::make_unique<ZKSoundCategory>();
    sound->Name = "SoundCategory";
    root.AddCategory(std::move(sound), false);
    auto written = ZKTagBinaryWriter().WriteRootToFile(root, rootPath);
    ASSERT_TRUE(written.ok()) << written.error().ToString();
    // Companion files take the root's name plus a suffix: _S for the string tables, and an
    // underscore with the table name for each table.
    for (const char* name :
         {"TagRoot.bytes", "TagRoot_S.bytes", "TagRoot_ItemCategory.bytes", "TagRoot_SoundCategory.bytes"})
        EXPECT_TRUE(std::filesystem::exists(dir / name)) << name;

    ZKTagTableReader reader;
    auto back = reader.ReadRootFromFile(rootPath, ZKLanguage::ENG, 1);
    ASSERT_TRUE(back.ok()) << back.error().ToString();
    // The loaded root belongs to back; the references and pointers taken from it below are good
    // only while back lives.
    ZKTagRoot& loaded = **back;
    ASSERT_EQ(loaded.GetCategoryCount(), 2);
    auto* items = dynamic_cast<ZKTestItemCategory*>(loaded.FindCategory("ItemCategory"));
    ASSERT_NE(items, nullptr);
    EXPECT_EQ((*items->Datas.Find(10))->Name, "Gold");

    // The lookup is global and is given the root's own store, so it has to be reset before that
    // store is destroyed at the end of the test.
    ZKTextLookup::SetStore(loaded.GetStringTables());
    EXPECT_EQ(ZKTextLookup::GetText(0x101), "Gold");

    // A language change re-reads only the string tables, then refills the texts.
    ASSERT_TRUE(loaded.GetStringTables()->Init(ZKLanguage::KOR, false, 1));
    ASSERT_TRUE(loaded.GetStringTables()->LoadBinaryFile(ZKTagFile::Companion(rootPath, "_S")).ok());
    ZKTagTableReader().CompleteRoot(loaded);
    EXPECT_EQ((*items->Datas.Find(10))->Name, "\xEA\xB3\xA8\xEB\x93\x9C");
    EXPECT_EQ(ZKTextLookup::GetText(0x101), "\xEA\xB3\xA8\xEB\x93\x9C");
    ZKTextLookup::SetStore(nullptr);

    // A missing table fails with its name.
    std::filesystem::remove(dir / "TagRoot_SoundCategory.bytes");
    // The root file still lists the sound table, so the load has to fail and not return a root
    // with one table less.
    auto broken = ZKTagTableReader().ReadRootFromFile(rootPath, ZKLanguage::ENG, 1);
    ASSERT_FALSE(broken.ok());
    EXPECT_NE(broken.error().file.find("TagRoot_SoundCategory.bytes"), std::string::npos);
}

TEST(ZKTagRoundTrip, ObjectFiles)
{
    ZKSoundData sound;
    sound.UID = 9;
    sound.Name = "Stage";
    ZKTagBinaryOutput out;
    ASSERT_TRUE(ZKTagBinaryWriter().WriteObject(sound, out).ok());

    ZKSoundData back;
    // GetBytes leaves the output intact, so the same bytes can be read a second time below.
    ZKTagBinaryInput in(out.GetBytes());
    ASSERT_TRUE(ZKTagTableReader().ReadObjectFile(in, back).ok());
    EXPECT_EQ(back.Name, "Stage");

    // A file of another class is refused rather than misread.
    ZKTestItemData other;
    ZKTagBinaryInput again(out.GetBytes());
    EXPECT_FALSE(ZKTagTableReader().ReadObjectFile(again, other).ok());
}
