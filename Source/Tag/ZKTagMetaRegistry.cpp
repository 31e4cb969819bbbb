/*
 * Keeps pointers to the class metas, not copies, so a registered meta must outlive its use here.
 */
#include "ZKTagMetaRegistry.h"

ZKTagMetaRegistry& ZKTagMetaRegistry::GetInstance()
{
    static ZKTagMetaRegistry instance;
    return instance;
}

bool ZKTagMetaRegistry::Register(const ZKTagClassMeta& meta)
{
    if (!m_byName.try_emplace(meta.GetTypeName(), &meta).second)
        return false;
    // The name is already entered before the recursion below, so classes that refer to each other
    // end at the check above.
    m_order.push_back(&meta);
    if (meta.GetBase())
        Register(*meta.GetBase());
    for (const ZKTagFieldMeta& f : meta.GetFields())
        if (f.RecordClass)
            Register(f.RecordClass());
    return true;
}

const ZKTagClassMeta* ZKTagMetaRegistry::FindClass(std::string_view typeName) const
{
    auto it = m_byName.find(typeName);
    return it == m_byName.end() ? nullptr : it->second;
}
