/*
 * Checks the text form of the tables from both sides: texts are read into objects, objects are
 * written back, and one test sends the fixture through the binary form in between. Small tables
 * are built as strings by helpers, while the larger tests start from the fixture files on disk.
 * Tests of damaged or unusual text run a list of cases and compare the reported message, file and
 * line, so the line layout of the built strings matters. Skipped content is collected as notes in
 * a vector handed to the reader, while real errors make the read itself fail.
 */
#include "ZKTagBinaryWriter.h"
#include "ZKTagFile.h"
#include "ZKTagTableReader.h"
#include "ZKTagTestTypes.h"
#include "ZKTagTextReader.h"
#include "ZKTagTextWriter.h"
#include "ZKTextTableStore.h"

#include <gtest/gtest.h>

#include <functional>

#include <algorithm>
#include <cstring>
#include <filesystem>

namespace
{
// Path of the root file only. The table files and the string file beside it are found with
// ZKTagFile::Companion and a suffix such as "_ItemCategory" or "_S".
const std::string FixtureRoot = std::string(ZK_FIXTURE_DIR) + "/Tag/text-root/TagRoot.txt";

// Uses EXPECT because the ASSERT macros return without a value and cannot stand in a function that
// returns a string. A failed read marks the test as failed and gives an empty text, so the caller
// carries on.
std::string ReadText(const std::string& path)
{
    auto bytes = ZKTagFile::ReadAll(path);
    EXPECT_TRUE(bytes.ok()) << path;
    return bytes.ok() ? std::string(bytes->begin(), bytes->end()) : std::string();
}

// Returns null after a failed read, so callers have to check the pointer with ASSERT_NE before
// they use it. The error text is built only when the expectation fails, since error() is meant for
// a result that is not ok.
std::unique_ptr<ZKTagCategory> ReadOk(const std::string& text)
{
    auto c = ZKTagTextReader().ReadCategory(text, "T.txt");
    EXPECT_TRUE(c.ok()) << c.error().ToString();
    return c.ok() ? std::move(*c) : nullptr;
}

std::string Sound(const std::string& datas)
{
    return "<CategoryOptionData:SoundCategory$1.0$ZKSoundCategory>\n{\n\t<IsUseConvertPropString:False>\n}\n"
           "<SoundCategory$ZKSoundCategory$$>\n{\n\t<Datas$Map<uint,ZKSoundData>$uint$ZKSoundData>\n" +
           datas + "\n}\n";
}

// Every table's text as the writer gives it, then the string tables.
std::vector<std::string> TextsOf(const ZKTagRoot& root, ZKTextTableStore& store)
{
    // The order is root, tables by index, string tables. The list of fixture files has to be built
    // in the same order, because the two are compared by position. A table that fails to write
    // still adds an empty entry, which keeps the later positions aligned.
    std::vector<std::string> texts{ZKTagTextWriter::GetRootText(root)};
    for (int i = 0; i < root.GetCategoryCount(); ++i)
    {
        auto t = ZKTagTextWriter().GetCategoryText(*root.GetCategoryAt(i));
        EXPECT_TRUE(t.ok()) << t.error().ToString();
        texts.push_back(t.ok() ? *t : std::string());
    }
    auto s = store.WriteText();
    EXPECT_TRUE(s.ok());
    texts.push_back(s.ok() ? *s : std::string());
    return texts;
}
// The size check comes first because the loop indexes both lists by got's size. ASSERT_EQ leaves
// only this helper, not the calling test.
void ExpectSameTexts(const std::vector<std::string>& got, const std::vector<std::string>& want)
{
    ASSERT_EQ(got.size(), want.size());
    for (size_t i = 0; i < got.size(); ++i)
    {
        // The form of std::mismatch with both end iterators stops at the shorter text. For "abc"
        // against "abcd" it reports byte 3, the end of got.
        const auto diff = std::mismatch(got[i].begin(), got[i].end(), want[i].begin(), want[i].end());
        EXPECT_EQ(got[i], want[i]) << "file " << i << " differs at byte " << (diff.first - got[i].begin())
                                   << ": '"
                                   << std::string(diff.first, std::min(diff.first + 40, got[i].end())) << "'";
    }
}
} // namespace

