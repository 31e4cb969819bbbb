/*
 * Builds a class description in the constructor: the base's members are appended to the own ones,
 * keys are checked for duplicates, and each Translation member is linked to the member that
 * receives its text. Problems do not stop construction; the first one is kept as the build error.
 */
#include "ZKTagClassMeta.h"

ZKTagClassMeta::ZKTagClassMeta(ZKTagFieldKind tagKind, std::string_view typeName, std::string_view tagName,
                               const ZKTagClassMeta* base, std::vector<ZKTagFieldMeta> ownFields,
                               Factory factory)
    : m_tagKind(tagKind), m_typeName(typeName), m_tagName(tagName), m_base(base),
      m_fields(std::move(ownFields)), m_factory(factory)
{
    // The base must be fully built by now: its list, which already holds its own bases' members,
    // is copied once.
    if (m_base)
        m_fields.insert(m_fields.end(), m_base->m_fields.begin(), m_base->m_fields.end());

    for (size_t i = 0; i < m_fields.size(); ++i)
        for (size_t j = 0; j < i; ++j)
            if (m_fields[i].GetKey() == m_fields[j].GetKey() && m_buildError.empty())
                m_buildError = "two members under the key '" + std::string(m_fields[i].GetKey()) + "'";

    for (size_t i = 0; i < m_fields.size(); ++i)
    {
        const ZKTagFieldMeta& f = m_fields[i];
        if (f.Kind != ZKTagFieldKind::Translation)
            continue;
        int target = -1;
        for (size_t j = 0; j < m_fields.size(); ++j)
            if (m_fields[j].GetKey() == f.TextName && m_fields[j].Access && m_fields[j].Access->set)
            {
                target = static_cast<int>(j);
                break;
            }
        if (target < 0 && m_buildError.empty())
            m_buildError = "translation '" + std::string(f.TagName) + "' names no text member '" +
                           std::string(f.TextName) + "'";
        // The link is added even when no target was found, with -1 as its text member.
        m_translations.push_back({i, target});
    }
}

const ZKTagFieldMeta* ZKTagClassMeta::FindField(std::string_view key) const
{
    for (const ZKTagFieldMeta& f : m_fields)
        if (f.GetKey() == key)
            return &f;
    return nullptr;
}

bool ZKTagClassMeta::IsSameOrDerivedFrom(const ZKTagClassMeta& other) const
{
    // Compares addresses, so it relies on one meta object per class.
    for (const ZKTagClassMeta* c = this; c; c = c->m_base)
        if (c == &other)
            return true;
    return false;
}
