// A tutorial that teaches a consume item: it waits for the item's
// explanation to open (the play reports ShowBlockInfo), so its start makes
// the explanations open again, whether its steps sit in the table or are
// read from their own file when it starts.
#include "ZKTutorialTestSupport.h"

#include "ZKContentObjectFile.h"
#include "ZKIngameLocalData.h"
#include "ZKIngameSceneParts.h"
#include "ZKStageCategory.h"
#include "ZKTutorialNames.h"

#include "engine/Preferences.h"

namespace
{
using Done = ZKTutorialCompleteType;
using K = ZKIngameLocalKind;

// Puts the test's own flag store behind the LocalData hook of the scene parts, so the flags a
// starting tutorial clears are the very ones AllSeen and NoneSeen read.
struct ZKTutorialBlockInfo : ZKTutorialTest
{
    ZKTutorialBlockInfo()
    {
        prefs.UseMemoryOnly();
        local.Init();
        // All three explanations begin as seen, so a cleared flag can only come from a tutorial's
        // start.
        for (const K k : {K::ItemExplain1, K::ItemExplain2, K::ItemExplain3})
            local.SetFlag(k, true);
        ZKIngameSceneParts::Get().LocalData = [this] { return &local; };
        // The stage environment is shared by the whole process. The copy serves twice: as the base
        // for the replaced loader and as the state the destructor puts back.
        saved = ZKStageCategory::GetEnvironment();
    }
    // The LocalData hook captures this fixture, so it has to go before the members it points to
    // are destroyed.
    ~ZKTutorialBlockInfo() override
    {
        ZKStageCategory::SetEnvironment(saved);
        ZKIngameSceneParts::Get().LocalData = nullptr;
    }
    // The tutorial's steps in their own file, as a shipped build reads them;
    // the table's row holds none.
    void ReadStepsFromTheirFile(uint32_t uid, std::vector<std::unique_ptr<ZKTutorialSequenceData>> steps)
    {
        ZKTutorialData file;
        file.UID = uid;
        for (auto& s : steps)
            file.SequenceDataList.push_back(std::move(s));
        // The steps go through the real object file format, so the controller has to parse them
        // back as it would a packaged file.
        auto bytes = ZKContentWriteObjectFile(file);
        ASSERT_TRUE(bytes.ok());
        ZKStageCategory::Environment env = saved;
        env.LoadType = ZKTagLoadType::Release;
        const std::string name = std::string(ZKTutorialData::ms_FilePath) + ZKTutorialData::GetFileKeyName(uid);
        // The loader keeps its own copies of the name and the bytes because it is called after
        // this function has returned. It answers for this one file and gives nullopt for other
        // names.
        env.LoadPackaged = [name, data = *bytes](const std::string& asked) -> std::optional<std::vector<uint8_t>>
        {
            if (asked != name)
                return std::nullopt;
            return data;
        };
        ZKStageCategory::SetEnvironment(std::move(env));
    }
    // Not the opposite of NoneSeen: with only one or two flags cleared both answer false, so the
    // three have to change together.
    bool AllSeen() const
    {
        return local.GetFlag(K::ItemExplain1) && local.GetFlag(K::ItemExplain2) && local.GetFlag(K::ItemExplain3);
    }
    bool NoneSeen() const
    {
        return !local.GetFlag(K::ItemExplain1) && !local.GetFlag(K::ItemExplain2) &&
               !local.GetFlag(K::ItemExplain3);
    }

    // Declared before the local data, which is built on it: members are constructed in this order
    // and destroyed in reverse.
    engine::Preferences prefs;
    ZKIngameLocalData local{prefs};
    ZKStageCategory::Environment saved;
};

// Rows are held by unique_ptr, which an initializer list cannot hand over, so a test names the
// kinds and the rows are made here.
std::vector<std::unique_ptr<ZKTutorialSequenceData>> Steps(std::initializer_list<Done> kinds)
{
    std::vector<std::unique_ptr<ZKTutorialSequenceData>> steps;
    for (const Done kind : kinds)
        steps.push_back(Step(kind));
    return steps;
}
} // namespace

TEST_F(ZKTutorialBlockInfo, ATutorialWaitingForAnItemsExplanationMakesItOpenAgain)
{
    const struct
    {
        const char* what;
        bool stepsInTheirFile;
        std::initializer_list<Done> steps;
        bool cleared;
    } cases[] = {
        {"steps in the table", false, {Done::ClickOperator, Done::ShowBlockInfo, Done::SelectItem}, true},
        {"steps read when it starts", true, {Done::ClickOperator, Done::ShowBlockInfo}, true},
        {"no explanation step", false, {Done::ClickOperator, Done::SelectItem}, false},
        {"no explanation step, read when it starts", true, {Done::SwapBlock}, false},
    };
    uint32_t uid = 700;
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.what);
        for (const K k : {K::ItemExplain1, K::ItemExplain2, K::ItemExplain3})
            local.SetFlag(k, true);
        // The loop leaves earlier rows in the table. A fresh number per case, 701 to 704, serves
        // as both UID and trigger value, so the trigger reaches this case's tutorial alone.
        ++uid;
        if (c.stepsInTheirFile)
        {
            // The loader is in place before the tutorial starts, and the row added next has no
            // steps, so the steps can only come from the file.
            ReadStepsFromTheirFile(uid, Steps(c.steps));
            AddTutorial(uid, ZKTutorialStartConditionType::IngameStageStart, uid, ZKTutorialCompleteSendType::NotSend);
        }
        else
            AddTutorial(uid, ZKTutorialStartConditionType::IngameStageStart, uid, ZKTutorialCompleteSendType::NotSend,
                        Steps(c.steps));
        Start();
        controller.NotifyTrigger(ZKTutorialStartConditionType::IngameStageStart, uid);
        Frames(1);
        ASSERT_NE(controller.CurrentTutorial(), nullptr);
        EXPECT_EQ(controller.CurrentTutorial()->UID, uid);
        if (c.cleared)
            EXPECT_TRUE(NoneSeen());
        else
            EXPECT_TRUE(AllSeen());
        // Ends the tutorial so the next case finds none running; the environment goes back too, or
        // a later case would still meet this one's loader.
        controller.OnSkip();
        Frames(1);
        ZKStageCategory::SetEnvironment(saved);
    }
}

// The step waiting for the explanation ends when the play reports it, and
// no other report ends it.
TEST_F(ZKTutorialBlockInfo, TheExplanationsOpeningCompletesItsStep)
{
    AddTutorial(801, ZKTutorialStartConditionType::IngameStageStart, 801, ZKTutorialCompleteSendType::NotSend,
                Steps({Done::ShowBlockInfo, Done::SelectItem}));
    Start();
    controller.NotifyTrigger(ZKTutorialStartConditionType::IngameStageStart, 801);
    Frames(1);
    // A stage-start step waits to be begun, and until then no report counts for it.
    ASSERT_TRUE(controller.BeginCurrentStep());
    EXPECT_FALSE(ZKTutorialNames::TryCompleteByOperation(Done::SelectItem));
    EXPECT_FALSE(ZKTutorialNames::TryCompleteByOperation(Done::UseItem));
    EXPECT_EQ(controller.CurrentStepIndex(), 0);
    // True here means that the tutorial moved on to its next step, as the index confirms.
    EXPECT_TRUE(ZKTutorialNames::TryCompleteByOperation(Done::ShowBlockInfo));
    EXPECT_EQ(controller.CurrentStepIndex(), 1);
}