// Text to objects to binary and back to text gives the same text.
TEST(ZKTagTextForm, FixtureRootRoundTripsThroughBinary)
{
    // Reading into objects and writing them back is compared with the fixture before any binary
    // step, so a fault in the text form shows up here and not as a binary one.
    auto fromText = ZKTagTextReader().ReadRootFromFile(FixtureRoot, ZKLanguage::ENG, true, 1);
    ASSERT_TRUE(fromText.ok()) << fromText.error().ToString();
    std::vector<std::string> files{ReadText(FixtureRoot)};
    for (const std::string& name : (*fromText)->CategoryNames)
        files.push_back(ReadText(ZKTagFile::Companion(FixtureRoot, "_" + name)));
    files.push_back(ReadText(ZKTagFile::Companion(FixtureRoot, "_S")));
    ExpectSameTexts(TextsOf(**fromText, *(*fromText)->GetStringTables()), files);

    const auto dir = std::filesystem::path(testing::TempDir()) / "zk_tag_text_binary";
    // Files left by an earlier run are removed first, so the read below can only find what this
    // run wrote.
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    const std::string binaryRoot = (dir / "TagRoot").string();
    auto written = ZKTagBinaryWriter().WriteRootToFile(**fromText, binaryRoot);
    ASSERT_TRUE(written.ok()) << written.error().ToString();
    auto fromBinary = ZKTagTableReader().ReadRootFromFile(binaryRoot, ZKLanguage::ENG, 1);
    ASSERT_TRUE(fromBinary.ok()) << fromBinary.error().ToString();
    // TextsOf needs a store that can write its strings as text, so the binary string file is
    // loaded into one of its own. It is set up with the same language, flag and number as the text
    // read above.
    ZKTextTableStore editor;
    editor.Init(ZKLanguage::ENG, true, 1);
    ASSERT_TRUE(editor.LoadBinaryFile(ZKTagFile::Companion(binaryRoot, "_S")).ok());
    ExpectSameTexts(TextsOf(**fromBinary, editor), files);

    // Translated names were filled from the string tables on both paths.
    auto* items = dynamic_cast<ZKTestItemCategory*>((*fromBinary)->FindCategory("ItemCategory"));
    // Find returns a pointer to the owning pointer, hence the two dereferences. The key 0x204 is
    // 516 in decimal.
    ASSERT_NE(items, nullptr);
    EXPECT_EQ((*items->Datas.Find(0x204))->Name, "Gold");
    EXPECT_EQ(items->Featured[0]->Name, "A line\nand another");
}

// The chest table of the format's worked example, without its empty lines.
TEST(ZKTagTextForm, ChestExampleReadsAsDescribed)
{
    const std::string text =
        "<CategoryOptionData:ChestCategory$1.0$ZKTestChestCategory>\n"
        "{\n\t<IsUseConvertPropString:False>\n\t<IsUseConvertValueString:False>\n}\n"
        "<ChestCategory$ZKTestChestCategory$$>\n{\n"
        "\t<StarTicketChestData$ZKTestChestData$$>\n\t{\n"
        "\t\t<UID$uint$$>\n\t\t{501}\n"
        "\t\t<NameForTool$string$$>\n\t\t{\"\"}\n"
        "\t\t<NormalSeasonRewardIDList$List<uint>$uint$>\n\t\t{\n\t\t\t{7001}\n\t\t\t{7002}\n\t\t}\n"
        "\t}\n"
        "\t<StarChestList$List<ZKTestChestData>$ZKTestChestData$>\n\t{\n"
        "\t\t<ChestData$ZKTestChestData$$>\n\t\t{\n\t\t\t<UID$uint$$>\n\t\t\t{502}\n\t\t}\n"
        "\t}\n}\n";
    auto category = ReadOk(text);
    // Both options are False, which gives flags of 0. The record in the list has only a UID field,
    // so its reward list stays empty and no error arises from the missing fields.
    ASSERT_NE(category, nullptr);
    auto& chest = dynamic_cast<ZKTestChestCategory&>(*category);
    EXPECT_EQ(chest.Name, "ChestCategory");
    EXPECT_EQ(chest.VersionString, "1.0");
    EXPECT_EQ(chest.OptionFlags, 0u);
    EXPECT_EQ(chest.StarTicketChestData->UID, 501u);
    EXPECT_EQ(chest.StarTicketChestData->NameForTool, "");
    EXPECT_EQ(chest.StarTicketChestData->NormalSeasonRewardIDList, (std::vector<uint32_t>{7001, 7002}));
    ASSERT_EQ(chest.StarChestList.size(), 1u);
    EXPECT_EQ(chest.StarChestList[0]->UID, 502u);
    EXPECT_TRUE(chest.StarChestList[0]->NormalSeasonRewardIDList.empty());
}

