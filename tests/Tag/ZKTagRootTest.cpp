/*
 * Exercises the root that owns the loaded tables, their name list and the string tables. Names and
 * tables are separate: a name can be listed without its table being loaded, and names survive a
 * clear.
 */
#include "ZKTagRoot.h"
#include "ZKTagTestTypes.h"

#include <gtest/gtest.h>

namespace
{
std::unique_ptr<ZKSoundCategory> Table(const char* name)
{
    auto t = std::make_unique<ZKSoundCategory>();
    t->Name = name;
    return t;
}

// Counts Clear calls through a pointer it doesn't own, so the counter must outlive the table.
class ZKTestCountingCategory : public ZKTagCategory
{
public:
    explicit ZKTestCountingCategory(int* clears) : ZKTagCategory("Counting"), m_clears(clears) {}
    void Clear() override { ++*m_clears; }

private:
    int* m_clears;
};
} // namespace

TEST(ZKTagRoot, AddsTablesOncePerName)
{
    ZKTagRoot root("TagRoot");
    root.Version = 0x0001FF02;
    EXPECT_TRUE(root.AddCategory(Table("SoundCategory"), true));
    EXPECT_EQ(root.Version, 0x00010002u); // the second byte wraps inside itself
    EXPECT_FALSE(root.AddCategory(Table("SoundCategory"), true));
    // A null table is refused like a repeated name, and neither moves the version.
    EXPECT_FALSE(root.AddCategory(nullptr, true));
    EXPECT_EQ(root.Version, 0x00010002u);
    EXPECT_EQ(root.GetCategoryCount(), 1);
    EXPECT_EQ(root.CategoryNames, std::vector<std::string>{"SoundCategory"});
    // Passing false adds the table without raising the version.
    EXPECT_TRUE(root.AddCategory(Table("ItemCategory"), false));
    EXPECT_EQ(root.Version, 0x00010002u);
    EXPECT_EQ(root.GetCategoryAt(1)->Name, "ItemCategory");
    EXPECT_EQ(root.GetCategoryAt(2), nullptr);
    // An index outside the range gives null on either side.
    EXPECT_EQ(root.GetCategoryAt(-1), nullptr);
}

TEST(ZKTagRoot, FindsOnlyLoadedTables)
{
    ZKTagRoot root("TagRoot");
    // Both names are listed up front but one table is loaded; adding it must not list its name
    // twice.
    root.CategoryNames = {"StageCategory", "SoundCategory"};
    root.AddCategory(Table("SoundCategory"), false);
    EXPECT_EQ(root.FindCategory("StageCategory"), nullptr);
    EXPECT_NE(root.FindCategory("SoundCategory"), nullptr);
    // Names are matched with regard to case.
    EXPECT_EQ(root.FindCategory("soundcategory"), nullptr);
    EXPECT_EQ(root.CategoryNames.size(), 2u);
}

TEST(ZKTagRoot, ClearKeepsTheNamesAndDropsTheRest)
{
    // Declared before the root so that it is still there when the root destroys the counting
    // table.
    int clears = 0;
    ZKTagRoot root("TagRoot");
    // A new root already has string tables, before any language is chosen.
    const ZKTextTableStore* first = root.GetStringTables();
    ASSERT_NE(first, nullptr);
    root.InitForLanguage(ZKLanguage::JPN, false, 2);
    ASSERT_NE(root.GetStringTables(), nullptr);
    EXPECT_EQ(root.GetStringTables()->GetLanguage(), ZKLanguage::JPN);
    root.AddCategory(std::make_unique<ZKTestCountingCategory>(&clears), false);
    root.Clear();
    EXPECT_EQ(clears, 1);
    EXPECT_EQ(root.GetStringTables(), nullptr);
    EXPECT_EQ(root.GetCategoryCount(), 0);
    EXPECT_EQ(root.CategoryNames, std::vector<std::string>{"Counting"});
}
