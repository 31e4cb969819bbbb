#pragma once

class ZKTagClassMeta;
class ZKTagData;
class ZKTextTableStore;

// Fills the text members of translated ids from the string tables; both
// readers run it after every record and again after a language change.
class ZKTagTranslations final
{
public:
    // The record's own translations: a non-zero id puts the store's text
    // (the empty text without a store) into its text member; id 0 leaves it.
    static void Apply(const ZKTagClassMeta& meta, ZKTagData& record, const ZKTextTableStore* store);
    // Apply over the record and every record nested in it.
    static void ResolveTree(ZKTagData& record, const ZKTextTableStore* store);
};