// What hand-written tables may do and valid data relies on.
TEST(ZKTagTextForm, ToleratedLiberties)
{
    // The fields come in another order than in the class, and values may follow their header on
    // the same line. The dropped field has nested blocks and a quoted closing brace, so skipping
    // it takes brace counting that ignores quoted text. Name holds braces and a line break inside
    // its quotes, and all of it must arrive in the value.
    const std::string text =
        Sound("\t{\n\t\t[ 7,\n\t\t<SoundData$ZKSoundData$$>\n\t\t{\n"
              "\t\t\t<IsLoop$bool$$> {true}\n"
              "\t\t\t<Retired$int$$> { {nested} {\"}\"} }\n" // a field this class dropped
              "\t\t\t<Name$string$$> {\"Theme } {main}\nsecond line\"}\n"
              "\t\t\t<UID$uint$$>{7}\n"
              "\t\t}\n\t\t]\n\t}");
    auto category = ReadOk(text);
    ASSERT_NE(category, nullptr);
    auto& sound = dynamic_cast<ZKSoundCategory&>(*category);
    ASSERT_EQ(sound.Datas.Size(), 1u);
    const ZKSoundData& data = **sound.Datas.Find(7);
    EXPECT_EQ(data.UID, 7u);
    EXPECT_TRUE(data.IsLoop);
    EXPECT_EQ(data.Name, "Theme } {main}\nsecond line");
    EXPECT_EQ(data.Volume, 1.0f); // absent: as constructed

    // Option values in any letter case; texts in lists with or without quotes.
    const std::string weapon =
        "<CategoryOptionData:ItemCategory$2.0$ZKTestItemCategory>\n"
        "{<IsUseConvertPropString:true>}\n<ItemCategory$ZKTestItemCategory$$>\n{\n"
        "<FeaturedList$List<ZKTestItemData>$ZKTestItemData$>\n{\n"
        "<ItemData_Weapon$ZKTestItemData_Weapon$$>{<SkillRefUIDList$List<uint>$uint$>{{4}{5}}}\n}\n}\n";
    auto items = ReadOk(weapon);
    ASSERT_NE(items, nullptr);
    // A lower-case true for IsUseConvertPropString sets the flag with value 8; the chest table,
    // with False, has 0.
    EXPECT_EQ(items->OptionFlags, 8u);
    EXPECT_EQ(items->VersionString, "2.0");
    auto& featured = dynamic_cast<ZKTestItemCategory&>(*items).Featured;
    ASSERT_EQ(featured.size(), 1u);
    // The list is declared with ZKTestItemData, but the element's own header names
    // ZKTestItemData_Weapon, and that type decides which object is created. {4}{5} needs no
    // separator to give two entries.
    auto* w = dynamic_cast<ZKTestItemData_Weapon*>(featured[0].get());
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->SkillRefUIDList, (std::vector<uint32_t>{4, 5}));
}

