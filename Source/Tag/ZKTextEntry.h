/*
 * Gives the kinds of string-table entry one interface; Kind is fixed at construction and tells
 * callers which concrete class they may cast to.
 */
#pragma once

#include <string>

enum class ZKTextEntryKind : int32_t
{
    Single = 0,
    EditorTranslate = 1,
};

// One text id's entry in the string tables.
class ZKTextEntry
{
public:
    explicit ZKTextEntry(ZKTextEntryKind kind) : Kind(kind) {}
    virtual ~ZKTextEntry() = default;

    const ZKTextEntryKind Kind;

    virtual void SetText(std::string text) = 0;
    virtual const std::string& GetText() const = 0;
    virtual void Clear() = 0;
};
