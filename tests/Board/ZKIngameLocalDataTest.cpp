/*
 * Checks locally stored game data against preferences held in memory. Entries are fetched by kind
 * together with the class the caller expects, and what they save must come back through a second
 * ZKIngameLocalData on the same preferences. The later tests plant their own text under the stage
 * key before Init and look at what the entry makes of it. The keys are spelled out in full,
 * because data saved under one key is not found under another.
 */
#include "ZKIngameLocalData.h"
#include "ZKIngameExplainShownEntry.h"
#include "ZKIngameLocalFlag.h"
#include "ZKIngameSeedHistoryEntry.h"
#include "ZKIngameStageInfoEntry.h"

#include "engine/Preferences.h"

#include <gtest/gtest.h>

namespace
{
using K = ZKIngameLocalKind;

// Prefs must stay declared before Data, which is constructed from it; members are built in the
// order of declaration.
struct Local
{
    engine::Preferences Prefs;
    ZKIngameLocalData Data{Prefs};
    Local()
    {
        // Comes before Init, so that the test neither reads nor changes preferences stored on the
        // machine.
        Prefs.UseMemoryOnly();
        Data.Init();
    }
};

// Must match the key of the StageInfo entry in the table below. With a stale key the planted texts
// would not be read, and the checks for defaults would pass without testing anything.
const std::string StageKey = "IngameData_StageInfo_1. 0. 0. 5";
} // namespace

TEST(ZKIngameLocalData, EveryKindHasItsEntryUnderItsStoredKey)
{
    struct Case
    {
        K kind;
        const char* key;
    };
    const Case cases[] = {
        {K::ItemExplain1, "IngameData_ItemExplain1_1. 0. 0. 1"},
        {K::ItemExplain2, "IngameData_ItemExplain2_1. 0. 0. 1"},
        {K::ItemExplain3, "IngameData_ItemExplain3_1. 0. 0. 1"},
        {K::StageInfo, "IngameData_StageInfo_1. 0. 0. 5"},
        {K::MakeSpecialBlock, "IngameData_MakeSpecialBlock_1. 0. 0. 1"},
        {K::IgnoreSubRandomSeed, "IngameData_IgnoreSubRandomSeed_1. 0. 0. 1"},
    };
    Local local;
    for (const Case& c : cases)
    {
        const auto* e = local.Data.GetEntry<ZKIngameLocalEntry>(c.kind);
        ASSERT_NE(e, nullptr);
        EXPECT_EQ(e->GetKey(), c.key);
    }
    EXPECT_EQ(local.Data.CreateEntry(K::MaxCount), nullptr);
    EXPECT_EQ(local.Data.GetEntry<ZKIngameExplainShownEntry>(K::MakeSpecialBlock)
                  ->GetSubKey(ZKIngameExplainShownEntry::CandyKey),
              "IngameData_MakeSpecialBlock_1. 0. 0. 1_Line2CandyExplain");
    // The entry exists, but it is not a ZKIngameLocalFlag, so the typed lookup gives null instead
    // of a wrongly cast pointer.
    EXPECT_EQ(local.Data.GetEntry<ZKIngameLocalFlag>(K::StageInfo), nullptr) << "another class gives none";
}

TEST(ZKIngameLocalData, FlagsReadTrueUntilWrittenAndOnlyAChangeIsWritten)
{
    Local local;
    EXPECT_TRUE(local.Data.GetFlag(K::ItemExplain1)) << "nothing stored yet";
    EXPECT_FALSE(local.Data.GetFlag(K::StageInfo)) << "no flag entry";
    local.Data.SetFlag(K::ItemExplain1, true);
    EXPECT_FALSE(local.Prefs.HasKey("IngameData_ItemExplain1_1. 0. 0. 1")) << "the same value writes nothing";
    local.Data.SetFlag(K::ItemExplain2, false);
    // The fallback of 7 tells a stored 0 from a missing key.
    EXPECT_EQ(local.Prefs.GetInt("IngameData_ItemExplain2_1. 0. 0. 1", 7), 0);

    local.Data.ResetAll();
    // After the reset the flags read false, even ItemExplain1, whose key had not been written
    // before.
    for (const K k : {K::ItemExplain1, K::ItemExplain2, K::ItemExplain3})
        EXPECT_FALSE(local.Data.GetFlag(k));
    EXPECT_FALSE(local.Data.IsExplainShown(true));
    local.Data.SetExplainShown(true, true);
    EXPECT_TRUE(local.Data.IsExplainShown(true));
    // The two arguments select separate marks, so setting one leaves the other unset.
    EXPECT_FALSE(local.Data.IsExplainShown(false));

    // A second start reads back what the first stored.
    local.Data.SaveAndClear();
    ZKIngameLocalData again(local.Prefs);
    again.Init();
    EXPECT_FALSE(again.GetFlag(K::ItemExplain1));
    EXPECT_TRUE(again.IsExplainShown(true));
}

