/*
 * Checks a play record along its whole way: built from a running play, packed into bytes, read
 * back and turned into the start of a resumed play. One golden record and its byte file anchor the
 * tests, which mostly change a copy in one place and look at how the outcome differs. The
 * serializer refuses values it cannot store exactly and bytes that do not fit the layout, while
 * the start builder also compares the record with the current build, fields and stages. The resume
 * tests share a fixture that swaps the global analytics sink and puts the old one back.
 */
#include "ZKAnalytics.h"
#include "ZKCommandQueue.h"
#include "ZKInGameTestSource.h"
#include "ZKIngameStartInfoBuilder.h"
#include "ZKPlayRecordSerializer.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

namespace
{
using namespace ZKInGameTest;
using Kind = ZKPlayCommandKind;
using Serializer = ZKPlayRecordSerializer;
using Bytes = std::vector<uint8_t>;

constexpr int32_t Build = 321;

// The record behind tests/golden/ingame-play-record.bin, which was written
// from the layout by a separate script, not by this serializer.
ZKPlayRecord GoldenRecord()
{
    // The size follows from the lists: 61 bytes for the fixed fields and the three list counts, 2
    // items of 6, 2 start items of 4 and 5 commands of 4 make 101. Changing a list here shifts the
    // byte offsets used by the damage tests. The item count 65535 is the largest that two bytes
    // hold.
    ZKPlayRecord r;
    r.Version = Build;
    r.FieldUID = 77;
    r.FieldLevel = 12;
    r.GameKind = 0;
    r.StageUID = 900;
    r.StageVersion = 5900;
    r.StageChecksum = 0xC0DE0002u;
    r.RevivalTurnBonus = 4;
    r.RandomSeed = 22;
    r.ElapsedPlayTime = 95;
    r.IsInfinite = false;
    r.MoveTurnCount = 25;
    r.Items = {{501, 3}, {502, 65535}};
    r.StartItems = {{601}, {602}};
    r.Commands = {ZKPlayCommand::Create(Kind::SwapBlock, 12, 13),
                  ZKPlayCommand::Create(Kind::SwapBlockInDirect, 3, 4, 17),
                  ZKPlayCommand::Create(Kind::UseItem, 1, 40), ZKPlayCommand::Create(Kind::Revival, 1),
                  ZKPlayCommand::Create(Kind::BuyItemCashShop, 2, 5)};
    return r;
}

Bytes GoldenBytes()
{
    // A file that cannot be opened gives an empty vector, not an error, so the first test asserts
    // the size before it compares contents.
    std::ifstream in(std::string(ZK_GOLDEN_DIR) + "/ingame-play-record.bin", std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Overwrites four bytes with the lowest byte first, as the layout stores integers; -2 becomes FE
// FF FF FF. All four bytes from the offset on must already exist, since the vector is not grown.
void PutInt(Bytes& b, size_t at, int32_t v)
{
    for (int i = 0; i < 4; ++i)
        b[at + static_cast<size_t>(i)] = static_cast<uint8_t>(static_cast<uint32_t>(v) >> (8 * i));
}

TEST(ZKPlayRecordSerializer, WritesAndReadsTheGoldenBytes)
{
    const Bytes golden = GoldenBytes();
    ASSERT_EQ(golden.size(), 101u);
    auto written = Serializer::Write(GoldenRecord());
    ASSERT_TRUE(written.ok()) << written.error().ToString();
    // Writing and reading are each held against the file. A round trip alone would still pass if
    // both sides made the same mistake.
    EXPECT_EQ(*written, golden);
    auto read = Serializer::Read(golden, Build);
    ASSERT_TRUE(read.ok()) << read.error().ToString();
    EXPECT_EQ(*read, GoldenRecord());
}

TEST(ZKPlayRecordSerializer, PacksCommandsIntoOneWordPerAction)
{
    // The kind sits in the lowest byte and the three values follow upwards: kind 0, 12 = 0x0C, 13
    // = 0x0D and an unused 0 give 0x000D0C00.
    EXPECT_EQ(*Serializer::PackCommand(ZKPlayCommand::Create(Kind::SwapBlock, 12, 13)), 0x000D0C00u);
    EXPECT_EQ(*Serializer::PackCommand(ZKPlayCommand::Create(Kind::BuyItemCashShop, 255, 255, 255)),
              0xFFFFFF07u);
    EXPECT_EQ(*Serializer::UnpackCommand(0x11040301u),
              ZKPlayCommand::Create(Kind::SwapBlockInDirect, 3, 4, 17));
}

TEST(ZKPlayRecordSerializer, RoundTripsEveryShapeOfRecord)
{
    struct Case
    {
        const char* name;
        ZKPlayRecord record;
        size_t size;
    };
    ZKPlayRecord empty;
    // The version has to match the build passed to Read, which otherwise stops after the version
    // and leaves the rest at defaults.
    empty.Version = Build;
    ZKPlayRecord extremes = GoldenRecord();
    extremes.FieldUID = 0xFFFFFFFFu;
    extremes.FieldLevel = -1;
    extremes.StageVersion = INT64_MIN;
    extremes.RandomSeed = INT32_MAX;
    extremes.IsInfinite = true;
    extremes.Items = {{0xFFFFFFFFu, 65535}};
    extremes.Commands = {ZKPlayCommand::Create(Kind::UseSkill, 0, 255, 255)};
    ZKPlayRecord long_ = GoldenRecord();
    // The remainder by 8 runs through all the known kinds, and the masks keep each value within
    // its byte, since Write would refuse a larger one. The 600 commands add 2400 bytes.
    for (uint32_t i = 0; i < 600; ++i)
        long_.Commands.push_back(
            ZKPlayCommand::Create(static_cast<Kind>(i % 8), i & 0xFF, (i * 7) & 0xFF, (i * 13) & 0xFF));
    const Case cases[] = {
        {"nothing recorded", empty, 61},
        {"extreme values", extremes, 61 + 6 + 8 + 4},
        {"a long play", long_, 101 + 2400},
    };
    for (const Case& c : cases)
    {
        auto bytes = Serializer::Write(c.record);
        ASSERT_TRUE(bytes.ok()) << c.name;
        EXPECT_EQ(bytes->size(), c.size) << c.name;
        auto back = Serializer::Read(*bytes, Build);
        ASSERT_TRUE(back.ok()) << c.name << ": " << back.error().ToString();
        EXPECT_EQ(*back, c.record) << c.name;
    }
}

// Each value has one byte in the packed word. Cut to that byte, block 256 would become block 0 and
// the replay would make another move, so Write fails instead.
TEST(ZKPlayRecordSerializer, RefusesToStoreAValueThatWouldReplayDifferently)
{
    struct Case
    {
        const char* name;
        ZKPlayCommand command;
    };
    const Case cases[] = {
        {"block uid of a big board", ZKPlayCommand::Create(Kind::SwapBlock, 256, 3)},
        {"target uid", ZKPlayCommand::Create(Kind::UseItem, 0, 3, 300)},
        {"fall count past 255", ZKPlayCommand::Create(Kind::SwapBlockInDirect, 1, 2, 256)},
        {"unknown kind", ZKPlayCommand::Create(static_cast<Kind>(8))},
        {"negative kind", ZKPlayCommand::Create(static_cast<Kind>(-1))},
    };
    for (const Case& c : cases)
    {
        ZKPlayRecord r = GoldenRecord();
        // Inserted between good commands, the bad one has index 2, and the error must name that
        // very entry.
        r.Commands.insert(r.Commands.begin() + 2, c.command);
        auto bytes = Serializer::Write(r);
        ASSERT_FALSE(bytes.ok()) << c.name;
        EXPECT_EQ(bytes.error().field, "Commands[2]") << c.name;
    }
}

TEST(ZKPlayRecordSerializer, DamagedBytesAreErrorsNeverPartialRecords)
{
    const Bytes golden = GoldenBytes();
    // Every cut short of the whole record falls inside some field or list.
    for (size_t n = 0; n < golden.size(); ++n)
        EXPECT_FALSE(Serializer::Read(std::span(golden).first(n), Build).ok()) << "cut at " << n;

    struct Case
    {
        const char* name;
        void (*damage)(Bytes&);
    };
    // Item count at 49, start items at 65, commands at 77.
    const Case cases[] = {
        {"negative item count", [](Bytes& b) { PutInt(b, 49, -1); }},
        {"negative start item count", [](Bytes& b) { PutInt(b, 65, -2); }},
        {"negative command count", [](Bytes& b) { PutInt(b, 77, INT32_MIN); }},
        {"item count past the end", [](Bytes& b) { PutInt(b, 49, 0x10000000); }},
        {"start item count past the end", [](Bytes& b) { PutInt(b, 65, 10); }},
        {"one command too many", [](Bytes& b) { PutInt(b, 77, 6); }},
        {"unknown command kind", [](Bytes& b) { b[81] = 0x08; }},
        {"bits above the kind", [](Bytes& b) { b[85] = 0x11; }},
    };
    for (const Case& c : cases)
    {
        Bytes b = golden;
        c.damage(b);
        EXPECT_FALSE(Serializer::Read(b, Build).ok()) << c.name;
    }
}

TEST(ZKPlayRecordSerializer, ReadsLeniently_WhereTheLayoutSaysSo)
{
    Bytes b = GoldenBytes();
    // Byte 44 holds IsInfinite, right after the 44 bytes of fields before it.
    b[44] = 2;
    b.insert(b.end(), {1, 2, 3, 4, 5});
    auto read = Serializer::Read(b, Build);
    ASSERT_TRUE(read.ok());
    EXPECT_TRUE(read->IsInfinite) << "any byte but 0 is true";
    ZKPlayRecord expect = GoldenRecord();
    expect.IsInfinite = true;
    EXPECT_EQ(*read, expect) << "bytes after the last command are ignored";

    // A record of another build is a success here, not an error, so a caller has to compare the
    // version before using the other fields.
    auto other = Serializer::Read(GoldenBytes(), Build + 1);
    ASSERT_TRUE(other.ok());
    ZKPlayRecord versionOnly;
    versionOnly.Version = Build;
    EXPECT_EQ(*other, versionOnly) << "another build's record is read no further than its version";
}

TEST(ZKPlayRecord, BuildTakesTheRunningPlay)
{
    Source source;
    source.AddStage(900);
    const uint32_t startItems[] = {601, 602};
    auto start = ZKIngameStartInfoBuilder::BuildFromField(source, 4, false, {77, 12, 900}, 900, startItems, 0,
                                                          ZKIngameGameKind::Normal);
    ASSERT_TRUE(start.ok());
    ZKCommandQueue queue;
    // The queue records the commands in order, and that order must survive, because the record is
    // compared as a whole.
    for (const ZKPlayCommand& c : GoldenRecord().Commands)
        queue.Record(c.Kind, c.Value01, c.Value02, c.Value03);

    auto record = ZKPlayRecord::Build(*start, queue, 22, 94.5f, Build);
    ASSERT_TRUE(record.has_value());
    ZKPlayRecord expect = GoldenRecord();
    expect.ElapsedPlayTime = 94; // halves to even
    EXPECT_EQ(*record, expect) << "the count of 70000 is kept as 65535";

    start->MyActorId = 2;
    // There is no record for this actor id: Build returns an empty optional, which callers must
    // check before use.
    EXPECT_FALSE(ZKPlayRecord::Build(*start, queue, 22, 0.0f, Build).has_value());
}

class ResumeFromRecord : public ::testing::Test
{
protected:
    Source source;
    std::shared_ptr<ZKAnalytics::Recorder> recorder = std::make_shared<ZKAnalytics::Recorder>();
    std::shared_ptr<ZKAnalytics::Sink> previous;

    ResumeFromRecord()
    {
        source.BuildNumber = Build;
        source.AddStage(900);
        source.Fields[{ZKIngameGameKind::Normal, 12}] = {77, 12, 900};
        // The sink is global, so the one in place is kept and the destructor restores it, even
        // after a failed assertion. Otherwise later tests would go on reporting into this
        // recorder.
        previous = ZKAnalytics::SetSink(recorder);
    }
    ~ResumeFromRecord() override { ZKAnalytics::SetSink(previous); }

    engine::Result<ZKIngameStartInfo> Resume(const ZKPlayRecord& r)
    {
        // Going through real bytes makes each resume test cover the serializer as well as the
        // builder.
        auto bytes = Serializer::Write(r);
        EXPECT_TRUE(bytes.ok());
        return ZKIngameStartInfoBuilder::BuildFromRecord(source, ZKIngameLoadType::LoadLastStage, *bytes);
    }
};

TEST_F(ResumeFromRecord, RebuildsTheStartWithTheStoredSeedAndActions)
{
    auto info = Resume(GoldenRecord());
    ASSERT_TRUE(info.ok()) << info.error().ToString();
    EXPECT_EQ(info->LoadType, ZKIngameLoadType::LoadLastStage);
    EXPECT_EQ(info->RandomSeed, 22);
    EXPECT_TRUE(info->SubRandomSeeds.empty()) << "the stored seed is the one the play used";
    EXPECT_EQ(info->Commands, GoldenRecord().Commands);
    EXPECT_EQ(info->ElapsedPlayTime, 95);
    EXPECT_EQ(info->Setting.MoveTurnCount, 25);
    EXPECT_EQ(info->FieldUID, 77u);
    EXPECT_EQ(info->RevivalTurnBonus, 4);
    ASSERT_EQ(info->Players.size(), 1u);
    EXPECT_EQ(info->Players[0].ConsumeItems, (std::vector<ZKPlayerItemEntry>{{501, 3}, {502, 65535}}));
    EXPECT_EQ(info->Players[0].StartItems, (std::vector<ZKPlayerStartItem>{{601}, {602}}));
    // A resume that works reports nothing; an event here would be a false alarm about the stage
    // version.
    EXPECT_EQ(recorder->GetEvents().size(), 0u);
}

TEST_F(ResumeFromRecord, RefusesARecordThatNoLongerFitsTheGame)
{
    struct Case
    {
        const char* name;
        void (*change)(ZKPlayRecord&);
    };
    // The source knows one field, at level 12, and one stage, 900, so each case breaks a single
    // condition while the rest of the record stays valid.
    const Case cases[] = {
        {"another build", [](ZKPlayRecord& r) { r.Version = Build + 1; }},
        {"a PvP play", [](ZKPlayRecord& r) { r.GameKind = 3; }},
        {"an unknown kind", [](ZKPlayRecord& r) { r.GameKind = -1; }},
        {"no field at that level", [](ZKPlayRecord& r) { r.FieldLevel = 13; }},
        {"no such stage", [](ZKPlayRecord& r) { r.StageUID = 901; }},
        {"another layout", [](ZKPlayRecord& r) { r.StageChecksum ^= 1; }},
    };
    for (const Case& c : cases)
    {
        ZKPlayRecord r = GoldenRecord();
        c.change(r);
        EXPECT_FALSE(Resume(r).ok()) << c.name;
    }
    // None of these refusals is reported. Only the outdated stage version below sends an event.
    EXPECT_EQ(recorder->GetEvents().size(), 0u);
    EXPECT_FALSE(
        ZKIngameStartInfoBuilder::BuildFromRecord(source, ZKIngameLoadType::LoadLastStage, Bytes{1, 2}).ok());

    ZKPlayRecord old = GoldenRecord();
    // One below the source's stage version of 5900. The event carries the stored version as SV and
    // the current one as LV.
    old.StageVersion = 5899;
    EXPECT_FALSE(Resume(old).ok());
    ASSERT_EQ(recorder->Count("dev_FailedCheckLastStageVersion"), 1u);
    EXPECT_EQ(recorder->GetEvents()[0].parameters,
              (ZKAnalytics::Parameters{{"StageUID", "900"}, {"SV", "5899"}, {"LV", "5900"}}));
}
} // namespace
