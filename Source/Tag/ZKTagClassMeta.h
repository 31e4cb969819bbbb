#pragma once

#include "ZKTagFieldKind.h"
#include "ZKTagFieldMeta.h"

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "ZKTagData.h"

// The description of one record or table class: its full type name (the name
// binary files carry), its class or category tag, its base, its members (own
// ones first, then the base's, each in declaration order) and a factory.
class ZKTagClassMeta final
{
public:
    using Factory = std::unique_ptr<ZKTagData> (*)();

    // A Translation member and the member that receives its text (-1: none).
    struct TranslationLink
    {
        size_t idField;
        int textField;
    };

    ZKTagClassMeta(ZKTagFieldKind tagKind, std::string_view typeName, std::string_view tagName,
                   const ZKTagClassMeta* base, std::vector<ZKTagFieldMeta> ownFields, Factory factory);

    ZKTagClassMeta(const ZKTagClassMeta&) = delete;
    ZKTagClassMeta& operator=(const ZKTagClassMeta&) = delete;

    std::string_view GetTypeName() const { return m_typeName; }
    std::string_view GetTagName() const { return m_tagName; }
    ZKTagFieldKind GetTagKind() const { return m_tagKind; } // Class or Category
    bool IsCategory() const { return m_tagKind == ZKTagFieldKind::Category; }
    const ZKTagClassMeta* GetBase() const { return m_base; }
    const std::vector<ZKTagFieldMeta>& GetFields() const { return m_fields; }
    const std::vector<TranslationLink>& GetTranslationLinks() const { return m_translations; }

    std::unique_ptr<ZKTagData> Create() const { return m_factory(); }

    // Null when no member has that key (tag name, or own name when untagged).
    const ZKTagFieldMeta* FindField(std::string_view key) const;

    // True for this class and every class derived from it.
    bool IsSameOrDerivedFrom(const ZKTagClassMeta& other) const;

    // Empty when the description is sound; otherwise what is wrong with it
    // (two members under one key, a companion text member that is missing).
    const std::string& GetBuildError() const { return m_buildError; }

private:
    ZKTagFieldKind m_tagKind;
    std::string_view m_typeName;
    std::string_view m_tagName;
    const ZKTagClassMeta* m_base;
    std::vector<ZKTagFieldMeta> m_fields;
    std::vector<TranslationLink> m_translations;
    Factory m_factory;
    std::string m_buildError;
};