// Each case holds one fault that must stop the read. The expected field is written as class and
// member, and is empty where the fault lies in the options or the table header, before any member
// is reached.
TEST(ZKTagTextForm, DamagedTextNamesFileLineAndMember)
{
    const std::string entry =
        "\t{\n\t\t[\n\t\t7,\n\t\t<SoundData$ZKSoundData$$>\n\t\t{\n\t\t\t<UID$uint$$>\n";
    struct Case
    {
        const char* name;
        std::string text;
        const char* message;
        int line;
        const char* field;
    };
    const Case cases[] = {
        {"ends inside an object",
         "<CategoryOptionData:SoundCategory$1.0$ZKSoundCategory>\n{<IsUseConvertPropString:False>}\n"
         "<SoundCategory$ZKSoundCategory$$>\n{\n\t<Datas$Map<uint,ZKSoundData>$uint$ZKSoundData>\n" +
             entry + "\t\t\t{7}\n",
         "ends inside", 13, "ZKSoundCategory.Datas"},
        {"value block left open", Sound(entry + "\t\t\t{7\n\t\t}\n\t\t]\n\t}"), "without its closing", 14,
         "ZKSoundData.UID"},
        {"an unknown record type",
         Sound("\t{\n\t\t[\n\t\t7,\n\t\t<SoundData$ZKNoSuchData$$>\n\t\t{\n\t\t}\n\t\t]\n\t}"),
         "unknown record type 'ZKNoSuchData'", 11, "ZKSoundCategory.Datas"},
        {"a misspelt enumeration member",
         Sound(entry + "\t\t\t{7}\n\t\t\t<SoundType$ZKSoundType$$>\n\t\t\t{Uii}\n"
                       "\t\t}\n\t\t]\n\t}"),
         "'Uii' is no member of ZKSoundType", 16, "ZKSoundData.SoundType"},
        {"a negative unsigned key",
         Sound("\t{\n\t\t[\n\t\t-7,\n\t\t<SoundData$ZKSoundData$$>\n\t\t{\n\t\t}\n\t\t]\n\t}"),
         "negative key", 10, "ZKSoundCategory.Datas"},
        {"the same key twice",
         Sound(
             "\t{\n\t\t[ 7, <SoundData$ZKSoundData$$> { } ]\n\t\t[ 7, <SoundData$ZKSoundData$$> { } ]\n\t}"),
         "key 7 is in the map twice", 10, "ZKSoundCategory.Datas"},
        {"not a number", Sound(entry + "\t\t\t{7x}\n\t\t}\n\t\t]\n\t}"), "not a number", 14,
         "ZKSoundData.UID"},
        {"an empty options block", "<CategoryOptionData:A$1.0$ZKSoundCategory>\n{\n}\n", "empty options", 3,
         ""},
        {"a header of two parts", "<CategoryOptionData:A$1.0>\n", "table header", 1, ""},
    };
    for (const Case& c : cases)
    {
        // The file name is only a label that has to come back in the error; the text itself is
        // passed in memory.
        auto r = ZKTagTextReader().ReadCategory(c.text, "TagRoot_SoundCategory.txt");
        ASSERT_FALSE(r.ok()) << c.name;
        const engine::Error& e = r.error();
        EXPECT_NE(e.message.find(c.message), std::string::npos) << c.name << ": " << e.ToString();
        EXPECT_EQ(e.file, "TagRoot_SoundCategory.txt") << c.name;
        EXPECT_EQ(e.line, c.line) << c.name << ": " << e.ToString();
        EXPECT_EQ(e.field, c.field) << c.name << ": " << e.ToString();
    }
}

