#pragma once

#include "ZKTagDescribe.h"
#include "engine/Result.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

// One account of the table editor's sign-in. Its password is never kept: the
// editor asks for it when it signs in.
#define ZK_TAG_EDITOR_AUTH_DATA_FIELDS(F)                                                                    \
    F(String, std::string, ID, "ID")                                                                         \
    F(Int, int32_t, Index, "Index")
class ZKTagEditorAuthData final : public ZKTagData
{
    ZK_TAG_CLASS(ZKTagEditorAuthData, ZKTagData, "TagEditorAuthData", ZK_TAG_EDITOR_AUTH_DATA_FIELDS)
};

// The table editor's sign-in list, kept in the data folder in the tables'
// text form. A file that still holds anything else (a password an older
// editor wrote) is rewritten without it as soon as it is read.
#define ZK_TAG_EDITOR_AUTH_LIST_DATA_FIELDS(F) F(List, ZKTagEditorAuthData, List, "List")
class ZKTagEditorAuthListData final : public ZKTagData
{
    ZK_TAG_CLASS(ZKTagEditorAuthListData, ZKTagData, "TagEditorAuthListData",
                 ZK_TAG_EDITOR_AUTH_LIST_DATA_FIELDS)

public:
    static constexpr const char* FileName = "TagEditorAuthList.txt";

    // The list in that file; an empty list when there is none yet.
    static engine::Result<std::unique_ptr<ZKTagEditorAuthListData>> Load(const std::filesystem::path& file);
    engine::Status Save(const std::filesystem::path& file) const;

    // A new account after the highest index. Refused: an empty id, one with
    // control characters, or one the list already has.
    engine::Status Add(std::string_view id);
    // False when no account has that index.
    bool Remove(int32_t index);
    const ZKTagEditorAuthData* Find(std::string_view id) const;

    // One "index. id" line per account.
    std::string ToText() const;
};
