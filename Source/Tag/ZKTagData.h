#pragma once

class ZKTagClassMeta;

// The base of every record and table. The hook names the object's own class,
// so a list or map of a base type writes each element as what it really is.
class ZKTagData
{
public:
    ZKTagData() = default;
    virtual ~ZKTagData() = default;

    ZKTagData(const ZKTagData&) = delete;
    ZKTagData& operator=(const ZKTagData&) = delete;
    ZKTagData(ZKTagData&&) = default;
    ZKTagData& operator=(ZKTagData&&) = default;

    // The class meta of the most derived described class; null for the bases
    // themselves, which carry no class tag.
    virtual const ZKTagClassMeta* GetTagClassMeta() const { return nullptr; }
};