TEST(ZKIngameLocalData, TheStageInProgressAndTheSeedHistoryRoundTrip)
{
    Local local;
    auto* stage = local.Data.GetEntry<ZKIngameStageInfoEntry>(K::StageInfo);
    // The bytes include 0, 128 and 255, so a conversion through a signed char would show up in the
    // round trip.
    stage->SetStageInfo(2, 41, {0, 7, 255, 128});
    stage->Save();
    auto* seeds = local.Data.GetEntry<ZKIngameSeedHistoryEntry>(K::IgnoreSubRandomSeed);
    // This uid is above 2147483647, the largest int32_t, so it survives only if it is stored as
    // unsigned.
    seeds->SetStageMapUid(4000000000u);
    for (const int32_t s : {5, -3, 5, 2147483647})
        seeds->AddIgnoredSeed(s);
    // The second 5 is dropped and the rest keep the order in which they were added, the negative
    // seed included.
    EXPECT_EQ(seeds->GetData().IgnoreRandomSeedList, (std::vector<int32_t>{5, -3, 2147483647}));
    seeds->Save();

    ZKIngameLocalData again(local.Prefs);
    again.Init();
    EXPECT_EQ(again.GetEntry<ZKIngameStageInfoEntry>(K::StageInfo)->GetData(), stage->GetData());
    EXPECT_EQ(again.GetEntry<ZKIngameSeedHistoryEntry>(K::IgnoreSubRandomSeed)->GetData(), seeds->GetData());
}

TEST(ZKIngameLocalData, StoredStageTextOutsideItsBoundsGivesTheDefaults)
{
    // A single bad part rejects the whole text: the first byte list fails on 256, and the valid
    // FieldLevel of 3 beside it is not kept either. The other texts break number ranges, repeat or
    // invent a field, or are malformed.
    const char* texts[] = {
        "",
        "not json",
        R"({"FieldType":1,"FieldLevel":3,"ExecuteCommandBytes":[1,256]})",
        R"({"FieldType":1,"FieldLevel":3,"ExecuteCommandBytes":[-1]})",
        R"({"FieldType":9,"FieldLevel":3,"ExecuteCommandBytes":[]})",
        R"({"FieldType":1,"FieldLevel":99999999999,"ExecuteCommandBytes":[]})",
        R"({"FieldType":1,"FieldType":2})",
        R"({"FieldType":1,"Other":2})",
        R"({"FieldType":1,"FieldLevel":3,"ExecuteCommandBytes":[1,2)",
        R"({"FieldType":1,"FieldLevel":3,"ExecuteCommandBytes":[1,,2]})",
        R"({"FieldType":1} trailing)",
    };
    for (const char* text : texts)
    {
        engine::Preferences prefs;
        prefs.UseMemoryOnly();
        prefs.SetString(StageKey, text);
        ZKIngameLocalData data(prefs);
        data.Init();
        EXPECT_EQ(data.GetEntry<ZKIngameStageInfoEntry>(K::StageInfo)->GetData(), ZKIngameStageInfoData{})
            << text;
    }
    engine::Preferences prefs;
    prefs.UseMemoryOnly();
    // ExecuteCommandBytes is absent here and the text is still accepted, so a missing field is no
    // error, unlike an unknown or repeated one.
    prefs.SetString(StageKey, R"( { "FieldLevel" : 3 , "FieldType":1 } )");
    ZKIngameLocalData data(prefs);
    data.Init();
    EXPECT_EQ(data.GetEntry<ZKIngameStageInfoEntry>(K::StageInfo)->GetData().FieldLevel, 3)
        << "field order and blanks are free";
}

TEST(ZKIngameLocalData, AStoredPlayRecordLargerThanTheBoundIsRefused)
{
    std::string text = R"({"FieldType":0,"FieldLevel":1,"ExecuteCommandBytes":[)";
    // Running up to and including the bound gives MaxCommandBytes + 1 elements, one too many. Each
    // is a valid 1, so the length alone is what gets the record refused.
    for (size_t i = 0; i <= ZKIngameStageInfoEntry::MaxCommandBytes; ++i)
        text += i ? ",1" : "1";
    text += "]}";
    engine::Preferences prefs;
    prefs.UseMemoryOnly();
    prefs.SetString(StageKey, text);
    ZKIngameLocalData data(prefs);
    data.Init();
    EXPECT_TRUE(data.GetEntry<ZKIngameStageInfoEntry>(K::StageInfo)->GetData().ExecuteCommandBytes.empty());
}
