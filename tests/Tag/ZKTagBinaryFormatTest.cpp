/*
 * Pins the binary table format from both sides, using one sound table that exists as hand-written
 * bytes and as an object. The writer must turn the object into exactly those bytes, and the reader
 * must turn the bytes back into the same values. Other tests alter the bytes, or build short
 * inputs, to fix the edge rules for length prefixes, booleans, counts and trailing data. The last
 * test does the same round trip for the root header.
 */
#include "ZKTagBinaryInput.h"
#include "ZKTagBinaryOutput.h"
#include "ZKTagBinaryWriter.h"
#include "ZKTagTableReader.h"
#include "ZKTagTestBytes.h"
#include "ZKTagTestTypes.h"

#include <gtest/gtest.h>

namespace
{
// Spelled out by hand and not made with the writer, so a mistake that writer and reader share
// still shows. IsLoop is the last byte, which AnyNonZeroBooleanByteIsTrue relies on.
std::vector<uint8_t> SoundTableBytes()
{
    return ZKTagTestBytes()
        .Text("SoundCategory")
        .Hex("03 31 2E 30")
        .Text("ZKSoundCategory")
        .Text("SoundCategory")
        .Text("ZKSoundCategory")
        .Hex("01 00 00 00")
        .Hex("07 00 00 00")
        .Text("SoundData")
        .Text("ZKSoundData")
        .Hex("07 00 00 00")
        .Hex("05 43 6C 69 63 6B")
        .Hex("02 00 00 00")
        .Hex("08 75 69 5F 63 6C 69 63 6B")
        .Hex("00 00 80 3F")
        .Hex("00")
        .Get();
}

// Must agree field for field with SoundTableBytes. VersionString is not set here, yet the written
// bytes have to carry \"1.0\".
ZKSoundCategory SoundTable()
{
    ZKSoundCategory table;
    table.Name = "SoundCategory";
    auto sound = std::make_unique<ZKSoundData>();
    sound->UID = 7;
    sound->Name = "Click";
    sound->SoundType = ZKSoundType::Ui;
    sound->SoundClip = "ui_click";
    sound->Volume = 1.0f;
    sound->IsLoop = false;
    // The map key repeats the record's UID; both are stored, so both must be 7.
    table.Datas.Insert(7, std::move(sound));
    return table;
}

std::unique_ptr<ZKTagCategory> ReadCategoryOk(const std::vector<uint8_t>& bytes)
{
    ZKTagTableReader reader;
    ZKTagBinaryInput in(bytes);
    auto category = reader.ReadCategory(in);
    // A fatal assertion cannot be used in a function that returns a value, so a failed read is
    // recorded here and null returned. Callers that use the table check for null first.
    EXPECT_TRUE(category.ok()) << category.error().ToString();
    return category.ok() ? std::move(*category) : nullptr;
}
} // namespace

TEST(ZKTagBinaryFormat, SoundTableIsWrittenByteForByte)
{
    ZKTagBinaryOutput out;
    ASSERT_TRUE(ZKTagBinaryWriter().WriteCategory(SoundTable(), out).ok());
    EXPECT_EQ(out.GetBytes(), SoundTableBytes());
}

TEST(ZKTagBinaryFormat, SoundTableReadsBack)
{
    auto category = ReadCategoryOk(SoundTableBytes());
    ASSERT_NE(category, nullptr);
    auto* table = dynamic_cast<ZKSoundCategory*>(category.get());
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->Name, "SoundCategory");
    EXPECT_EQ(table->VersionString, "1.0");
    ASSERT_EQ(table->Datas.Size(), 1u);
    // Find leads to the owning pointer in the map, hence the two dereferences to reach the record.
    const ZKSoundData& sound = **table->Datas.Find(7);
    EXPECT_EQ(sound.UID, 7u);
    EXPECT_EQ(sound.Name, "Click");
    EXPECT_EQ(sound.SoundType, ZKSoundType::Ui);
    EXPECT_EQ(sound.SoundClip, "ui_click");
    EXPECT_EQ(sound.Volume, 1.0f);
    EXPECT_FALSE(sound.IsLoop);
}

