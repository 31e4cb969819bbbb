/*
 * Runs the colour, rectangle and list helpers over small tables of inputs and expected results.
 * The rows concentrate on the edges: malformed text, channels out of range or NaN, sizes that
 * shrink, grow or stay, and copies of a container onto itself. Two colour conversions that look
 * alike round differently, and the tables hold both to their own rule.
 */
#include "ZKColorHex.h"
#include "ZKColorUtil.h"
#include "ZKListUtil.h"
#include "ZKRectUtil.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>

using engine::Color;
using engine::Color32;

TEST(ZKColorUtil, ParseHexRgb)
{
    struct Case
    {
        const char* text;
        bool ok;
        Color32 color;
    };
    // Six hex digits of either case are needed at the start. Anything after them is ignored, so
    // the 99 in "0a0B0c99" does not become alpha, which is 255 on success. A '#' or a space counts
    // as a bad digit rather than being skipped.
    const Case cases[] = {
        {"FF7F00", true, {255, 127, 0, 255}},
        {"ff7f00", true, {255, 127, 0, 255}},
        {"0a0B0c99", true, {10, 11, 12, 255}},
        {"FF7F0", false, {}},
        {"#FF7F00", false, {}},
        {"GG0000", false, {}},
        {"", false, {}},
        {"12 456", false, {}},
    };
    for (const auto& c : cases)
    {
        auto r = ZKColorUtil::ParseHexRgb(c.text);
        ASSERT_EQ(r.ok(), c.ok) << c.text;
        if (c.ok)
        {
            EXPECT_EQ(*r, c.color) << c.text;
        }
    }
}

TEST(ZKColorUtil, WordsAndColours)
{
    // ColorToUInt puts red in the top byte and alpha in the lowest.
    const uint32_t red = ZKColorUtil::ColorToUInt({1, 0, 0, 1});
    EXPECT_EQ(red, 0xFF0000FFu);
    EXPECT_EQ(ZKColorUtil::UIntToColor(red), (Color{1, 0, 0, 1}));
    EXPECT_EQ(ZKColorUtil::PackedToColor(ZKPackedColor(0, 51, 255, 0)), (Color{0, 0.2f, 1, 0}));
    // The packed colour has the opposite byte order to ColorToUInt: red is the lowest byte and
    // alpha the highest, so a word from one must not be handed to the other.
    const ZKPackedColor packed(0x11223344u);
    EXPECT_EQ(packed.r(), 0x44);
    EXPECT_EQ(packed.a(), 0x11);

    struct Case
    {
        float channel;
        uint8_t byte;
    };
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // 0.5 * 255 = 127.5 goes to the even 128; 2.5 / 255 * 255 lands near 2.5.
    const Case cases[] = {{0, 0}, {1, 255}, {0.5f, 128}, {-1, 0}, {7, 255}, {nan, 0}, {1.0f / 255, 1}};
    for (const auto& c : cases)
        EXPECT_EQ(ZKColorUtil::ChannelToByte(c.channel), c.byte) << c.channel;

    // Each byte becomes byte / 255 as a float, and rounding to nearest brings it back exactly;
    // plain truncation could lose one where the product lands just under a whole number.
    for (uint32_t word : {0u, 0xFFFFFFFFu, 0x80402010u, 0x01020304u})
        EXPECT_EQ(ZKColorUtil::ColorToUInt(ZKColorUtil::UIntToColor(word)), word) << word;
}

