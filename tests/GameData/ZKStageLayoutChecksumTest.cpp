// The stage-layout checksum against vectors computed outside the game, its
// refusal of values that do not fit a byte, and its independence of the
// form the stage was read from.

#include "ZKStageLayoutChecksum.h"
#include "ZKContentObjectFile.h"
#include "ZKContentTestEnv.h"
#include "ZKGameDataQuery.h"
#include "ZKTagTextReader.h"

#include <fstream>
#include <map>
#include <sstream>

namespace T = ZKContentTestTables;

namespace
{
// Reads the expected checksums as a map from vector name to value. Each data line holds a name and
// a hexadecimal number split by white space, and if a name occurs twice the later line wins.
std::map<std::string, uint32_t> GoldenVectors()
{
    std::ifstream in(std::string(ZK_GOLDEN_DIR) + "/stage-layout-checksum.txt");
    std::map<std::string, uint32_t> vectors;
    std::string line;
    while (std::getline(in, line))
    {
        // Blank lines and lines starting with # carry no vector. Without this skip, stoul would
        // throw on the missing number.
        if (line.empty() || line[0] == '#')
            continue;
        std::istringstream fields(line);
        std::string name, hex;
        fields >> name >> hex;
        vectors[name] = static_cast<uint32_t>(std::stoul(hex, nullptr, 16));
    }
    return vectors;
}

ZKBlockInfo& AddBlock(ZKStageData& stage)
{
    return T::Add(stage.LayerData->BlockList);
}

// Builds a new two-block stage on every call, so a test can change its copy without touching
// another's. The values set here are tied to the "two-mixed-blocks" vector, so changing one means
// computing that vector again.
std::unique_ptr<ZKStageData> MixedStage()
{
    auto stage = std::make_unique<ZKStageData>();
    stage->UID = 1601;
    stage->NameTool = "checksum sample";
    ZKBlockInfo& a = AddBlock(*stage);
    a.BlockType = ZKBlockColor::Red;
    a.BlockTypeExt = static_cast<ZKBlockKind>(2);
    a.BlockPropType = ZKBlockOverlay::Jelly;
    a.BlockPropTypeExt = ZKBlockCover::Cement;
    a.GimmickHP = 2;
    a.PropHP = 1;
    a.PropExtHP = 5;
    a.Value01 = 7;
    // 255 is the largest value that fits a byte, the neighbour of the 256 refused further down.
    a.Value03 = 255;
    a.X = 3;
    a.Y = 8;
    ZKBlockInfo& b = AddBlock(*stage);
    b.BlockType = ZKBlockColor::Yellow;
    b.Y = 1;
    return stage;
}

// On an error this records a test failure and returns 0. A null stage also gives 0, but as a
// success, so the two cases differ only in the recorded failure.
uint32_t HashOk(const ZKStageData* stage)
{
    auto hash = ZKStageLayoutChecksum::GetStageLayoutHash(stage);
    EXPECT_TRUE(hash.ok()) << hash.error().ToString();
    return hash.ok() ? *hash : 0;
}
} // namespace

TEST(ZKStageLayoutChecksumTest, MatchesTheGoldenVectors)
{
    const auto golden = GoldenVectors();
    // Stops the test here if the vector file is missing or short, before golden.at() could throw
    // on an absent name.
    ASSERT_EQ(golden.size(), 4u);
    ZKStageData none, one, two;
    AddBlock(one);
    AddBlock(two);
    AddBlock(two);
    EXPECT_EQ(HashOk(&none), golden.at("no-blocks"));
    EXPECT_EQ(HashOk(&one), golden.at("one-zero-block"));
    EXPECT_EQ(HashOk(&two), golden.at("two-zero-blocks"));
    EXPECT_NE(HashOk(&one), HashOk(&two));
    EXPECT_EQ(HashOk(MixedStage().get()), golden.at("two-mixed-blocks"));
    EXPECT_EQ(HashOk(nullptr), 0u);
    EXPECT_EQ(*ZKGameDataQuery::GetStageLayoutHash(MixedStage().get()), golden.at("two-mixed-blocks"));
}

TEST(ZKStageLayoutChecksumTest, AValueOutsideAByteIsAnErrorNamingTheBlockAndField)
{
    // Cut down to a byte, these values would pass as valid ones: -1 as 255, 256 as 0, 300 as 44
    // and 1 << 20 as 0.
    const struct
    {
        const char* field;
        std::function<void(ZKBlockInfo&)> set;
    } cases[] = {
        {"X", [](ZKBlockInfo& b) { b.X = -1; }},
        {"Value01", [](ZKBlockInfo& b) { b.Value01 = 256; }},
        {"BlockType", [](ZKBlockInfo& b) { b.BlockType = static_cast<ZKBlockColor>(300); }},
        {"PropExtHP", [](ZKBlockInfo& b) { b.PropExtHP = 1 << 20; }},
    };
    for (const auto& c : cases)
    {
        // A fresh stage per case keeps the bad value of one case out of the next, so the error can
        // only name the field just set.
        auto stage = MixedStage();
        c.set(*stage->LayerData->BlockList[1]);
        auto hash = ZKStageLayoutChecksum::GetStageLayoutHash(stage.get());
        ASSERT_FALSE(hash.ok()) << c.field;
        EXPECT_EQ(hash.error().field, std::string("BlockList[1].") + c.field);
    }
}

// Only the block values count: what else the stage holds, and which form it
// was read from, leave the checksum alone.
class ZKStageLayoutChecksumFormsTest : public ZKContentTestEnv
{
};

TEST_F(ZKStageLayoutChecksumFormsTest, TextAndBinaryFormsOfAStageHashAlike)
{
    ZKRegisterContentTypes();
    const auto stage = MixedStage();
    const auto textPath = FixtureFolder() / "Stage_1601.txt";
    const auto binaryPath = FixtureFolder() / "Stage_1601.bytes";
    // In update mode both fixtures are written from MixedStage first, and the checks below then
    // read back those new files.
    if (UpdateFixtures())
    {
        std::ofstream(textPath, std::ios::binary) << *ZKTagTextWriter().GetObjectText(*stage);
        auto bytes = ZKStageCategory::WriteStageFile(*stage);
        std::ofstream(binaryPath, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes->data()), static_cast<std::streamsize>(bytes->size()));
    }

    std::ifstream textIn(textPath, std::ios::binary);
    std::stringstream text;
    text << textIn.rdbuf();
    auto fromText = ZKTagTextReader().ReadObject(text.str(), textPath.string());
    ASSERT_TRUE(fromText.ok()) << fromText.error().ToString();

    std::ifstream binaryIn(binaryPath, std::ios::binary);
    const std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(binaryIn)), {});
    ZKStageData fromBinary;
    ASSERT_TRUE(ZKStageCategory::CreateByMemoryStream(fromBinary, bytes).ok());

    const uint32_t expected = GoldenVectors().at("two-mixed-blocks");
    // The text reader returns a general object, hence the cast. Another type would give a null
    // pointer, which hashes to 0.
    EXPECT_EQ(HashOk(dynamic_cast<const ZKStageData*>(fromText->get())), expected);
    EXPECT_EQ(HashOk(&fromBinary), expected);

    auto renamed = MixedStage();
    renamed->NameTool = "another name";
    renamed->Version = 99;
    renamed->LayerData->SizeX = 9;
    EXPECT_EQ(HashOk(renamed.get()), expected);
}
