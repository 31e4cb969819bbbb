/*
 * Loads one fixture folder through ZKTagDataManager and ZKTagTool, as text and as compiled binary,
 * and compares the results. LoadText does the whole load in one call. LoadBinaryRoot reads the
 * root, and the tables follow through the steps that AddLoadSteps puts on a list, so the outcome
 * is known from GetLoadStatus after the list has run. Category instances and
 * ZKGameConstants::Table are shared by the whole process, so a load has to replace what an earlier
 * one left. Tests that damage files work on copies or compiled output, as the fixture serves them
 * all.
 */
#include "ZKTagDataManager.h"
#include "ZKGameConstants.h"
#include "ZKSimpleLoadList.h"
#include "ZKTagBinaryWriter.h"
#include "ZKTagFile.h"
#include "ZKTagTestTypes.h"
#include "ZKTagTextWriter.h"
#include "ZKTagTool.h"
#include "ZKTextLookup.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <functional>
#include <span>
#include <sstream>

namespace
{
const std::string FixtureDir = std::string(ZK_FIXTURE_DIR) + "/Tag/text-root";
const std::string FixtureRoot = FixtureDir + "/TagRoot.txt";

// The tests' own tables plug in as the game's areas do: their single
// instances and a post-load step that fills well-known ids and reports
// references that name nothing.
const bool Registered = []
{
    // This runs while the namespace's constants are initialised, before a test starts, so the
    // loads below find the same registrations whichever test is run alone.
    ZKTagDataManager::RegisterCategory<ZKSoundCategory>("SoundCategory");
    ZKTagDataManager::RegisterCategory<ZKTestItemCategory>("ItemCategory");
    ZKTagDataManager::RegisterCategory<ZKTestChestCategory>("ChestCategory");
    ZKTagDataManager::RegisterCategory<ZKTestAllKindsCategory>("TriPeaksFieldCategory"); // listed nowhere
    ZKTagDataManager::AddPostLoadStep(
        "test items",
        [](ZKTagRoot&, ZKTagLinkReport& report)
        {
            // Post-load steps work on the instances, so these must be assigned before the steps
            // run. Without an item table there is nothing to fill or report.
            const ZKTestItemCategory* items = ZKTagCategoryInstance<ZKTestItemCategory>::Get();
            if (!items)
                return;
            for (const auto& [uid, item] : items->Datas)
            {
                // With several money items the last one visited would win; the fixture's result is
                // 0x204.
                if (dynamic_cast<const ZKTestItemData_Money*>(item.get()))
                    ZKGameConstants::Table.GoldItemUID = uid;
                if (auto* weapon = dynamic_cast<const ZKTestItemData_Weapon*>(item.get()))
                {
                    // This appends, so the constants have to be reset before the steps run again,
                    // or a second load would list the weapon twice.
                    ZKGameConstants::Table.WeaponItemUIDs.push_back(uid);
                    // A skill id that names no item is reported and the load still succeeds. The
                    // fixture has one such id, 0x999.
                    for (uint32_t skill : weapon->SkillRefUIDList)
                        if (!items->Datas.Contains(skill))
                            report.Dangling(weapon, "ZKTestItemData_Weapon.SkillRefUIDList", skill, "item");
                }
            }
        });
    return true;
}();

std::filesystem::path TempDir(const char* name)
{
    const auto dir = std::filesystem::path(testing::TempDir()) / name;
    // Emptied first, so files from an earlier run cannot change a result. A second call with the
    // same name deletes the first call's folder, so folders needed at the same time need different
    // names.
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    return dir;
}

// The fixture compiled to the binary form, as the build does.
std::string CompiledFixture(const char* name)
{
    const auto dir = TempDir(name);
    std::ostringstream out, err;
    EXPECT_EQ(ZKTagTool::Compile(FixtureDir, dir.string(), out, err), 0) << err.str();
    // The result is the path of the root file, not of the folder; the tables beside it are reached
    // from this path by suffix.
    return (dir / "TagRoot").string();
}

// Turns the loaded tables into text so that two roots can be compared whole, fields and category
// order included, without a comparison for each record type.
std::vector<std::string> CategoryTexts(const ZKTagRoot& root)
{
    std::vector<std::string> texts;
    for (int i = 0; i < root.GetCategoryCount(); ++i)
        texts.push_back(*ZKTagTextWriter().GetCategoryText(*root.GetCategoryAt(i)));
    return texts;
}
} // namespace