TEST(ZKColorHex, ColorToHex)
{
    struct Case
    {
        Color color;
        const char* hex;
    };
    // Here channels are truncated, not rounded: 0.5 * 255 = 127.5 gives 7F, although ChannelToByte
    // makes 128 of it. Alpha has no place in the text, so 0.3 leaves no trace.
    const Case cases[] = {
        {{1, 0.5f, 0, 0.3f}, "FF7F00"},
        {{0, 0, 0, 1}, "000000"},
        {{1, 1, 1, 1}, "FFFFFF"},
        {{0.06f, 0.5f, 0.95f}, "0F7FF2"},
        // Out of range channels are clamped instead of reading past the digits.
        {{2, -1, std::numeric_limits<float>::quiet_NaN()}, "FF0000"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ZKColorHex::ColorToHex(c.color), c.hex);
    EXPECT_EQ(ZKColorHex::HexDigit(10), "A");
    EXPECT_EQ(ZKColorHex::HexDigit(16), "");
    EXPECT_EQ(ZKColorHex::HexDigit(-1), "");
}

TEST(ZKRectUtil, Union)
{
    struct Case
    {
        engine::Rect a, b, out;
    };
    // Rectangles are x, y, width, height. In the second row x runs from -5 to 1 and y from -1 to
    // 3, hence a size of 6 by 4.
    const Case cases[] = {
        {{0, 0, 2, 2}, {1, 1, 2, 2}, {0, 0, 3, 3}},
        {{-5, 2, 1, 1}, {0, -1, 1, 1}, {-5, -1, 6, 4}},
        {{0, 0, 10, 10}, {2, 2, 1, 1}, {0, 0, 10, 10}},
    };
    for (const auto& c : cases)
    {
        EXPECT_EQ(ZKRectUtil::Union(c.a, c.b), c.out);
        EXPECT_EQ(ZKRectUtil::Union(c.b, c.a), c.out);
    }
}

TEST(ZKListUtil, ResizeList)
{
    struct Case
    {
        size_t count;
        bool keep;
        std::vector<int> out;
    };
    const std::vector<int> ten = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
    // Without keep every element is reset to the default, even when the count stays at 10; with
    // keep only the added tail is.
    const Case cases[] = {
        {4, true, {1, 2, 3, 4}},
        {4, false, {0, 0, 0, 0}},
        {12, true, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 0, 0}},
        {12, false, std::vector<int>(12, 0)},
        {10, true, ten},
        {10, false, std::vector<int>(10, 0)},
        {0, true, {}},
    };
    for (const auto& c : cases)
    {
        std::vector<int> list = ten;
        EXPECT_TRUE(ZKListUtil::ResizeList(list, c.count, c.keep));
        EXPECT_EQ(list, c.out) << c.count << " keep " << c.keep;
    }
}

TEST(ZKListUtil, ArraysAbsentAndEmptyDiffer)
{
    std::optional<std::vector<std::string>> array = std::vector<std::string>{"a", "b", "c"};
    ZKListUtil::ResizeArray(array, 2, true);
    EXPECT_EQ(array, (std::vector<std::string>{"a", "b"}));
    ZKListUtil::ResizeArray(array, 4, true);
    EXPECT_EQ(array, (std::vector<std::string>{"a", "b", "", ""}));
    ZKListUtil::ResizeArray(array, 3, false);
    EXPECT_EQ(array, (std::vector<std::string>{"", "", ""}));
    // A count of zero makes the array absent instead of leaving an empty one.
    ZKListUtil::ResizeArray(array, 0, true);
    EXPECT_FALSE(array.has_value());
    std::optional<std::vector<int>> none;
    ZKListUtil::ResizeArray(none, 2, true);
    EXPECT_EQ(none, (std::vector<int>{0, 0}));

    std::optional<std::vector<int>> target = std::vector<int>{9};
    // An empty source is treated like an absent one: the target keeps what it had. Only a source
    // with elements replaces it.
    ZKListUtil::CopyArray(std::optional<std::vector<int>>(std::vector<int>{}), target);
    EXPECT_EQ(target, (std::vector<int>{9}));
    ZKListUtil::CopyArray(std::optional<std::vector<int>>(), target);
    EXPECT_EQ(target, (std::vector<int>{9}));
    ZKListUtil::CopyArray(std::optional<std::vector<int>>(std::vector<int>{1, 2}), target);
    EXPECT_EQ(target, (std::vector<int>{1, 2}));
    // Source and target are the same object, so the copy must not clear the target before reading
    // it.
    ZKListUtil::CopyArray(target, target);
    EXPECT_EQ(target, (std::vector<int>{1, 2}));
}

TEST(ZKListUtil, CopyListAndRemoveDuplicates)
{
    std::vector<int> target = {7, 7, 7, 7};
    ZKListUtil::CopyList(std::vector<int>{1, 2}, target);
    EXPECT_EQ(target, (std::vector<int>{1, 2}));
    ZKListUtil::CopyList(target, target);
    EXPECT_EQ(target, (std::vector<int>{1, 2}));

    std::vector<std::string> names = {"b", "a", "b", "c", "a", "b"};
    // The first occurrence of each value stays in its place, so the order is b, a, c and not
    // sorted.
    ZKListUtil::RemoveDuplicates(names);
    EXPECT_EQ(names, (std::vector<std::string>{"b", "a", "c"}));
    std::vector<int> empty;
    ZKListUtil::RemoveDuplicates(empty);
    EXPECT_TRUE(empty.empty());
}
