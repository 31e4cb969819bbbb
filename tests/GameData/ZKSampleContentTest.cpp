// The sample tables the game ships (Assets/Exteral Resources/Tag): they load
// as text and, compiled as the build compiles them, as binary, to the same
// tables and the same well-known ids; the checker passes them and names the
// row of a reference broken on purpose.

#include "ZKContentTestEnv.h"
#include "ZKGameDataTypes.h"
#include "ZKSimpleLoadList.h"
#include "ZKTagClassMeta.h"
#include "ZKTagFieldMeta.h"
#include "ZKTagTool.h"
#include "ZKTextLookup.h"

#include <regex>
#include <set>
#include <sstream>

namespace
{
// The folder name has to match the one on disk letter for letter, odd spelling included.
std::filesystem::path ShippedFolder()
{
    return std::filesystem::path(ZK_ASSETS_DIR) / "Exteral Resources" / "Tag";
}

// Every text id a record tree names.
void CollectTextIds(const ZKTagData& record, std::set<uint32_t>& ids)
{
    // A record without class meta cannot be walked, so it adds nothing and ends this branch of the
    // recursion.
    const ZKTagClassMeta* meta = record.GetTagClassMeta();
    if (!meta)
        return;
    const auto& fields = meta->GetFields();
    // A translation link holds the index of the id field within the same class, not the id itself.
    // The value comes back as a variant: anything but a uint32_t is passed over, and 0 stands for
    // "no text" and is left out.
    for (const ZKTagClassMeta::TranslationLink& link : meta->GetTranslationLinks())
    {
        const ZKTagValue value = fields[link.idField].Access->get(record);
        if (const auto* id = std::get_if<uint32_t>(&value); id && *id != 0)
            ids.insert(*id);
    }
    // Descends into stored fields that hold records. A Class field is one object read through
    // object(); the others are treated as lists read through size() and recordAt(). Null objects
    // and null elements are skipped, and the set absorbs ids named more than once.
    for (const ZKTagFieldMeta& field : fields)
    {
        if (!field.IsStored() || !field.RecordClass)
            continue;
        const ZKTagFieldMeta::Ops& ops = *field.Access;
        if (field.Kind == ZKTagFieldKind::Class)
        {
            if (const ZKTagData* object = ops.object(record))
                CollectTextIds(*object, ids);
            continue;
        }
        for (size_t i = 0, n = ops.size(record); i < n; ++i)
            if (const ZKTagData* element = ops.recordAt(record, i))
                CollectTextIds(*element, ids);
    }
}

// Binary mode keeps the bytes as they are on disk, so newline counts and offsets taken from the
// string hold for the file, and writing it back changes only what a test edited.
std::string ReadText(const std::filesystem::path& p)
{
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Keyed by category name, so two loads can be compared without depending on the order of their
// categories. The values are strings of their own and outlive the records they were written from.
std::map<std::string, std::string> CategoryTexts(const ZKTagRoot& root)
{
    std::map<std::string, std::string> texts;
    for (int i = 0; i < root.GetCategoryCount(); ++i)
        texts[root.GetCategoryAt(i)->Name] = *ZKTagTextWriter().GetCategoryText(*root.GetCategoryAt(i));
    return texts;
}
} // namespace

class ZKSampleContentTest : public ZKContentTestEnv
{
protected:
    void SetUp() override
    {
        ZKContentTestEnv::SetUp();
        ZKRegisterGameDataTables();
    }

    // Replaces the manager held by the fixture, so a reference from an earlier call must not be
    // used after another. The check is an EXPECT because gtest's ASSERT macros return without a
    // value and do not fit a function that returns one.
    ZKTagDataManager& LoadShippedText(ZKLanguage language = ZKLanguage::ENG)
    {
        m_manager = std::make_unique<ZKTagDataManager>(std::make_unique<ZKTagDiskSource>());
        auto loaded = m_manager->LoadText((ShippedFolder() / "TagRoot.txt").string(), language, false, 0);
        EXPECT_TRUE(loaded.ok()) << loaded.error().ToString();
        return *m_manager;
    }

    // The shipped tables compiled into the scratch folder, where the stage
    // environment finds the files split out of them.
    std::string Compile()
    {
        // The output path repeats the assets layout below m_folder, and m_packagedFolder is then
        // set to that same root, so a packaged path resolves to the compiled files. The returned
        // root name carries no extension.
        const auto out = m_folder / "Exteral Resources" / "Tag" / "Binary";
        std::ostringstream log, err;
        EXPECT_EQ(ZKTagTool::Compile(ShippedFolder().string(), out.string(), log, err), 0) << err.str();
        m_packagedFolder = m_folder;
        return (out / "TagRoot").string();
    }

