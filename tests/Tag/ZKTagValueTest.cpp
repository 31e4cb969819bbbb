/*
 * Checks how a tag key packs into 32 bits, how version parts are combined, and how text turns into
 * typed values and back. Keys and versions are compared with packed numbers worked out by hand.
 * The converter tests go both ways: parsing by kind or by field gives a value or an error, and
 * formatting gives the text a value is written as. The last test changes the process-wide locale,
 * so it has to put it back before a check can end it early.
 */
#include "ZKTagKey.h"
#include "ZKTagTestTypes.h"
#include "ZKTagValueConverter.h"
#include "ZKTagVersion.h"

#include <gtest/gtest.h>

#include <clocale>
#include <locale>

TEST(ZKTagKey, PacksKindAndSerial)
{
    struct Case
    {
        uint8_t kind;
        uint32_t serial;
        uint32_t key;
    };
    // The kind fills the low byte and the serial the 24 bits above it: kind 3 with serial 5 gives
    // 5 * 256 + 3 = 1283. The third row fills every bit, so a shift or mask that is off by one
    // would show there.
    const Case cases[] = {{1, 1, 0x101}, {3, 5, 1283}, {0xFF, 0x00FFFFFF, 0xFFFFFFFF}, {0, 0, 0}};
    for (const Case& c : cases)
    {
        auto key = ZKTagKey::Make(c.kind, c.serial);
        ASSERT_TRUE(key.ok());
        EXPECT_EQ(key->GetValue(), c.key);
        EXPECT_EQ(key->GetKind(), c.kind);
        EXPECT_EQ(key->GetSerial(), c.serial);
    }
}

TEST(ZKTagKey, RefusesASerialBeyondItsBits)
{
    // Wrapping would give 0x01000001 the id of serial 0, another row.
    for (uint32_t serial : {0x01000000u, 0x0FFFFFFFu, 0xFFFFFFFFu})
    {
        // The largest serial that fits is 0x00FFFFFF, so the first one tried here, 0x01000000, is
        // just one past it.
        auto key = ZKTagKey::Make(1, serial);
        ASSERT_FALSE(key.ok()) << serial;
        EXPECT_EQ(key.error().message, "Overflow");
    }
}

TEST(ZKTagVersion, PartsAndBump)
{
    // Parts too wide for their place are cut, not refused: 0x1FF keeps 0xFF in the low byte, 2
    // takes the second byte, and 0x12345 keeps 0x2345 in the upper half.
    EXPECT_EQ(ZKTagVersion::Make(0x1FF, 2, 0x12345), 0x234502FFu);
    EXPECT_EQ(ZKTagVersion::BumpSecond(0xABCD07EFu), 0xABCD08EFu);
    // The second byte wraps from 0xFF to 0x00 without a carry, so the upper half stays 0xABCD.
    EXPECT_EQ(ZKTagVersion::BumpSecond(0xABCDFFEFu), 0xABCD00EFu);
}

TEST(ZKTagValueConverter, ParsesByKind)
{
    using K = ZKTagFieldKind;
    struct Case
    {
        K kind;
        const char* text;
        ZKTagValue value;
    };
    // Blanks around numbers and booleans are dropped, while a String keeps them. Each expected
    // value is spelled with its own C++ type, and the integer rows use numbers that need the
    // width: -9000000000 does not fit in 32 bits, and 4294967295 does not fit in a signed int. The
    // fractions are exact in binary, so comparing them with == is sound.
    const Case cases[] = {
        {K::Int, " -12 ", int32_t{-12}},
        {K::Int, "+7", int32_t{7}},
        {K::Int64, "-9000000000", int64_t{-9000000000LL}},
        {K::UInt, "4294967295", uint32_t{4294967295u}},
        {K::UniqueID, "1283", uint32_t{1283}},
        {K::Translation, "257", uint32_t{257}},
        {K::UInt64, "18446744073709551615", uint64_t{18446744073709551615ull}},
        {K::Float, "0.5", 0.5f},
        {K::Float, "-1.25e2", -125.0f},
        {K::Double, "\t2.5\n", 2.5},
        {K::Bool, "true", true},
        {K::Bool, " FALSE ", false},
        {K::String, " keep blanks ", std::string(" keep blanks ")},
        {K::Sprite, "", std::string()},
    };
    for (const Case& c : cases)
    {
        auto v = ZKTagValueConverter::ParseByKind(c.kind, c.text);
        // Stops before the value is read, as a failed result has none to compare.
        ASSERT_TRUE(v.ok()) << c.text << ": " << v.error().ToString();
        EXPECT_EQ(*v, c.value) << c.text;
    }
}

