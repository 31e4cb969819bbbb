/*
 * Builds small documents through the chained writer and compares the whole text, so separators,
 * escapes and number forms are all pinned.
 */
#include "ZKSimJsonWriter.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

TEST(ZKSimJsonWriter, CommasEscapesAndNumberForms)
{
    ZKSimJsonWriter w;
    w.BeginObject()
        .Key("name")
        .String("a\"b\\c\n\x02\b\f\\f")
        .Key("list")
        .BeginArray()
        .Int(-5)
        .UInt(std::numeric_limits<uint64_t>::max())
        .Number(1.0)
        .Number(0.1)
        .Number(1e21)
        .Number(std::nan(""))
        .Bool(true)
        .BeginObject()
        .EndObject()
        .EndArray()
        .Key("empty")
        .BeginArray()
        .EndArray()
        .EndObject();
    EXPECT_EQ(w.Text(),
              R"({"name":"a\"b\\c\n\u0002\u0008\u000c\\f","list":[-5,18446744073709551615,1,0.1,1e+21,null,true,{}],)"
              R"("empty":[]})");
}

// A name read from outside may hold bytes that are not UTF-8; the report
// must still be JSON.
TEST(ZKSimJsonWriter, BytesThatAreNotUtf8StillGiveJson)
{
    ZKSimJsonWriter w;
    w.BeginArray().String("x\xc3").EndArray();
    // The lone lead byte is replaced by U+FFFD, which is three bytes in UTF-8.
    EXPECT_EQ(w.Text(), "[\"x\xef\xbf\xbd\"]");
}
