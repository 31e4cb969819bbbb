/*
 * Pins down both directions of a small JSON codec whose shape comes from a table of named integer
 * fields. Writing follows the table's order, while reading takes keys in either order and fills
 * the same table in place. Text that breaks the table's bounds or the accepted syntax makes the
 * read answer false.
 */
#include "ZKLocalJson.h"

#include <gtest/gtest.h>

namespace
{
std::vector<ZKLocalJson::Field> Fields()
{
    // Kind takes 0 to 9 and starts at 4; Seeds holds up to 3 numbers from -100 to 100 and starts
    // as {7}.
    return {{"Kind", 0, 9, false, 0, 4, {}}, {"Seeds", -100, 100, true, 3, 0, {7}}};
}
} // namespace

TEST(ZKLocalJson, WritesTheFieldsInOrder)
{
    auto fields = Fields();
    fields[1].List = {1, -2, 100};
    EXPECT_EQ(ZKLocalJson::Write(fields), R"({"Kind":4,"Seeds":[1,-2,100]})");
    fields[1].List.clear();
    EXPECT_EQ(ZKLocalJson::Write(fields), R"({"Kind":4,"Seeds":[]})");
    EXPECT_EQ(ZKLocalJson::Write({}), "{}");
}

TEST(ZKLocalJson, ReadsOnlyTextWithinTheNamedBounds)
{
    const struct
    {
        std::string text;
        bool ok;
        int64_t kind;
        std::vector<int64_t> seeds;
    } cases[] = {
        {R"({"Kind":9,"Seeds":[-100,0,100]})", true, 9, {-100, 0, 100}},
        {" { \"Seeds\" : [ ] ,\n\t\"Kind\" : 0 } ", true, 0, {}},
        {R"({"Kind":2})", true, 2, {7}}, // a missing field keeps its value
        {"{}", true, 4, {7}},
        {R"({"Kind":10})", false, 4, {7}},
        {R"({"Kind":-1})", false, 4, {7}},
        {R"({"Kind":1.0})", false, 4, {7}},
        {R"({"Kind":1e0})", false, 4, {7}},
        {R"({"Kind":"1"})", false, 4, {7}},
        {R"({"Kind":[1]})", false, 4, {7}},
        {R"({"Seeds":1})", false, 4, {7}},
        {R"({"Seeds":[1,2,3,4]})", false, 4, {7}},
        {R"({"Seeds":[[1]]})", false, 4, {7}},
        {R"({"Seeds":[101]})", false, 4, {7}},
        {R"({"Kind":1,"Kind":2})", false, 4, {7}},
        {R"({"Other":1})", false, 4, {7}},
        {R"({"Kind":1} x)", false, 4, {7}},
        {R"({"Kind":1,})", false, 4, {7}},
        {R"({"Kind":{}})", false, 4, {7}},
        {R"([])", false, 4, {7}},
        {"", false, 4, {7}},
    };
    for (const auto& c : cases)
    {
        // Read writes into the table, so each case starts from a fresh one.
        auto fields = Fields();
        EXPECT_EQ(ZKLocalJson::Read(c.text, fields), c.ok) << c.text;
        // What a refused read leaves in the table is not checked.
        if (!c.ok)
            continue;
        EXPECT_EQ(fields[0].Value, c.kind) << c.text;
        EXPECT_EQ(fields[1].List, c.seeds) << c.text;
    }
    auto fields = Fields();
    // Valid apart from its length: the padding alone uses up MaxTextLength.
    std::string huge = R"({"Kind":1)" + std::string(ZKLocalJson::MaxTextLength, ' ') + "}";
    EXPECT_FALSE(ZKLocalJson::Read(huge, fields));
}