// What the form lets a reader step over is stepped over, the load goes on,
// and each is noted with its file and line for the checker.
TEST(ZKTagTextForm, StepsOverWhatTheFormAllowsAndNotesIt)
{
    // Lines 8 to 11 open the map, its one entry (key 7) and its record.
    const auto record = [](const std::string& body)
    { return Sound("\t{\n\t\t[ 7,\n\t\t<SoundData$ZKSoundData$$>\n\t\t{\n" + body + "\t\t}\n\t\t]\n\t}"); };
    struct Case
    {
        const char* name;
        std::string text;
        const char* note;
        int line;
        std::function<void(const ZKSoundCategory&)> expect;
    };
    // Returns a reference, so the fallback is static and outlives the call. If key 7 is missing,
    // the expectation fails and the checks that follow still have a record to look at.
    const auto seven = [](const ZKSoundCategory& c) -> const ZKSoundData&
    {
        static const ZKSoundData none;
        auto* found = c.Datas.Find(7);
        EXPECT_NE(found, nullptr);
        return found ? **found : none;
    };
    const Case cases[] = {
        {"blanks and other characters among a key's digits",
         Sound("\t{\n\t\t[\n\t\t4 294 967 295 ,\n\t\t<SoundData$ZKSoundData$$> { }\n\t\t]\n"
               "\t\t[ #12a ,\n\t\t<SoundData$ZKSoundData$$> { }\n\t\t]\n\t}"),
         "'4 294 967 295' are stepped over: it reads as 4294967295", 10,
         [](const ZKSoundCategory& c)
         {
             // Joining the digits of "4 294 967 295" gives the largest uint32_t value, and "#12a"
             // gives 12. The keys differ, so two entries remain.
             EXPECT_NE(c.Datas.Find(4294967295u), nullptr);
             EXPECT_NE(c.Datas.Find(12), nullptr);
             EXPECT_EQ(c.Datas.Size(), 2u);
         }},
        {"a header of three parts",
         record("\t\t\t<Volume$float$>\n\t\t\t{0.5}\n\t\t\t<UID$uint$$>\n\t\t\t{7}\n"),
         "has 3 parts, not four", 12,
         [&](const ZKSoundCategory& c)
         {
             // The value 0.5 is skipped along with its short header, so Volume keeps its
             // constructed 1.0, while the UID behind it is read.
             EXPECT_EQ(seven(c).UID, 7u);
             EXPECT_EQ(seven(c).Volume, 1.0f);
         }},
        {"a map of a value type that is not the member's",
         []
         {
             std::string t = Sound("\t{\n\t\t[ 7,\n\t\t<SoundData$ZKSoundData$$> { }\n\t\t]\n\t}");
             return t.replace(t.find("$uint$ZKSoundData"), 17, "$uint$ZKNoSuch");
         }(),
         "value type 'ZKNoSuch'", 7, [](const ZKSoundCategory& c) { EXPECT_EQ(c.Datas.Size(), 0u); }},
        {"text between fields", record("\t\t\tjunk {5} more\n\t\t\t<UID$uint$$>\n\t\t\t{7}\n"),
         "no field header", 12, [&](const ZKSoundCategory& c) { EXPECT_EQ(seven(c).UID, 7u); }},
        {"a header straight after a plain value",
         record("\t\t\t<UID$uint$$>\n\t\t\t{7}<IsLoop$bool$$>\n\t\t\t{True}\n"
                "\t\t\t<Name$string$$>\n\t\t\t{\"a\"}\n"),
         "straight after the value of 'UID'", 13,
         [&](const ZKSoundCategory& c)
         {
             // The IsLoop header stands on the same line as the end of UID's value and is not
             // taken as a field. Its {True} is skipped too, so IsLoop stays false, and reading
             // resumes with Name.
             EXPECT_EQ(seven(c).UID, 7u);
             EXPECT_FALSE(seven(c).IsLoop);
             EXPECT_EQ(seven(c).Name, "a");
         }},
    };
    for (const Case& c : cases)
    {
        // Notes and reader are new for each case, so nothing carries over. The reader gets the
        // vector's address, so the vector is declared first and outlives it.
        std::vector<engine::Error> notes;
        ZKTagTextReader reader;
        reader.SetStepOverNotes(&notes);
        auto r = reader.ReadCategory(c.text, "TagRoot_SoundCategory.txt");
        ASSERT_TRUE(r.ok()) << c.name << ": " << r.error().ToString();
        c.expect(dynamic_cast<const ZKSoundCategory&>(**r));
        // This check guards notes[0] below. Only the first note is compared, since a case may
        // raise more than one.
        ASSERT_FALSE(notes.empty()) << c.name;
        EXPECT_NE(notes[0].message.find(c.note), std::string::npos) << c.name << ": " << notes[0].ToString();
        EXPECT_EQ(notes[0].file, "TagRoot_SoundCategory.txt") << c.name;
        EXPECT_EQ(notes[0].line, c.line) << c.name << ": " << notes[0].ToString();
    }

    // What the writer writes is read without a note.
    std::vector<engine::Error> notes;
    ZKTagTextReader reader;
    reader.SetStepOverNotes(&notes);
    ASSERT_TRUE(reader.ReadRootFromFile(FixtureRoot, ZKLanguage::ENG, false, 1).ok());
    EXPECT_TRUE(notes.empty()) << notes.front().ToString();
}