TEST(ZKTagDataManager, TextAndBinaryLoadsGiveTheSameTablesAndConstants)
{
    ZKTagDataManager text;
    ASSERT_TRUE(text.LoadText(FixtureRoot, ZKLanguage::ENG, false, 0).ok())
        << text.GetLoadStatus().error().ToString();
    EXPECT_EQ(text.TotalCategoryCount, 4);
    EXPECT_EQ(text.LoadedCategoryCount, 4);
    ASSERT_NE(ZKTagCategoryInstance<ZKTestItemCategory>::Get(), nullptr);
    EXPECT_EQ(ZKTagCategoryInstance<ZKTestAllKindsCategory>::Get(), nullptr); // its name is not in the root
    EXPECT_EQ(ZKTextLookup::GetText(0x101), "Gold");
    // A copy, because the binary load further down fills the same global table again.
    const ZKGameConstantsTable fromText = ZKGameConstants::Table;
    EXPECT_EQ(fromText.GoldItemUID, 0x204u);
    EXPECT_EQ(fromText.WeaponItemUIDs, std::vector<uint32_t>{0x104});
    // The texts have to be taken before Clear, which lets the loaded tables go.
    const std::vector<std::string> textTables = CategoryTexts(*text.GetRoot());
    text.Clear();

    ZKTagDataManager binary;
    // Success here covers the root file alone. Errors from the tables show in the load status once
    // the list has run.
    ASSERT_TRUE(binary.LoadBinaryRoot(CompiledFixture("zk_tag_mgr_same"), ZKLanguage::ENG, false, 0).ok());
    ZKSimpleLoadList list;
    binary.AddLoadSteps(list);
    list.RunAll();
    ASSERT_TRUE(binary.GetLoadStatus().ok()) << binary.GetLoadStatus().error().ToString();
    EXPECT_EQ(CategoryTexts(*binary.GetRoot()), textTables);
    EXPECT_EQ(ZKGameConstants::Table, fromText);
}

TEST(ZKTagDataManager, ReleaseLoadTakesOneFramePerTable)
{
    ZKTagDataManager manager;
    ASSERT_TRUE(manager.LoadBinaryRoot(CompiledFixture("zk_tag_mgr_frames"), ZKLanguage::ENG, false, 0).ok());
    EXPECT_EQ(manager.TotalCategoryCount, 4);
    ZKSimpleLoadList list;
    manager.AddLoadSteps(list);
    // One step reads the tables over several frames, the other finishes the load.
    ASSERT_EQ(list.GetStepCount(), 2u);
    // Own steps 0 of 2: the loading screen shows (steps done + loaded) / (2 + 4).
    std::vector<int> loaded;
    // Runs frames until the first step counts as done. After the second frame, for example, the
    // screen would show (0 + 2) / 6, a third.
    while (list.GetStepsDone() == 0 && list.RunFrame())
    {
        loaded.push_back(manager.LoadedCategoryCount);
        EXPECT_EQ(ZKTagCategoryInstance<ZKTestItemCategory>::Get(), nullptr) << "assigned before the finish";
    }
    // Four frames read one table each; two more pass before the step is done, with the count
    // staying at 4.
    EXPECT_EQ(loaded, (std::vector<int>{1, 2, 3, 4, 4, 4}));
    // Having read the tables is not the end of the load: the instances are assigned by the second
    // step, which takes two more frames.
    EXPECT_TRUE(manager.IsLoading());
    int finishFrames = 0;
    while (list.RunFrame())
        ++finishFrames;
    EXPECT_EQ(finishFrames, 2);
    EXPECT_FALSE(manager.IsLoading());
    EXPECT_EQ(manager.LoadedCategoryCount, 4);
    EXPECT_NE(ZKTagCategoryInstance<ZKTestItemCategory>::Get(), nullptr);
}

