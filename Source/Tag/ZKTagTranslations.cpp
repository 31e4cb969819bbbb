/*
 * Copies string-table texts into the text members of records. ResolveTree follows the stored
 * record fields that the class meta lists and ends with Apply on the record itself, so nested
 * records are filled before the one that holds them. Apply then goes through the meta's links from
 * id member to text member.
 */
#include "ZKTagTranslations.h"

#include "ZKTagClassMeta.h"
#include "ZKTagData.h"
#include "ZKTagFieldMeta.h"
#include "ZKTextTableStore.h"

#include <string>

void ZKTagTranslations::Apply(const ZKTagClassMeta& meta, ZKTagData& record, const ZKTextTableStore* store)
{
    const auto& fields = meta.GetFields();
    for (const ZKTagClassMeta::TranslationLink& link : meta.GetTranslationLinks())
    {
        const ZKTagValue id = fields[link.idField].Access->get(record);
        const uint32_t* uid = std::get_if<uint32_t>(&id);
        // Skipped are ids not held as uint32_t, id 0 and links with a negative text field, so the
        // index used below is not negative.
        if (!uid || *uid == 0 || link.textField < 0)
            continue;
        std::string text = store ? store->GetText(*uid) : std::string();
        fields[static_cast<size_t>(link.textField)].Access->set(record, ZKTagValue(std::move(text)));
    }
}

void ZKTagTranslations::ResolveTree(ZKTagData& record, const ZKTextTableStore* store)
{
    const ZKTagClassMeta* meta = record.GetTagClassMeta();
    if (!meta)
        return;
    // The accessors hand out const records; the tree itself is ours to change.
    auto mut = [](const ZKTagData* p) { return const_cast<ZKTagData*>(p); };
    for (const ZKTagFieldMeta& field : meta->GetFields())
    {
        if (!field.IsStored() || !field.RecordClass)
            continue;
        const ZKTagFieldMeta::Ops& ops = *field.Access;
        if (field.Kind == ZKTagFieldKind::Class)
        {
            if (const ZKTagData* object = ops.object(record))
                ResolveTree(*mut(object), store);
            continue;
        }
        // The remaining record fields are containers, gone through by index; empty places are
        // passed over.
        const size_t n = ops.size(record);
        for (size_t i = 0; i < n; ++i)
            if (const ZKTagData* element = ops.recordAt(record, i))
                ResolveTree(*mut(element), store);
    }
    Apply(*meta, record, store);
}
