/*
 * Owns the loaded tables and their string store, and keeps the list of table names in step as
 * tables are added. A language start clears everything first and then builds a new store.
 */
#include "ZKTagRoot.h"

#include "ZKTagVersion.h"

#include <algorithm>

ZKTagRoot::ZKTagRoot(std::string name)
    : Name(std::move(name)), m_stringTables(std::make_unique<ZKTextTableStore>())
{
}

bool ZKTagRoot::InitForLanguage(ZKLanguage language, bool collect, uint8_t keyByte)
{
    Clear();
    m_stringTables = std::make_unique<ZKTextTableStore>();
    m_stringTables->Init(language, collect, keyByte);
    return true;
}

void ZKTagRoot::Clear()
{
    if (m_stringTables)
    {
        m_stringTables->Clear();
        m_stringTables.reset();
    }
    // Every table is cleared while all the others still exist; they are destroyed only afterwards.
    for (auto& category : m_categories)
        category->Clear();
    m_categories.clear();
}

ZKTagCategory* ZKTagRoot::FindCategory(std::string_view name) const
{
    for (const auto& category : m_categories)
        if (category->Name == name)
            return category.get();
    return nullptr;
}

ZKTagCategory* ZKTagRoot::GetCategoryAt(int index) const
{
    // The sign is tested before the cast, which would turn -1 into a huge index.
    if (index < 0 || index >= GetCategoryCount())
        return nullptr;
    return m_categories[static_cast<size_t>(index)].get();
}

bool ZKTagRoot::AddCategory(std::unique_ptr<ZKTagCategory> category, bool bump)
{
    if (!category || FindCategory(category->Name))
        return false;
    // The name may be listed already, since CategoryNames also holds tables not yet loaded and
    // survives Clear.
    if (std::find(CategoryNames.begin(), CategoryNames.end(), category->Name) == CategoryNames.end())
        CategoryNames.push_back(category->Name);
    m_categories.push_back(std::move(category));
    if (bump)
        Version = ZKTagVersion::BumpSecond(Version);
    return true;
}