// A member whose header names types it cannot hold reads nothing: it keeps
// its constructed value, its block goes whole, and the fields behind it read.
TEST(ZKTagTextForm, AMemberOfTypesItCannotHoldIsSteppedOver)
{
    // The fixture text is changed in memory only; the path serves again below as the file name
    // expected in the notes.
    const std::string file = ZKTagFile::Companion(FixtureRoot, "_TestAllKindsCategory");
    const std::string original = ReadText(file);
    struct Case
    {
        const char* name;
        const char* from;
        const char* to;
        const char* note;
        int line;
        std::function<void(const ZKTestAllKinds&)> expect;
    };
    // Each case changes one type name in a header, and the line is where that header stands in the
    // fixture. The lambdas check that the member is left empty or as constructed; the two list and
    // plain map cases, and the record map, also check that the member after it was read.
    const Case cases[] = {
        {"a list element type that is not registered", "<IntList$List<int>$int$>", "<IntList$List<int>$intx$>",
         "'IntList' of element type 'intx', not the member's 'int'", 94,
         [](const ZKTestAllKinds& r)
         {
             EXPECT_TRUE(r.IntList.empty());
             EXPECT_EQ(r.FloatList.size(), 2u);
         }},
        {"a map key type that is not the member's", "$uint$string>", "$uintx$string>",
         "'PlainMap' of key type 'uintx', not the member's 'uint'", 80,
         [](const ZKTestAllKinds& r)
         {
             EXPECT_EQ(r.PlainMap.Size(), 0u);
             EXPECT_EQ(r.IntList.size(), 3u);
         }},
        {"a record map key type that is not the member's", "$int$ZKSoundData>", "$intx$ZKSoundData>",
         "'IntKeyMap' of key type 'intx'", 51,
         [](const ZKTestAllKinds& r)
         {
             EXPECT_EQ(r.IntKeyMap.Size(), 0u);
             EXPECT_NE(r.PlainMap.Size(), 0u);
         }},
        {"a record type that is not registered", "<Nested$ZKSoundData$$>", "<Nested$ZKSoundDataX$$>",
         "'Nested' of record type 'ZKSoundDataX', not the member's 'ZKSoundData'", 114,
         [](const ZKTestAllKinds& r)
         {
             // The nested record still exists, with a UID of 0 and a Volume of 1.0. ASSERT_NE only
             // leaves the lambda, so the shared checks after it still run.
             ASSERT_NE(r.Nested, nullptr);
             EXPECT_EQ(r.Nested->UID, 0u);
             EXPECT_EQ(r.Nested->Volume, 1.0f);
         }},
    };
    for (const Case& c : cases)
    {
        std::string text = original;
        // Only the first match is replaced, so each search text has to meet its intended header
        // first. No line breaks are added or removed, which keeps the fixture's line numbers
        // valid.
        const size_t at = text.find(c.from);
        ASSERT_NE(at, std::string::npos) << c.name;
        text.replace(at, std::strlen(c.from), c.to);
        std::vector<engine::Error> notes;
        ZKTagTextReader reader;
        reader.SetStepOverNotes(&notes);
        auto r = reader.ReadCategory(text, file);
        ASSERT_TRUE(r.ok()) << c.name << ": " << r.error().ToString();
        const auto& rows = dynamic_cast<const ZKTestAllKindsCategory&>(**r).Rows;
        ASSERT_EQ(rows.size(), 1u) << c.name;
        c.expect(*rows[0]);
        // The fields behind the member were read into the same row.
        EXPECT_EQ(rows[0]->UID, 1283u) << c.name;
        // Effect differs from the member's default of Music, so this can pass only if the field
        // was read from the text.
        EXPECT_EQ(rows[0]->EnumValue, ZKSoundType::Effect) << c.name;
        EXPECT_EQ(rows[0]->TrailingBlank, "blank") << c.name;
        // Exactly one note is expected: the contents of the skipped block must not raise notes of
        // their own.
        ASSERT_EQ(notes.size(), 1u) << c.name;
        EXPECT_NE(notes[0].message.find(c.note), std::string::npos) << c.name << ": " << notes[0].ToString();
        EXPECT_EQ(notes[0].file, file) << c.name;
        EXPECT_EQ(notes[0].line, c.line) << c.name << ": " << notes[0].ToString();
    }
}