TEST(ZKTagValueConverter, RejectsWhatIsNotANumberOfTheKind)
{
    using K = ZKTagFieldKind;
    // Each text breaks one rule: 2147483648 is one more than an int32_t holds, "12x" and "1 2"
    // leave characters over after a valid number, and "1" is no boolean even though it is a
    // number. Map has no single-value text form, so it fails whatever the text.
    const std::pair<K, const char*> cases[] = {
        {K::Int, ""},      {K::Int, "12x"},     {K::Int, "2147483648"}, {K::UInt, "-1"},
        {K::Float, "1,5"}, {K::Float, "0.5.1"}, {K::Bool, "1"},         {K::Bool, "yes"},
        {K::Int64, "1 2"}, {K::Map, "{}"},      {K::Double, "--1"},
    };
    for (const auto& [kind, text] : cases)
        EXPECT_FALSE(ZKTagValueConverter::ParseByKind(kind, text).ok()) << text;
}

TEST(ZKTagValueConverter, EnumsByMemberNameOrNumber)
{
    // The pointer is dereferenced at once, so the sound class must go on describing a field with
    // exactly this name.
    const ZKTagFieldMeta& field = *ZKSoundData::StaticClassMeta().FindField("SoundType");
    EXPECT_EQ(*ZKTagValueConverter::ParseByField(field, " Music "), ZKTagValue(int32_t{3}));
    EXPECT_EQ(*ZKTagValueConverter::ParseByField(field, "2"), ZKTagValue(int32_t{2}));
    // No member has the value 77, yet the number is kept. Formatting gives "77" back below, so a
    // value unknown to the enum survives a round trip.
    EXPECT_EQ(*ZKTagValueConverter::ParseByField(field, "77"), ZKTagValue(int32_t{77}));
    // A misspelt member is an error, not a silent 0.
    EXPECT_FALSE(ZKTagValueConverter::ParseByField(field, "music").ok());
    EXPECT_EQ(ZKTagValueConverter::Format(int32_t{3}, &ZKTagEnumTraits<ZKSoundType>::Meta()), "Music");
    EXPECT_EQ(ZKTagValueConverter::Format(int32_t{77}, &ZKTagEnumTraits<ZKSoundType>::Meta()), "77");
}

TEST(ZKTagValueConverter, FormatsShortestRoundTrip)
{
    // The text is the shortest that reads back as the same float. 0.1f needs only "0.1", while a
    // third needs eight digits, since fewer would name a neighbouring float.
    EXPECT_EQ(ZKTagValueConverter::Format(0.1f), "0.1");
    EXPECT_EQ(ZKTagValueConverter::Format(1.0f / 3.0f), "0.33333334");
    EXPECT_EQ(ZKTagValueConverter::Format(2.5), "2.5");
    // Booleans are written with a capital; parsing ignores case, so this text can be read back.
    EXPECT_EQ(ZKTagValueConverter::Format(true), "True");
    EXPECT_EQ(ZKTagValueConverter::Format(uint32_t{4294967295u}), "4294967295");
    EXPECT_EQ(ZKTagValueConverter::Format(int64_t{-5}), "-5");
}

namespace
{
// A locale where "." groups digits and "," separates decimals.
struct ZKTestCommaPunct final : std::numpunct<char>
{
    char do_decimal_point() const override { return ','; }
    char do_thousands_sep() const override { return '.'; }
    // The string is one byte of value 3, not the character '3': digits are grouped in threes, and
    // a stream using this facet would print 1234567 as 1.234.567.
    std::string do_grouping() const override { return "\3"; }
};
} // namespace

// In a locale where "." groups digits the process locale would read "0.5" as 5.
TEST(ZKTagValueConverter, IgnoresTheProcessLocale)
{
    const char* names[] = {"de_DE.UTF-8", "de_DE.utf8", "fr_FR.UTF-8", "ru_RU.UTF-8"};
    const char* set = nullptr;
    // setlocale returns null for a locale that is not installed, so the loop stops at the first
    // name the machine knows.
    for (const char* n : names)
        if ((set = std::setlocale(LC_ALL, n)))
            break;
    // Without an installed one, the C++ global locale still gets the comma.
    const std::locale before = std::locale::global(std::locale(std::locale::classic(), new ZKTestCommaPunct));
    auto v = ZKTagValueConverter::ParseByKind(ZKTagFieldKind::Float, "0.5");
    // Read with this locale's rules, "1.234" would be 1234, because the dot would count as a group
    // separator.
    auto grouped = ZKTagValueConverter::ParseByKind(ZKTagFieldKind::Double, "1.234");
    const std::string formatted = ZKTagValueConverter::Format(1.5);
    const std::string big = ZKTagValueConverter::Format(1234567.0);
    // Both locales are restored before the first ASSERT, which returns from the test when it
    // fails. Checking earlier could leave the comma locale in place for every test that runs
    // afterwards in the same process.
    std::locale::global(before);
    std::setlocale(LC_ALL, "C");
    ASSERT_TRUE(v.ok());
    EXPECT_EQ(*v, ZKTagValue(0.5f));
    ASSERT_TRUE(grouped.ok());
    EXPECT_EQ(*grouped, ZKTagValue(1.234));
    EXPECT_EQ(formatted, "1.5");
    // Guards against grouping, "1.234.567", and equally against a switch to exponent form for a
    // larger number.
    EXPECT_EQ(big, "1234567");
}