TEST(ZKTagBinaryFormat, TextLengthPrefixes)
{
    struct Case
    {
        size_t length;
        std::vector<uint8_t> prefix;
    };
    // The prefix holds seven bits of the length per byte, low bits first, with 0x80 set while more
    // follow. For 300 = 2 * 128 + 44 the first byte is 44 + 0x80 = 0xAC and the second is 2. The
    // lengths 127, 128 and 16384 sit where the prefix grows.
    const Case cases[] = {
        {0, {0x00}}, {127, {0x7F}}, {128, {0x80, 0x01}}, {300, {0xAC, 0x02}}, {16384, {0x80, 0x80, 0x01}}};
    for (const Case& c : cases)
    {
        ZKTagBinaryOutput out;
        const std::string text(c.length, 'x');
        ASSERT_TRUE(out.WriteString(text));
        std::vector<uint8_t> prefix(out.GetBytes().begin(), out.GetBytes().begin() + c.prefix.size());
        EXPECT_EQ(prefix, c.prefix) << c.length;
        // The total shows that nothing else is written: length 300 gives 2 + 300 = 302 bytes.
        EXPECT_EQ(out.GetSize(), c.prefix.size() + c.length);

        ZKTagBinaryInput in(out.GetBytes());
        std::string back;
        ASSERT_TRUE(in.ReadString(back)) << c.length;
        EXPECT_EQ(back, text);
    }
}

TEST(ZKTagBinaryFormat, AnyNonZeroBooleanByteIsTrue)
{
    auto bytes = SoundTableBytes();
    bytes.back() = 0x02;
    auto category = ReadCategoryOk(bytes);
    ASSERT_NE(category, nullptr);
    EXPECT_TRUE((*static_cast<ZKSoundCategory&>(*category).Datas.Find(7))->IsLoop);
}

TEST(ZKTagBinaryFormat, ZeroAndNegativeCountsGiveEmptyContainers)
{
    // The second count is -1 as a signed 32-bit number. Read as unsigned it would ask for over
    // four billion records from an input that ends right there.
    for (const char* count : {"00 00 00 00", "FF FF FF FF"})
    {
        auto bytes = ZKTagTestBytes()
                         .Text("SoundCategory")
                         .Text("1.0")
                         .Text("ZKSoundCategory")
                         .Text("SoundCategory")
                         .Text("ZKSoundCategory")
                         .Hex(count)
                         .Get();
        auto category = ReadCategoryOk(bytes);
        ASSERT_NE(category, nullptr) << count;
        EXPECT_TRUE(static_cast<ZKSoundCategory&>(*category).Datas.Empty());
    }
}

TEST(ZKTagBinaryFormat, BytesAfterTheLastFieldAreIgnored)
{
    auto bytes = SoundTableBytes();
    // The table before these bytes is complete, so the reader must stop at its last field and not
    // insist on the end of input.
    bytes.insert(bytes.end(), {0xDE, 0xAD, 0xBE, 0xEF});
    EXPECT_NE(ReadCategoryOk(bytes), nullptr);
}

TEST(ZKTagBinaryFormat, RootHeader)
{
    ZKTagRoot root("TagRoot");
    // Four different bytes make the byte order visible: the low byte 01 is written first, giving
    // 01 02 03 00.
    root.Version = 0x00030201;
    root.CategoryNames = {"SoundCategory", "ItemCategory"};
    auto table = std::make_unique<ZKSoundCategory>();
    table->Name = "SoundCategory";
    root.AddCategory(std::move(table), false);

    // Only the loaded table is named: exactly the files written beside the root.
    ZKTagBinaryOutput out;
    ASSERT_TRUE(ZKTagBinaryWriter().WriteRootHeader(root, out).ok());
    const auto expected =
        ZKTagTestBytes().Text("TagRoot").Hex("01 02 03 00").Hex("01 00 00 00").Text("SoundCategory").Get();
    EXPECT_EQ(out.GetBytes(), expected);

    ZKTagTableReader reader;
    ZKTagBinaryInput in(out.GetBytes());
    // Language and uid kind are not in the header bytes. They come from this call and must arrive
    // in the string tables the reader attaches to the root.
    auto back = reader.ReadRootHeader(in, ZKLanguage::ENG, 3);
    ASSERT_TRUE(back.ok()) << back.error().ToString();
    EXPECT_EQ((*back)->Name, "TagRoot");
    EXPECT_EQ((*back)->Version, 0x00030201u);
    EXPECT_EQ((*back)->CategoryNames, std::vector<std::string>{"SoundCategory"});
    ASSERT_NE((*back)->GetStringTables(), nullptr);
    EXPECT_EQ((*back)->GetStringTables()->GetLanguage(), ZKLanguage::ENG);
    EXPECT_EQ((*back)->GetStringTables()->GetUidKind(), 3);
}