    // The compiled tables loaded the Release way, by the manager's own steps.
    void LoadCompiled(ZKTagDataManager& binary, ZKLanguage language)
    {
        // The ASSERT macros leave only this helper, not the test that called it, so a caller has
        // to look at HasFatalFailure before it touches the tables. The load status is read after
        // RunAll, because the steps queued by AddLoadSteps do their work there.
        ASSERT_TRUE(binary.LoadBinaryRoot(Compile(), language, false, 0).ok());
        ZKSimpleLoadList steps;
        binary.AddLoadSteps(steps);
        steps.RunAll();
        ASSERT_TRUE(binary.GetLoadStatus().ok()) << binary.GetLoadStatus().error().ToString();
    }
};

// Loads the tables twice in one process, first from text and then from the compiled files. Since
// ZKTagCategoryInstance gives access to one current table per class, the text side is written out
// to strings and counts and cleared before the binary side is loaded.
TEST_F(ZKSampleContentTest, TextAndCompiledLoadsGiveEqualTablesAndConstants)
{
    ZKTagDataManager& text = LoadShippedText();
    ASSERT_TRUE(text.GetLoadStatus().ok());
    EXPECT_TRUE(text.GetLinkIssues().empty()) << text.GetLinkIssues().front().message;
    EXPECT_EQ(text.LoadedCategoryCount, text.TotalCategoryCount);
    const auto fromText = CategoryTexts(*text.GetRoot());
    // A copy, not a reference: the table is static, and the second load writes to the same object.
    // With a reference the later comparison would hold the table against itself.
    const ZKGameConstantsTable constants = ZKGameConstants::Table;
    // What the split-out files must give back, before the tables go.
    std::map<uint32_t, std::string> stageTexts;
    for (const auto& [uid, stage] : ZKTagCategoryInstance<ZKStageCategory>::Get()->Datas)
        stageTexts[uid] = *ZKStageCategory::WriteTextStageFile(*stage);
    std::map<uint32_t, std::string> peakTexts;
    // TriPeaks stages go through the general object writer, while the stages above have a text
    // writer of their own; each must be compared later with the writer used here.
    for (const auto& [uid, stage] : ZKTagCategoryInstance<ZKTriPeaksStageCategory>::Get()->Datas)
        peakTexts[uid] = *ZKTagTextWriter().GetObjectText(*stage);
    // For tutorials only the number of steps is remembered, so the comparison below covers the
    // count and not the content of the steps.
    std::map<uint32_t, size_t> tutorialSteps;
    for (const auto& tutorial : ZKTagCategoryInstance<ZKTutorialCategory>::Get()->Datas)
        tutorialSteps[tutorial->UID] = tutorial->SequenceDataList.size();
    text.Clear();

    ZKTagDataManager binary(std::make_unique<ZKTagDiskSource>());
    LoadCompiled(binary, ZKLanguage::ENG);
    if (HasFatalFailure())
        return;
    EXPECT_TRUE(binary.GetLinkIssues().empty());
    EXPECT_EQ(ZKGameConstants::Table, constants);
    const auto fromBinary = CategoryTexts(*binary.GetRoot());
    // With equal sizes and each text name looked up in the binary map, neither load can have a
    // category the other lacks. A missing name makes at() throw, which gtest reports as a failure.
    ASSERT_EQ(fromBinary.size(), fromText.size());
    // The tables whose rows live in files of their own are compared row by row below.
    for (const auto& [name, body] : fromText)
    {
        if (name != "StageCategory" && name != "TriPeaksStageCategory" && name != "TutorialCategory")
        {
            EXPECT_EQ(fromBinary.at(name), body) << name;
        }
    }

    // The compiled tables leave the split-out rows to their files, which the
    // game reads on the first request of each.
    auto* stages = ZKTagCategoryInstance<ZKStageCategory>::Get();
    auto* peaks = ZKTagCategoryInstance<ZKTriPeaksStageCategory>::Get();
    auto* tutorials = ZKTagCategoryInstance<ZKTutorialCategory>::Get();
    EXPECT_EQ(stages->Datas.Size(), 0u);
    EXPECT_EQ(peaks->Datas.Size(), 0u);
    // Tutorials differ from the two stage tables: their rows stay in the compiled table and only
    // the step lists are split out. So the row count matches at once while each SequenceDataList
    // is still empty.
    ASSERT_EQ(tutorials->Datas.size(), tutorialSteps.size());
    for (const auto& tutorial : tutorials->Datas)
        EXPECT_TRUE(tutorial->SequenceDataList.empty()) << tutorial->UID;
    ASSERT_FALSE(stageTexts.empty());
    ASSERT_FALSE(peakTexts.empty());

    // Set before the first request, since the load type decides where a stage is looked for. The
    // read counter is reset before each group, so every stage must cost exactly one packaged read:
    // no more, and none served from elsewhere.
    SetLoadType(ZKTagLoadType::Release);
    m_packagedReads = 0;
    for (const auto& [uid, authored] : stageTexts)
    {
        const ZKStageData* stage = stages->GetStageByUID(uid);
        ASSERT_TRUE(stage) << uid;
        EXPECT_EQ(*ZKStageCategory::WriteTextStageFile(*stage), authored) << uid;
    }
    EXPECT_EQ(m_packagedReads, static_cast<int>(stageTexts.size()));
    m_packagedReads = 0;
    for (const auto& [uid, authored] : peakTexts)
    {
        const ZKTriPeaksStageData* stage = peaks->GetStageByUID(uid);
        ASSERT_TRUE(stage) << uid;
        EXPECT_EQ(*ZKTagTextWriter().GetObjectText(*stage), authored) << uid;
    }
    EXPECT_EQ(m_packagedReads, static_cast<int>(peakTexts.size()));
    m_packagedReads = 0;
    // Counts tutorials that do have steps; without it the size comparison could pass on a set
    // where each list is empty.
    int withSteps = 0;
    for (const auto& tutorial : tutorials->Datas)
    {
        auto list = tutorial->GetSequenceDataList();
        ASSERT_TRUE(list.ok()) << list.error().ToString();
        EXPECT_EQ((*list)->size(), tutorialSteps.at(tutorial->UID)) << tutorial->UID;
        withSteps += tutorialSteps.at(tutorial->UID) > 0 ? 1 : 0;
    }
    EXPECT_GT(withSteps, 0);
    // The expected count is the number of tutorials, not withSteps: a tutorial with no steps has a
    // file too, and asking for its list reads it.
    EXPECT_EQ(m_packagedReads, static_cast<int>(tutorials->Datas.size()));
    binary.Clear();
}

// A block value outside a byte stops the stage from ever starting (its layout
// checksum refuses it), so the checker refuses it too, naming the block's
// file and line and the stage.
TEST_F(ZKSampleContentTest, CheckerRefusesABlockValueOutsideAByte)
{
    // Works on a copy in the scratch folder, so the shipped tables are never edited. Called
    // without options, copy takes the files directly in the folder and does not descend into
    // subfolders.
    const auto copy = m_folder / "Tag";
    std::filesystem::copy(ShippedFolder(), copy);
    const auto stageFile = copy / "TagRoot_StageCategory.txt";
    std::string text = ReadText(stageFile);
    struct Case
    {
        const char* tag;   // as written in the file
        const char* field; // as reported
        const char* value;
        size_t block; // of stage 106
    };
    // One row per way to miss the range 0 to 255: well above it, below zero, and 256, the first
    // value too large. Each row edits a different block, so each problem must be reported at a
    // line of its own. The HP row also shows that the report uses the field's name, not the tag
    // written in the file.
    const Case cases[] = {
        {"Value01", "Value01", "300", 0},
        {"X", "X", "-1", 1},
        {"HP", "GimmickHP", "256", 2},
    };
    const size_t stage = text.find("{106}");
    ASSERT_NE(stage, std::string::npos);
    std::vector<std::string> expected;
    for (const Case& c : cases)
    {
        // Starts again from the stage's id for each case. That offset stays valid because the
        // edits all lie behind it, and earlier lines stay right because the cases go through the
        // blocks in rising order. The loop runs block + 1 times, and searching from block + 1
        // steps past the previous match: for block 2 it finds the third header after "{106}".
        size_t block = stage;
        for (size_t i = 0; i <= c.block; ++i)
        {
            block = text.find("<ZKBlockInfo$ZKBlockInfo$$>", block + 1);
            ASSERT_NE(block, std::string::npos);
        }
        const size_t header = text.find(std::string("<") + c.tag + "$int$$>", block);
        ASSERT_NE(header, std::string::npos) << c.tag;
        // Only the text between the braces is replaced, so the new value may be longer or shorter
        // than the old one without touching the tag.
        const size_t open = text.find('{', header);
        const size_t close = text.find('}', open);
        text.replace(open + 1, close - open - 1, c.value);
        // The record's line is that of its opening brace, below the class header.
        const size_t line = 2 + static_cast<size_t>(std::count(text.begin(), text.begin() + block, '\n'));
        expected.push_back("TagRoot_StageCategory.txt:" + std::to_string(line) + ": ZKBlockInfo." + c.field +
                           ": stage 106 block " + std::to_string(c.block) + ": " + c.value +
                           " does not fit in a byte");
    }
    // The stream is a temporary, so it is flushed and closed at the end of this statement, before
    // the checker opens the file.
    std::ofstream(stageFile, std::ios::binary | std::ios::trunc) << text;

    std::ostringstream report;
    EXPECT_EQ(ZKTagTool::Check(copy.string(), report), 1);
    for (const std::string& line : expected)
        EXPECT_NE(report.str().find(line), std::string::npos) << line << "\n" << report.str();
    // The total shows that the three edits are all the checker objects to, with no follow-up
    // problems from the same rows.
    EXPECT_NE(report.str().find("3 problem(s)"), std::string::npos) << report.str();
}

// Steps read from their own files in Release carry their texts at once, in
// the language the tables were loaded in.
TEST_F(ZKSampleContentTest, TutorialStepsReadOnRequestCarryTheirTexts)
{
    ZKTagDataManager binary(std::make_unique<ZKTagDiskSource>());
    // Loaded in Korean, so the texts compared below come from a language other than the English
    // used by the neighbouring tests.
    LoadCompiled(binary, ZKLanguage::KOR);
    if (HasFatalFailure())
        return;
    SetLoadType(ZKTagLoadType::Release);
    int texts = 0;
    for (const auto& tutorial : ZKTagCategoryInstance<ZKTutorialCategory>::Get()->Datas)
    {
        auto list = tutorial->GetSequenceDataList();
        ASSERT_TRUE(list.ok()) << list.error().ToString();
        for (const auto& step : **list)
        {
            // Steps may have no operator data, and a DialogUID of 0 means the step has no text;
            // neither is a failure.
            if (!step->OperatorData || step->OperatorData->DialogUID == 0)
                continue;
            const uint32_t id = step->OperatorData->DialogUID;
            EXPECT_FALSE(step->OperatorData->Dialog.empty()) << tutorial->UID << " text " << id;
            EXPECT_EQ(step->OperatorData->Dialog, ZKTextLookup::GetText(id)) << tutorial->UID;
            ++texts;
        }
    }
    // Guards the loop above: if the filter skipped nearly everything, the checks inside would pass
    // without having run.
    EXPECT_GT(texts, 10);
    binary.Clear();
}

// Every text a table names has its Korean and its English.
TEST_F(ZKSampleContentTest, EveryTextIdHasKoreanAndEnglish)
{
    ZKTagDataManager& manager = LoadShippedText();
    std::set<uint32_t> ids;
    const ZKTagRoot& root = *manager.GetRoot();
    for (int i = 0; i < root.GetCategoryCount(); ++i)
        CollectTextIds(*root.GetCategoryAt(i), ids);
    EXPECT_GT(ids.size(), 100u);

    // A text store apart from the manager's, loaded once and switched between passes, so it has to
    // hold both languages at the same time.
    ZKTextTableStore all;
    all.Init(ZKLanguage::ENG, true, 0);
    ASSERT_TRUE(all.LoadTextFile((ShippedFolder() / "TagRoot_S.txt").string()).ok());
    for (const ZKLanguage language : {ZKLanguage::KOR, ZKLanguage::ENG})
    {
        all.SetLanguage(language);
        for (uint32_t id : ids)
        {
            // Searching backwards from position 0 can match only at the start, so this is a prefix
            // test: a text that begins with the marker counts as absent, just like an empty one.
            const std::string& text = all.GetText(id);
            EXPECT_FALSE(text.empty() || text.rfind("[EmptyString]", 0) == 0)
                << "text " << id << " in " << ZKLanguageName(language);
        }
    }
}

// The set covers what the game's modes need from the start.
TEST_F(ZKSampleContentTest, TheSetHasEveryKindTheGameAsksFor)
{
    LoadShippedText();
    const auto* items = ZKTagCategoryInstance<ZKItemCategory>::Get();
    ASSERT_TRUE(items);
    // Kinds are compared by the class name from the meta, the same spelling the macro below turns
    // into a string.
    std::set<std::string> kinds;
    for (const auto& [uid, item] : items->Datas)
        kinds.insert(std::string(item->GetTagClassMeta()->GetTypeName()));
// Expands to one check per entry of ZK_ITEM_KINDS, so a kind added to that list fails here until
// the sample tables have an item of it.
#define ZK_SAMPLE_KIND_(kind, Class) EXPECT_TRUE(kinds.count(#Class)) << #Class;
    ZK_ITEM_KINDS(ZK_SAMPLE_KIND_)
#undef ZK_SAMPLE_KIND_
    const auto* fields = ZKTagCategoryInstance<ZKFieldCategory>::Get();
    ASSERT_TRUE(fields);
    size_t normalLevels = 0;
    for (const auto& list : fields->NormalFieldLists)
        normalLevels += list->FieldList.size();
    EXPECT_GE(fields->NormalFieldLists.size(), 2u);
    EXPECT_GE(normalLevels, 30u);
    EXPECT_FALSE(fields->InfiniteFieldList_Normal_A.empty());

    EXPECT_GE(ZKTagCategoryInstance<ZKStageCategory>::Get()->Datas.Size(), 12u);
    EXPECT_GE(ZKTagCategoryInstance<ZKTriPeaksStageCategory>::Get()->Datas.Size(), 4u);
    std::set<ZKTutorialStartConditionType> tutorialKinds;
    for (const auto& tutorial : ZKTagCategoryInstance<ZKTutorialCategory>::Get()->Datas)
        tutorialKinds.insert(tutorial->StartConditionData->TutorialStartConditionType);
// The same scheme for tutorials: each start condition in the list needs at least one tutorial that
// begins with it.
#define ZK_SAMPLE_TUTORIAL_(name, value)                                                                     \
    EXPECT_TRUE(tutorialKinds.count(ZKTutorialStartConditionType::name)) << #name;
    ZK_TUTORIAL_START_CONDITION_TYPES(ZK_SAMPLE_TUTORIAL_)
#undef ZK_SAMPLE_TUTORIAL_
}

TEST_F(ZKSampleContentTest, CheckerPassesTheSetAndNamesTheRowOfADanglingId)
{
    // The untouched set must pass first; otherwise the failure below could not be put down to the
    // edit.
    std::ostringstream ok;
    EXPECT_EQ(ZKTagTool::Check(ShippedFolder().string(), ok), 0) << ok.str();

    // One reward id of the shop table pointed at a drop that does not exist.
    const auto copy = m_folder / "Tag";
    std::filesystem::copy(ShippedFolder(), copy);
    const auto shopFile = copy / "TagRoot_ShopCategory.txt";
    std::string shops = ReadText(shopFile);
    // Three groups: the tag with its opening brace, the digits, and the closing brace. Only the
    // middle one is exchanged, so the layout and line numbers of the file stay the same.
    const std::regex firstReward(R"((<RewardID\$uint\$\$>\s*\{)(\d+)(\}))");
    std::smatch m;
    ASSERT_TRUE(std::regex_search(shops, m, firstReward));
    // Taken before shops is reassigned, because the match refers to positions inside the string;
    // the assignment below would leave it pointing at old contents. The value counts from 0, so
    // the edited line is line + 1.
    const size_t line = static_cast<size_t>(std::count(shops.begin(), shops.begin() + m.position(0), '\n'));
    shops = m.prefix().str() + m[1].str() + "99999" + m[3].str() + m.suffix().str();
    std::ofstream(shopFile, std::ios::binary | std::ios::trunc) << shops;

    std::ostringstream report;
    EXPECT_NE(ZKTagTool::Check(copy.string(), report), 0);
    const std::string out = report.str();
    EXPECT_NE(out.find("TagRoot_ShopCategory.txt:"), std::string::npos) << out;
    EXPECT_NE(out.find("ZKShopItemData.RewardID"), std::string::npos) << out;
    EXPECT_NE(out.find("99999"), std::string::npos) << out;
    // The row named begins above the edited line, inside the same entry.
    const std::regex where(R"(TagRoot_ShopCategory\.txt:(\d+):)");
    ASSERT_TRUE(std::regex_search(out, m, where)) << out;
    const size_t rowLine = std::stoul(m[1].str());
    EXPECT_LE(rowLine, line + 1);
    EXPECT_GT(rowLine + 60, line + 1);
}
