#pragma once

#include "ZKTagFieldKind.h"
#include "ZKTagValue.h"
#include "engine/Result.h"

#include <optional>
#include <string>
#include <utility>
#include <vector>

class ZKTagCategory;
class ZKTagClassMeta;
class ZKTagData;
class ZKTagFieldMeta;
class ZKTagRoot;
class ZKTagEnumMeta;

// Writes the text form in its one canonical layout: tabs, one empty line
// after every field value and every record of a list or map, LF line ends,
// UTF-8 without byte-order mark, floats in shortest round-trip form. What the
// reader could not give back (an absent record, a quoted text holding '"}',
// a plain value holding '}') is an error naming the member, never an empty
// or cut block. The options of a table are written as the table holds them;
// the id modes that replace names and texts by numbers are not built, since
// no reader could read such files back.
class ZKTagTextWriter final
{
public:
    static std::string GetRootText(const ZKTagRoot& root);
    // The table's file text, its class header and object block at `level`.
    engine::Status WriteCategory(const ZKTagCategory& category, std::string& out, int level = 0);
    engine::Result<std::string> GetCategoryText(const ZKTagCategory& category);
    // A record as an object file's text: its class header and object block.
    engine::Result<std::string> GetObjectText(const ZKTagData& record);

    // The root file, one file per loaded table beside it (R_Name.E) and the
    // string tables (R_S.E, editor mode). Each file is built in memory first.
    engine::Status WriteRootToFile(const ZKTagRoot& root, const std::string& path);
    engine::Status WriteRootFile(const ZKTagRoot& root, const std::string& path);

private:
    bool WriteRecord(const ZKTagData* record, const ZKTagClassMeta* expected, int level, std::string& out);
    bool WriteBody(const ZKTagData& record, const ZKTagClassMeta& meta, int level, std::string& out);
    bool WriteValue(const ZKTagData& record, const ZKTagFieldMeta& field, int level, std::string& out);
    bool WriteScalarBlock(const ZKTagValue& value, ZKTagFieldKind kind, const ZKTagEnumMeta* enumMeta,
                          int level, std::string& out);
    bool Fail(std::string message);
    engine::Status TakeError();

    std::optional<engine::Error> m_error;
};
