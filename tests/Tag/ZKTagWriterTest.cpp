/*
 * Builds small tables in memory, damages one thing in each and checks that the binary writer
 * refuses the result with an error naming the field at fault. The helpers create a valid table,
 * hand it to a callback that spoils it, and pass it to the writer, whose output is thrown away
 * because only the status matters. A last test covers writing a whole root to a file, which
 * depends on the mode the root was set up in.
 */
#include "ZKTagBinaryWriter.h"
#include "ZKTagRoot.h"
#include "ZKTagTestTypes.h"

#include <gtest/gtest.h>

namespace
{
// Described but never registered: no reader could create it from its name.
#define ZK_TEST_UNREGISTERED_FIELDS(F) F(Int, int32_t, Value, "Value")
class ZKTestUnregistered : public ZKTestItemData
{
    // The field list is a macro that takes another macro, so one list can supply the kind, the C++
    // type, the member and the written name of each field.
    ZK_TAG_CLASS(ZKTestUnregistered, ZKTestItemData, "Unregistered", ZK_TEST_UNREGISTERED_FIELDS)
};

// A record class derived from the sound row, for a Class member that holds more than it declares.
#define ZK_TEST_LOUD_SOUND_FIELDS(F) F(Float, float, Gain, "Gain")
class ZKTestLoudSound : public ZKSoundData
{
    ZK_TAG_CLASS(ZKTestLoudSound, ZKSoundData, "LoudSound", ZK_TEST_LOUD_SOUND_FIELDS)
};

// The bytes go into a local buffer and are dropped on return; callers see just the status.
engine::Status Write(const ZKTagCategory& table)
{
    ZKTagBinaryOutput out;
    return ZKTagBinaryWriter().WriteCategory(table, out);
}
} // namespace

// A table of one default row, damaged by `damage`.
template <class F> engine::Status WriteRow(F damage)
{
    // The row lives only as long as this call, so `damage` must not keep the reference it gets.
    ZKTestAllKindsCategory rows;
    rows.Rows.push_back(std::make_unique<ZKTestAllKinds>());
    damage(*rows.Rows[0]);
    return Write(rows);
}

// Hands over the whole table instead of one row, since the damage here is done to a list that
// belongs to the table itself.
template <class F> engine::Status WriteItems(F damage)
{
    ZKTestItemCategory items;
    damage(items);
    return Write(items);
}

TEST(ZKTagWriter, RefusesWhatNoReaderCouldReadBack)
{
    struct Case
    {
        const char* name;
        engine::Status status;
        // The expected field is the class name and the described name joined by a dot. The
        // described name can differ from the C++ member: damage to `Featured` is reported as
        // `FeaturedList`.
        const char* field;
        const char* message;
    };
    // An undamaged default row has to be writable first. Otherwise the refusals below could come
    // from the row itself and would prove nothing about the damage.
    ASSERT_TRUE(WriteRow([](ZKTestAllKinds&) {}).ok());
    const Case cases[] = {
        {"absent nested record", WriteRow([](ZKTestAllKinds& r) { r.Nested.reset(); }),
         "ZKTestAllKinds.Nested", "absent nested record"},
        {"nested record of a subclass",
         WriteRow([](ZKTestAllKinds& r) { r.Nested = std::make_unique<ZKTestLoudSound>(); }),
         "ZKTestAllKinds.Nested", "only the declared"},
        {"absent map value", WriteRow([](ZKTestAllKinds& r) { r.IntKeyMap.Insert(1, nullptr); }),
         "ZKTestAllKinds.IntKeyMap", "absent record"},
        {"absent list element", WriteItems([](ZKTestItemCategory& t) { t.Featured.push_back(nullptr); }),
         "ZKTestItemCategory.FeaturedList", "absent record"},
        {"unregistered class in a list",
         WriteItems([](ZKTestItemCategory& t)
                    { t.Featured.push_back(std::make_unique<ZKTestUnregistered>()); }),
         "ZKTestItemCategory.FeaturedList", "not registered"},
    };
    // The writes already ran while the array was being built; the loop only compares the stored
    // statuses.
    for (const Case& c : cases)
    {
        ASSERT_FALSE(c.status.ok()) << c.name;
        EXPECT_EQ(c.status.error().field, c.field) << c.name;
        // Looks for a fragment, so the wording around it may change without breaking the test.
        EXPECT_NE(c.status.error().message.find(c.message), std::string::npos)
            << c.name << ": " << c.status.error().ToString();
    }
}

TEST(ZKTagWriter, StringTablesOutsideEditorModeAreRefused)
{
    ZKTagRoot root("TagRoot");
    // The `false` leaves editor mode off, and that is what the error has to mention.
    root.InitForLanguage(ZKLanguage::ENG, false, 1);
    const std::string path = testing::TempDir() + "/zk_tag_writer_root.bytes";
    auto s = ZKTagBinaryWriter().WriteRootToFile(root, path);
    ASSERT_FALSE(s.ok());
    EXPECT_NE(s.error().message.find("editor mode"), std::string::npos);
    EXPECT_FALSE(ZKTagBinaryWriter().WriteRootToFile(root, "").ok());
}
