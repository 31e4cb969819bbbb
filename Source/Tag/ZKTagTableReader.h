#pragma once

#include "ZKLanguage.h"
#include "ZKTagBinaryInput.h"
#include "ZKTagCategory.h"
#include "ZKTagRoot.h"
#include "engine/Result.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>

class ZKTagClassMeta;
class ZKTagData;
class ZKTagFieldMeta;
class ZKTextTableStore;

// Reads the binary form of the tables. Every count and text length is
// checked against the bytes that remain; an unknown type, a truncated file,
// a duplicate map key or a record that its member cannot hold ends the read
// with an error naming the member and the byte.
class ZKTagTableReader final
{
public:
    // Records nested deeper than this are refused (a file could otherwise
    // nest until the stack runs out).
    static constexpr int MaxDepth = 64;

    // The texts of translation members; without a store they become empty.
    void SetStringTableStore(const ZKTextTableStore* store) { m_store = store; }

    // A root file. The reader takes the new root's string tables as its own.
    engine::Result<std::unique_ptr<ZKTagRoot>> ReadRootHeader(ZKTagBinaryInput& in, ZKLanguage language,
                                                              uint8_t keyByte);
    engine::Status ReadStringTables(ZKTextTableStore& store, ZKTagBinaryInput& in);
    engine::Result<std::unique_ptr<ZKTagCategory>> ReadCategory(ZKTagBinaryInput& in);
    engine::Result<std::array<std::string, 2>> ReadClassHeader(ZKTagBinaryInput& in);
    // The fields of the record's own class into an existing record.
    engine::Status ReadObjectFields(ZKTagBinaryInput& in, ZKTagData& record);
    // An object file (stage layouts and the like) into a fresh record of the
    // expected class; a file naming another class is an error.
    engine::Status ReadObjectFile(ZKTagBinaryInput& in, ZKTagData& record);
    // An object file of whatever registered class it names.
    engine::Result<std::unique_ptr<ZKTagData>> ReadObject(ZKTagBinaryInput& in);

    // A root with its string tables and every table it names, from files
    // beside each other; a missing or unreadable table fails with its name.
    engine::Result<std::unique_ptr<ZKTagRoot>> ReadRootFromFile(const std::string& path, ZKLanguage language,
                                                                uint8_t keyByte);

    // After a language change: refill every translated text of the root.
    ZKTagRoot& CompleteRoot(ZKTagRoot& root);
    void ResolveTranslations(ZKTagData& record) const;

private:
    bool ReadFields(ZKTagBinaryInput& in, ZKTagData& record, int depth);
    bool ReadField(ZKTagBinaryInput& in, const ZKTagFieldMeta& field, ZKTagData& record, int depth);
    bool ReadRecord(ZKTagBinaryInput& in, const ZKTagClassMeta* expected, int depth,
                    std::unique_ptr<ZKTagData>& out);

    const ZKTextTableStore* m_store = nullptr;
};
