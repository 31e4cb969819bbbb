#pragma once

#include "ZKLanguage.h"
#include "ZKTagCategory.h"
#include "ZKTextTableStore.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

// The root of the tables: its name and version, the names of its tables in
// file order, the loaded tables and their string tables.
class ZKTagRoot final
{
public:
    explicit ZKTagRoot(std::string name);

    std::string Name;
    uint32_t Version = 0; // ZKTagVersion layout
    // Every table of the root, loaded or not (the header names them all first).
    std::vector<std::string> CategoryNames;

    // Drops the tables and makes a fresh store for the language; name,
    // version and names stay.
    bool InitForLanguage(ZKLanguage language, bool collect, uint8_t keyByte);
    // Calls Clear on every table and drops the tables and the store.
    void Clear();

    // Null after Clear, until InitForLanguage.
    ZKTextTableStore* GetStringTables() const { return m_stringTables.get(); }
    // A language change swaps in a store read in full; the tables stay.
    void SetStringTables(std::unique_ptr<ZKTextTableStore> store) { m_stringTables = std::move(store); }

    ZKTagCategory* FindCategory(std::string_view name) const;
    int GetCategoryCount() const { return static_cast<int>(m_categories.size()); }
    ZKTagCategory* GetCategoryAt(int index) const;
    // False, and nothing changes, for no table or one whose name is loaded;
    // bump adds one to the version's second byte.
    bool AddCategory(std::unique_ptr<ZKTagCategory> category, bool bump);

private:
    std::unique_ptr<ZKTextTableStore> m_stringTables;
    std::vector<std::unique_ptr<ZKTagCategory>> m_categories;
};