TEST(ZKTagDataManager, AMissingTableFailsTheLoadWithItsName)
{
    const std::string root = CompiledFixture("zk_tag_mgr_missing");
    // The root file still names this table, so the root loads and the failure comes up later, in
    // the steps.
    std::filesystem::remove(ZKTagFile::Companion(root, "_ItemCategory"));

    ZKTagDataManager manager;
    // A good load comes first, so there are tables in use that the failing loads could wrongly
    // replace.
    ASSERT_TRUE(manager.LoadText(FixtureRoot, ZKLanguage::ENG, false, 0).ok());
    // The address is kept, as equal content would not tell the old table from a reloaded one.
    ZKTagCategory* before = manager.GetRoot()->FindCategory("SoundCategory");
    ASSERT_TRUE(manager.LoadBinaryRoot(root, ZKLanguage::ENG, false, 0).ok());
    ZKSimpleLoadList list;
    manager.AddLoadSteps(list);
    list.RunAll();
    ASSERT_FALSE(manager.GetLoadStatus().ok());
    EXPECT_NE(manager.GetLoadStatus().error().ToString().find("ItemCategory"), std::string::npos)
        << manager.GetLoadStatus().error().ToString();
    EXPECT_EQ(manager.LoadedCategoryCount, 1); // stopped at the table, not reported complete
    // The tables in use stay.
    EXPECT_EQ(manager.GetRoot()->FindCategory("SoundCategory"), before);
    EXPECT_NE(ZKTagCategoryInstance<ZKTestItemCategory>::Get(), nullptr);

    // A Debug load of a set missing a table fails at once with its file.
    const auto dir = TempDir("zk_tag_mgr_missing_text");
    // The fixture is copied because the next step deletes a file, and the other tests read the
    // same folder.
    for (const auto& entry : std::filesystem::directory_iterator(FixtureDir))
        std::filesystem::copy(entry.path(), dir / entry.path().filename());
    std::filesystem::remove(dir / "TagRoot_ChestCategory.txt");
    // The text load reads its tables within the call, so the error is in its return value and no
    // list has to run.
    auto s = manager.LoadText((dir / "TagRoot.txt").string(), ZKLanguage::ENG, false, 0);
    ASSERT_FALSE(s.ok());
    EXPECT_NE(s.error().file.find("TagRoot_ChestCategory.txt"), std::string::npos);
    EXPECT_EQ(manager.GetRoot()->FindCategory("SoundCategory"), before);
}

TEST(ZKTagDataManager, ALanguageChangeRereadsOnlyTheStringTables)
{
    const std::string root = CompiledFixture("zk_tag_mgr_language");
    struct Case
    {
        const char* name;
        bool binary;
    };
    // Both forms must behave alike, though the binary one needs its steps run and has a reload
    // call of its own.
    for (const Case c : {Case{"text", false}, Case{"binary", true}})
    {
        ZKTagDataManager manager;
        if (c.binary)
        {
            ASSERT_TRUE(manager.LoadBinaryRoot(root, ZKLanguage::ENG, false, 0).ok());
            ZKSimpleLoadList list;
            manager.AddLoadSteps(list);
            list.RunAll();
        }
        else
            ASSERT_TRUE(manager.LoadText(FixtureRoot, ZKLanguage::ENG, false, 0).ok());
        // This pointer is used again after the reload. It stays valid because a language change
        // leaves the item table in place and updates the names in its records.
        const ZKTestItemCategory* items = ZKTagCategoryInstance<ZKTestItemCategory>::Get();
        ASSERT_NE(items, nullptr) << c.name;
        EXPECT_EQ((*items->Datas.Find(0x204))->Name, "Gold") << c.name;
        auto s = c.binary ? manager.ReloadBinaryStringTables(ZKLanguage::KOR, false, 0)
                          : manager.ReloadTextStringTables(ZKLanguage::KOR, false, 0);
        ASSERT_TRUE(s.ok()) << c.name << ": " << s.error().ToString();
        EXPECT_EQ(ZKTagCategoryInstance<ZKTestItemCategory>::Get(), items) << c.name; // not reloaded
        EXPECT_EQ((*items->Datas.Find(0x204))->Name, "\xEA\xB3\xA8\xEB\x93\x9C") << c.name;
        // The same text is reached through the record above and by id here, so the lookup must
        // follow the new language as well.
        EXPECT_EQ(ZKTextLookup::GetText(0x101), "\xEA\xB3\xA8\xEB\x93\x9C") << c.name;
    }
}

