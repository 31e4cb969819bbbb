#pragma once

#include "ZKTagClassMeta.h"

#include <memory>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "ZKTagData.h"

// Every described class by its full type name: the readers create records
// from the names in the files through it. Areas register their classes at
// start-up; registering a class also registers its base and the record
// classes its members hold.
class ZKTagMetaRegistry final
{
public:
    static ZKTagMetaRegistry& GetInstance();

    // False when the name was already registered; the first class keeps it.
    bool Register(const ZKTagClassMeta& meta);
    template <class T> bool Register() { return Register(T::StaticClassMeta()); }

    const ZKTagClassMeta* FindClass(std::string_view typeName) const;
    // True when `meta` is the class registered under its own name, that is
    // when a reader can create it again from the name.
    bool IsRegistered(const ZKTagClassMeta& meta) const { return FindClass(meta.GetTypeName()) == &meta; }

    // In registration order.
    const std::vector<const ZKTagClassMeta*>& GetClasses() const { return m_order; }

private:
    std::unordered_map<std::string_view, const ZKTagClassMeta*> m_byName; // lookups only
    std::vector<const ZKTagClassMeta*> m_order;
};