// IntKeyMap has int32_t keys, so -5 is a valid key here, while the uint32_t map of the sound table
// rejects -7. The text list must also keep its empty entry in place and the brace inside "y}z".
TEST(ZKTagTextForm, SignedKeysKeepTheirSign)
{
    auto root = ZKTagTextReader().ReadRootFromFile(FixtureRoot, ZKLanguage::ENG, false, 1);
    ASSERT_TRUE(root.ok()) << root.error().ToString();
    auto& rows = dynamic_cast<ZKTestAllKindsCategory&>(*(*root)->FindCategory("TestAllKindsCategory")).Rows;
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_NE(rows[0]->IntKeyMap.Find(-5), nullptr);
    EXPECT_EQ(rows[0]->TextList, (std::vector<std::string>{"x", "", "y}z"}));
    EXPECT_EQ(rows[0]->Dialog, "A line\nand another");
}

// A quote followed by a closing brace ends a text value, so this name would be cut off when read
// back. The writer returns an error that names the member instead of producing such a text.
TEST(ZKTagTextForm, WriterRefusesWhatCannotComeBack)
{
    ZKSoundCategory table;
    table.Name = "SoundCategory";
    auto data = std::make_unique<ZKSoundData>();
    data->Name = "ends \"} early";
    table.Datas.Insert(1, std::move(data));
    auto text = ZKTagTextWriter().GetCategoryText(table);
    ASSERT_FALSE(text.ok());
    EXPECT_EQ(text.error().field, "ZKSoundData.Name");

    ZKTestChestCategory chest;
    chest.Name = "ChestCategory";
    // An empty pointer is refused as well, because there is no record to write for the member.
    chest.StarTicketChestData.reset();
    auto absent = ZKTagTextWriter().GetCategoryText(chest);
    ASSERT_FALSE(absent.ok());
    EXPECT_EQ(absent.error().field, "ZKTestChestCategory.StarTicketChestData");
}

// In order: a version without any digit, a count of 2 with one name in the list, a version of
// 99999999999 that is beyond 32 bits, and a list that breaks off before its closing brace.
TEST(ZKTagTextForm, RootTextErrors)
{
    const std::pair<const char*, const char*> cases[] = {
        {"{ \"Name\":\"R\" \"Version\":x }", "no digits"},
        {"{ \"Name\":\"R\" \"Version\":1 \"CategoryCount\":2 \"CategoryList\": { \"A\" } }", "counts 2"},
        {"{ \"Name\":\"R\" \"Version\":99999999999 }", "out of range"},
        {"{ \"Name\":\"R\" \"Version\":1 \"CategoryCount\":1 \"CategoryList\": { \"A\"", "ends inside"},
    };
    // Each text is printed on failure because the cases have no names of their own.
    for (const auto& [text, message] : cases)
    {
        auto r = ZKTagTextReader().ReadRootText(text, ZKLanguage::ENG, false, 0, "TagRoot.txt");
        ASSERT_FALSE(r.ok()) << text;
        EXPECT_NE(r.error().message.find(message), std::string::npos) << r.error().ToString();
    }
}
