/*
 * Reads, edits and writes the sign-in list as a text file. Add and Remove change only the list in
 * memory, so a caller must Save for an edit to last. Load can also write: a file whose text
 * differs from the list's own form is saved again before the list is returned.
 */
#include "ZKTagEditorAuthListData.h"

#include "ZKFileUtil.h"
#include "ZKTagMetaRegistry.h"
#include "ZKTagTextReader.h"
#include "ZKTagTextWriter.h"

#include <algorithm>

namespace
{
std::string_view Trim(std::string_view text)
{
    const auto space = [](char c) { return c == ' ' || c == '\t'; };
    while (!text.empty() && space(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && space(text.back()))
        text.remove_suffix(1);
    return text;
}

// The tables' text form writes and reads only classes it knows by name.
void RegisterClasses()
{
    ZKTagMetaRegistry::GetInstance().Register<ZKTagEditorAuthListData>();
}
} // namespace

engine::Result<std::unique_ptr<ZKTagEditorAuthListData>>
ZKTagEditorAuthListData::Load(const std::filesystem::path& file)
{
    std::error_code ec;
    if (!std::filesystem::exists(file, ec))
        return std::make_unique<ZKTagEditorAuthListData>();
    auto bytes = ZKFileUtil::ReadFile(file);
    if (!bytes.ok())
        return bytes.error();
    const std::string text(bytes->begin(), bytes->end());
    RegisterClasses();
    auto record = ZKTagTextReader().ReadObject(text, file.string());
    if (!record.ok())
        return record.error();
    // The record still owns the object here, so returning on a failed cast frees it.
    auto* list = dynamic_cast<ZKTagEditorAuthListData*>(record->get());
    if (!list)
        return engine::MakeError("not a sign-in list", file.string());
    std::unique_ptr<ZKTagEditorAuthListData> out(list);
    // The object now has two owners; without this release both would delete it.
    record->release();
    // What the list does not hold stays on disk no longer than this.
    auto clean = ZKTagTextWriter().GetObjectText(*out);
    if (!clean.ok())
        return clean.error();
    // The whole text is compared, so even a difference in spacing causes a rewrite. If that write
    // fails, the load fails too.
    if (*clean != text)
        if (engine::Status saved = out->Save(file); !saved.ok())
            return saved.error();
    return out;
}

engine::Status ZKTagEditorAuthListData::Save(const std::filesystem::path& file) const
{
    RegisterClasses();
    auto text = ZKTagTextWriter().GetObjectText(*this);
    if (!text.ok())
        return text.error();
    return ZKFileUtil::WriteFileAtomic(
        file, std::span(reinterpret_cast<const uint8_t*>(text->data()), text->size()));
}

engine::Status ZKTagEditorAuthListData::Add(std::string_view typed)
{
    const std::string_view id = Trim(typed);
    if (id.empty())
        return engine::MakeError("empty account id");
    // The cast matters where char is signed: bytes of a UTF-8 letter would be negative and count
    // as below 0x20.
    if (std::any_of(id.begin(), id.end(),
                    [](char c) { return static_cast<unsigned char>(c) < 0x20 || c == 0x7f; }))
        return engine::MakeError("account id with control characters");
    if (Find(id))
        return engine::MakeError("account already listed: " + std::string(id));
    // Indexes 0, 1 and 4 give 5, so gaps stay open. An empty list starts at 0.
    int32_t next = 0;
    for (const auto& a : List)
        if (a)
            next = std::max(next, a->Index + 1);
    auto account = std::make_unique<ZKTagEditorAuthData>();
    account->ID = std::string(id);
    account->Index = next;
    List.push_back(std::move(account));
    return {};
}

bool ZKTagEditorAuthListData::Remove(int32_t index)
{
    const auto at =
        std::find_if(List.begin(), List.end(), [index](const auto& a) { return a && a->Index == index; });
    if (at == List.end())
        return false;
    // The other accounts keep their indexes. A pointer that Find gave for this account must not be
    // used afterwards.
    List.erase(at);
    return true;
}

const ZKTagEditorAuthData* ZKTagEditorAuthListData::Find(std::string_view id) const
{
    for (const auto& a : List)
        if (a && a->ID == id)
            return a.get();
    return nullptr;
}

std::string ZKTagEditorAuthListData::ToText() const
{
    std::string text;
    for (const auto& a : List)
        if (a)
            text += std::to_string(a->Index) + ". " + a->ID + "\n";
    return text;
}
