/*
 * Feeds the table reader cut, damaged and hand-built bytes and checks that it answers with errors
 * that name the cause. The sweeps start from one valid table made by the writer, while the single
 * cases append chosen bytes to a valid sound table header so that the fault lies exactly where
 * intended. All of them go through one helper that reduces a read to its status. The hand-built
 * bytes depend on the stored layout, so a layout change means changing them too.
 */
#include "ZKTagBinaryWriter.h"
#include "ZKTagTableReader.h"
#include "ZKTagTestBytes.h"
#include "ZKTagTestTypes.h"

#include <gtest/gtest.h>

namespace
{
// A table holding every kind, polymorphic records and translations: the input
// the sweeps cut and damage.
std::vector<uint8_t> RichTable()
{
    ZKTestItemCategory table;
    table.Name = "ItemCategory";
    // The weapon goes into a map and the money record into a list, so both kinds of container hold
    // a class derived from their declared one.
    auto w = std::make_unique<ZKTestItemData_Weapon>();
    w->UID = 1;
    w->SkillRefUIDList = {1, 2, 3};
    w->NameUID = 0x101;
    w->IconSprite = "sword";
    table.Datas.Insert(1, std::move(w));
    auto m = std::make_unique<ZKTestItemData_Money>();
    m->UID = 2;
    m->Amount = 99;
    table.Featured.push_back(std::move(m));
    ZKTagBinaryOutput out;
    EXPECT_TRUE(ZKTagBinaryWriter().WriteCategory(table, out).ok());
    return out.TakeBytes();
}

engine::Status Read(const std::vector<uint8_t>& bytes)
{
    // The store is set up but gets no entries, so ids such as 0x101 are looked up without a match.
    // It is declared before the reader that is given its address, and so outlives it.
    ZKTextTableStore store;
    store.Init(ZKLanguage::ENG, false, 1);
    ZKTagTableReader reader;
    reader.SetStringTableStore(&store);
    ZKTagBinaryInput in(bytes);
    auto c = reader.ReadCategory(in);
    if (!c.ok())
        return c.error();
    // An empty status means success; the table that was read is dropped.
    return {};
}

std::vector<uint8_t> SoundHeader()
{
    // Table name, version and table class come first, then the tag and class name that precede a
    // record. The next bytes expected are the four of the map's count.
    return ZKTagTestBytes()
        .Text("SoundCategory")
        .Text("1.0")
        .Text("ZKSoundCategory")
        .Text("SoundCategory")
        .Text("ZKSoundCategory")
        .Get();
}

std::vector<uint8_t> Concat(std::vector<uint8_t> a, const std::vector<uint8_t>& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// Fixed-seed bytes for the garbage sweep; reproducible on every run.
uint32_t NextRandom(uint32_t& state)
{
    // A xorshift step: the state must start nonzero, since zero would only ever produce zero
    // again.
    state ^= state << 13;
    state ^= state >> 17;
    state ^= state << 5;
    return state;
}
} // namespace

TEST(ZKTagReaderErrors, EveryTruncationIsAnError)
{
    const auto bytes = RichTable();
    // The whole table must read well first, or the failures below would prove nothing about the
    // cuts.
    ASSERT_TRUE(Read(bytes).ok());
    // Runs from the empty input to one byte short; the full length is left out because it is
    // valid.
    for (size_t n = 0; n < bytes.size(); ++n)
    {
        auto s = Read(std::vector<uint8_t>(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(n)));
        ASSERT_FALSE(s.ok()) << "cut at " << n;
        EXPECT_FALSE(s.error().message.empty());
    }
}

TEST(ZKTagReaderErrors, DamagedBytesNeverCrash)
{
    const auto bytes = RichTable();
    uint32_t state = 0x2545F491u;
    // Every byte set to a few telling values, then random rewrites of several bytes.
    for (size_t i = 0; i < bytes.size(); ++i)
        for (uint8_t v : {0x00, 0x7F, 0x80, 0xFF})
        {
            // Each trial starts from the intact bytes, so damage doesn't add up. The result is
            // ignored because a changed byte inside a text or number can still give a valid table.
            auto damaged = bytes;
            damaged[i] = v;
            (void)Read(damaged);
        }
    for (int round = 0; round < 2000; ++round)
    {
        auto damaged = bytes;
        // The four positions may coincide, so a round rewrites at most four bytes.
        for (int k = 0; k < 4; ++k)
            damaged[NextRandom(state) % damaged.size()] = static_cast<uint8_t>(NextRandom(state));
        (void)Read(damaged);
    }
    for (int round = 0; round < 500; ++round)
    {
        // Lengths run from 0 to 95. The valid header in front makes the reader get as far as the
        // map instead of stopping at the table name.
        std::vector<uint8_t> garbage(NextRandom(state) % 96);
        for (auto& b : garbage)
            b = static_cast<uint8_t>(NextRandom(state));
        const bool ok = Read(Concat(SoundHeader(), garbage)).ok();
        if (garbage.size() < 4) // not even the map's count
        {
            EXPECT_FALSE(ok);
        }
    }
}

TEST(ZKTagReaderErrors, BadInputsGiveTheirErrors)
{
    struct Case
    {
        const char* name;
        std::vector<uint8_t> bytes;
        const char* message; // a part of the error text
    };
    // After the header, 01 00 00 00 is a count of one and 07 00 00 00 the key. FF FF FF 7F is a
    // count of 2147483647. In a length prefix each byte gives seven bits and its high bit asks for
    // another byte, so FF FF FF FF 0F comes to 0xFFFFFFFF, and five bytes of 80 ask for a sixth.
    // The table class is checked from the third text, so the last two cases can end there.
    const std::vector<Case> cases = {
        {"oversized map count", Concat(SoundHeader(), ZKTagTestBytes().Hex("FF FF FF 7F").Get()), "exceeds"},
        {"oversized text length",
         Concat(SoundHeader(), ZKTagTestBytes().Hex("01 00 00 00 07 00 00 00 FF FF FF FF 0F").Get()),
         "out of range"},
        {"text length prefix of six bytes",
         Concat(SoundHeader(), ZKTagTestBytes().Hex("01 00 00 00 07 00 00 00 80 80 80 80 80 01").Get()),
         "five bytes"},
        {"unknown record type",
         Concat(SoundHeader(),
                ZKTagTestBytes().Hex("01 00 00 00 07 00 00 00").Text("X").Text("ZKNoSuchData").Get()),
         "unknown record type 'ZKNoSuchData'"},
        {"record that is not the map's value class",
         Concat(
             SoundHeader(),
             ZKTagTestBytes().Hex("01 00 00 00 07 00 00 00").Text("ItemData").Text("ZKTestItemData").Get()),
         "is not a ZKSoundData"},
        {"unknown table type", ZKTagTestBytes().Text("Sound").Text("1.0").Text("ZKNoSuchCategory").Get(),
         "unknown table type 'ZKNoSuchCategory'"},
        {"record class in a table header",
         ZKTagTestBytes().Text("Sound").Text("1.0").Text("ZKSoundData").Get(), "is not a table type"},
    };
    for (const Case& c : cases)
    {
        auto s = Read(c.bytes);
        ASSERT_FALSE(s.ok()) << c.name;
        EXPECT_NE(s.error().ToString().find(c.message), std::string::npos)
            << c.name << ": " << s.error().ToString();
    }
}

TEST(ZKTagReaderErrors, DuplicateMapKeyNamesTheKeyAndMember)
{
    // The count of two is honest, so the repeated key is the only fault.
    std::vector<uint8_t> bytes = Concat(SoundHeader(), ZKTagTestBytes().Hex("02 00 00 00").Get());
    // Both rounds add the same complete record under key 7. Its 00 00 80 3F is the float 1.0 in
    // little-endian order.
    for (int i = 0; i < 2; ++i)
        bytes = Concat(bytes, ZKTagTestBytes()
                                  .Hex("07 00 00 00")
                                  .Text("SoundData")
                                  .Text("ZKSoundData")
                                  .Hex("07 00 00 00 00 02 00 00 00 00 00 00 80 3F 00")
                                  .Get());
    auto s = Read(bytes);
    ASSERT_FALSE(s.ok());
    EXPECT_NE(s.error().message.find("duplicate map key 7"), std::string::npos) << s.error().ToString();
    EXPECT_EQ(s.error().field, "ZKSoundCategory.Datas");
}

TEST(ZKTagReaderErrors, TheInnermostMemberIsNamed)
{
    auto bytes = RichTable();
    // An empty text takes one byte and each id four, so 1 + 4 + 4 + 3 = 12, which leaves Amount
    // with five of its eight bytes.
    bytes.resize(bytes.size() - 12); // IconSprite, NameUID, UID and 3 bytes of Amount
    auto s = Read(bytes);
    ASSERT_FALSE(s.ok());
    // The money record sits in the Featured list, yet the error names the member being read and
    // not the list around it.
    EXPECT_EQ(s.error().field, "ZKTestItemData_Money.Amount");
    EXPECT_NE(s.error().message.find("truncated"), std::string::npos);
}