TEST(ZKTagDataManager, PostLoadResetsWhatItFillsAndReportsDanglingIds)
{
    // Nothing these tests register sets this field, so a 0 after the load can come from the reset
    // alone.
    ZKGameConstants::Table.SaleShopUID = 99; // left from an earlier load
    ZKTagDataManager manager;
    // Has to be set before loading: the place of each record is noted as it is read, and the
    // lookup by issue.from below depends on it.
    manager.SetKeepSources(true);
    ASSERT_TRUE(manager.LoadText(FixtureRoot, ZKLanguage::ENG, false, 0).ok());
    EXPECT_EQ(ZKGameConstants::Table.SaleShopUID, 0u);
    ASSERT_TRUE(manager.LoadText(FixtureRoot, ZKLanguage::ENG, false, 0).ok());
    EXPECT_EQ(ZKGameConstants::Table.WeaponItemUIDs.size(), 1u); // not doubled by a second load
    // One issue after two loads, so the list of issues starts afresh with each load too.
    ASSERT_EQ(manager.GetLinkIssues().size(), 1u);
    const ZKTagLinkIssue& issue = manager.GetLinkIssues()[0];
    EXPECT_EQ(issue.id, 0x999u);
    const ZKTagSourceLocation& where = manager.GetSources().at(issue.from);
    EXPECT_NE(where.file.find("TagRoot_ItemCategory.txt"), std::string::npos);
    EXPECT_EQ(where.line, 13); // the record's opening brace
}

TEST(ZKTagDataManager, ClearAndEditorIds)
{
    ZKTagDataManager manager;
    EXPECT_EQ(manager.GetStringTable(), nullptr);
    ASSERT_TRUE(manager.LoadText(FixtureRoot, ZKLanguage::ENG, true, 0).ok());
    EXPECT_NE(manager.GetStringTable(), nullptr);
    // Editor mode starts the id counters at the highest serials read.
    EXPECT_EQ(manager.GetUidCounters().at(4), 3u);
    // An id holds the serial above the low eight bits and the kind in them. The highest serial
    // read for kind 4 is 3, so the next id is (4 << 8) | 4 = 1028.
    EXPECT_EQ(manager.NextUid(4), (4u << 8) | 4u);
    manager.Clear();
    EXPECT_EQ(manager.GetStringTable(), nullptr);
    EXPECT_EQ(manager.GetRootPath(), "");
    EXPECT_TRUE(manager.GetUidCounters().empty());
    EXPECT_EQ(ZKTagCategoryInstance<ZKSoundCategory>::Get(), nullptr);
    EXPECT_EQ(ZKTextLookup::GetStore(), nullptr);
    // Clear dropped the counters, and a kind without one starts at serial 2: first (2 << 8) | 7 =
    // 519, then 775.
    EXPECT_EQ(manager.NextUid(7), (2u << 8) | 7u);
    EXPECT_EQ(manager.NextUid(7), (3u << 8) | 7u);
}

TEST(ZKTagTool, CheckCompileAndDump)
{
    std::ostringstream out, err;
    // The fixture holds one dangling skill id on purpose.
    EXPECT_EQ(ZKTagTool::Check(FixtureDir, out), 1);
    EXPECT_NE(
        out.str().find("TagRoot_ItemCategory.txt:13: ZKTestItemData_Weapon.SkillRefUIDList: no item 2457"),
        std::string::npos)
        << out.str();

    // Damaged tables: every file's error is listed, not only the first.
    const auto dir = TempDir("zk_tag_tool_damaged");
    for (const auto& entry : std::filesystem::directory_iterator(FixtureDir))
        std::filesystem::copy(entry.path(), dir / entry.path().filename());
    // Two files are damaged in different ways, one deleted and one with a bad number, so a checker
    // that stopped at the first error would miss one of the two.
    std::filesystem::remove(dir / "TagRoot_SoundCategory.txt");
    std::string chest;
    {
        auto bytes = ZKTagFile::ReadAll((dir / "TagRoot_ChestCategory.txt").string());
        chest.assign(bytes->begin(), bytes->end());
        chest.replace(chest.find("{501}"), 5, "{5x1}");
        ASSERT_TRUE(ZKTagFile::WriteAll((dir / "TagRoot_ChestCategory.txt").string(),
                                        std::span<const uint8_t>(
                                            reinterpret_cast<const uint8_t*>(chest.data()), chest.size()))
                        .ok());
    }
    std::ostringstream damaged;
    EXPECT_EQ(ZKTagTool::Check(dir.string(), damaged), 1);
    EXPECT_NE(damaged.str().find("TagRoot_SoundCategory.txt"), std::string::npos) << damaged.str();
    EXPECT_NE(damaged.str().find("TagRoot_ChestCategory.txt:11: ZKTestChestData.UID: not a number"),
              std::string::npos)
        << damaged.str();

    // Compile, then dump each binary file back to the text it came from.
    const std::string root = CompiledFixture("zk_tag_tool_compile");
    std::ostringstream dumped;
    ASSERT_EQ(ZKTagTool::Dump(ZKTagFile::Companion(root, "_ChestCategory"), dumped, err), 0) << err.str();
    auto original = ZKTagFile::ReadAll(FixtureDir + "/TagRoot_ChestCategory.txt");
    // Compared character by character, so the fixture must keep the exact layout the text writer
    // produces. A change of spacing made by hand fails here even if the values are the same.
    EXPECT_EQ(dumped.str(), std::string(original->begin(), original->end()));
    for (const char* suffix : {"", "_S"})
    {
        std::ostringstream o;
        EXPECT_EQ(ZKTagTool::Dump(ZKTagFile::Companion(root, suffix), o, err), 0) << suffix << err.str();
        auto text = ZKTagFile::ReadAll(ZKTagFile::Companion(FixtureRoot, suffix));
        EXPECT_EQ(o.str(), std::string(text->begin(), text->end())) << suffix;
    }
    std::ostringstream usage, usageErr;
    EXPECT_EQ(ZKTagTool::Run({"--help"}, usage, usageErr), 0);
    EXPECT_NE(usage.str().find("compile DIR OUT"), std::string::npos);
    // Wrong usage gives 2, apart from the 1 that check and dump return for bad tables.
    EXPECT_EQ(ZKTagTool::Run({"compile", "only-one"}, usage, usageErr), 2);
}

// A damaged binary file is named with the reader's own reason and byte, by
// the reader of the form the file opens as: the root, table and record files
// open with a name, the string tables with a version number.
TEST(ZKTagTool, DumpOfADamagedBinaryFileGivesTheReadersError)
{
    const std::string root = CompiledFixture("zk_tag_tool_dump_damaged");
    const auto dir = TempDir("zk_tag_tool_dump_damaged_out");
    struct Case
    {
        const char* name;
        const char* suffix; // of the compiled file
        // A function, because half the file or all but one byte can be worked out only when the
        // compiled file's size is known.
        std::function<size_t(size_t)> keep; // bytes kept of its size
        const char* expected;
        const char* notExpected; // what another form's reader would say
    };
    // Each cut is made where the right reader fails for its own reason. With 12 bytes of string
    // tables kept, 12 - 8 = 4 are left at byte 8, the figures the message must give.
    const Case cases[] = {
        {"a table cut in its header", "_ChestCategory", [](size_t) { return size_t{20}; }, "truncated",
         "text entries"},
        {"a table cut in a record", "_ChestCategory", [](size_t n) { return n / 2; }, "truncated",
         "text entries"},
        {"a table missing its last byte", "_ChestCategory", [](size_t n) { return n - 1; }, "truncated",
         "text entries"},
        {"the root missing its last byte", "", [](size_t n) { return n - 1; }, "truncated", "text entries"},
        // The root reader gets one byte further into these: a count of table
        // names out of range at byte 9.
        {"string tables cut behind their count", "_S", [](size_t) { return size_t{12}; },
         "of text entries exceeds the 4 bytes left (at byte 8)", "table names"},
        {"string tables cut in half", "_S", [](size_t n) { return n / 2; }, "of languages exceeds",
         "table names"},
        {"string tables missing their last byte", "_S", [](size_t n) { return n - 1; }, "truncated",
         "table names"},
    };
    for (const Case& c : cases)
    {
        const auto bytes = *ZKTagFile::ReadAll(ZKTagFile::Companion(root, c.suffix));
        const std::string file = (dir / "cut").string();
        // The span covers the first part of the bytes only, which makes the cut. The same file is
        // written again for each case.
        ASSERT_TRUE(ZKTagFile::WriteAll(file, std::span<const uint8_t>(bytes.data(), c.keep(bytes.size()))).ok());
        std::ostringstream out, err;
        EXPECT_EQ(ZKTagTool::Dump(file, out, err), 1) << c.name;
        // The general refusal would hide the cause, so it must not appear for a file that is
        // merely cut short.
        EXPECT_EQ(err.str().find("not a table file"), std::string::npos) << c.name << ": " << err.str();
        EXPECT_NE(err.str().find(c.expected), std::string::npos) << c.name << ": " << err.str();
        // A message from another form's reader would point to the wrong place, even with the right
        // exit code and file name.
        EXPECT_EQ(err.str().find(c.notExpected), std::string::npos) << c.name << ": " << err.str();
        EXPECT_NE(err.str().find("(at byte "), std::string::npos) << c.name << ": " << err.str();
        EXPECT_NE(err.str().find(file), std::string::npos) << c.name << ": " << err.str();
    }
}

// The checker names the two refusals that keep a value from changing
// silently, and everything a load steps over, each with file and line.
TEST(ZKTagTool, CheckNamesRefusalsAndWhatALoadStepsOver)
{
    struct Case
    {
        const char* name;
        const char* table; // the fixture's table file changed
        const char* from;
        const char* to;
        const char* label;
        const char* expected; // behind the file's name
    };
    const char* sound = "TagRoot_SoundCategory.txt";
    const char* chest = "TagRoot_ChestCategory.txt";
    // The patterns carry enough tabs, braces or type text to hit the intended spot, since a bare 7
    // could match elsewhere. The expected line numbers are those of the edited file: joining the
    // header to {7} puts it on the value's line, 15.
    const Case cases[] = {
        {"a minus sign on an unsigned key", sound, "\t\t\t7,\n", "\t\t\t-7,\n", "error",
         ":11: ZKSoundCategory.Datas: a negative key in a map of unsigned keys"},
        {"an enumeration text naming no member", sound, "{Ui}", "{Uii}", "error",
         ":21: ZKSoundData.SoundType: 'Uii' is no member of ZKSoundType"},
        {"a key with other characters", sound, "\t\t\t7,\n", "\t\t\t#7,\n", "skipped",
         ":11: characters other than digits in the map key '#7'"},
        {"a header straight after a value", sound, "{7}\n\n\t\t\t\t<Name", "{7}<Name", "skipped",
         ":15: the field header straight after the value of 'UID'"},
        {"a map key type that is not the member's", sound, "$uint$ZKSoundData>", "$uintx$ZKSoundData>",
         "skipped", ":8: the member 'Datas' of key type 'uintx', not the member's 'uint', is stepped over"},
        {"a list element type that is not registered", chest, "List<uint>$uint$", "List<uint>$uintx$",
         "skipped", ":16: the member 'NormalSeasonRewardIDList' of element type 'uintx'"},
        {"a record type that is not registered", chest, "<StarTicketChestData$ZKTestChestData$$>",
         "<StarTicketChestData$ZKTestChestDataX$$>", "skipped",
         ":8: the member 'StarTicketChestData' of record type 'ZKTestChestDataX'"},
    };
    for (const Case& c : cases)
    {
        // The same name each time on purpose: the folder is emptied and filled again, so a case
        // holds its own edit and none from the case before.
        const auto dir = TempDir("zk_tag_tool_check_cases");
        for (const auto& entry : std::filesystem::directory_iterator(FixtureDir))
            std::filesystem::copy(entry.path(), dir / entry.path().filename());
        const std::string file = (dir / c.table).string();
        auto bytes = ZKTagFile::ReadAll(file);
        std::string text(bytes->begin(), bytes->end());
        const size_t at = text.find(c.from);
        // If the fixture changes and the pattern is gone, the case fails here instead of checking
        // an unedited file.
        ASSERT_NE(at, std::string::npos) << c.name;
        // The length removed is that of the old text, as the new text may be longer or shorter.
        // Just the first match is replaced.
        text.replace(at, std::strlen(c.from), c.to);
        ASSERT_TRUE(ZKTagFile::WriteAll(file, std::span<const uint8_t>(
                                                  reinterpret_cast<const uint8_t*>(text.data()), text.size()))
                        .ok());
        std::ostringstream out;
        // The untouched fixture gives 1 as well, because of its dangling id, so this alone proves
        // little; the search in the report below shows that the edit was noticed.
        EXPECT_EQ(ZKTagTool::Check(dir.string(), out), 1) << c.name;
        const std::string report = out.str();
        // Label, path, line and reason are searched as one string, so a finding under the wrong
        // label, such as error in place of skipped, does not pass.
        EXPECT_NE(report.find(std::string(c.label) + ": " + file + c.expected), std::string::npos)
            << c.name << ":\n"
            << report;
    }
}
