#pragma once

#include "ZKTagBinaryOutput.h"
#include "engine/Result.h"

#include <optional>
#include <string>
#include <string_view>

class ZKTagCategory;
class ZKTagClassMeta;
class ZKTagData;
class ZKTagFieldMeta;
class ZKTagRoot;

// Writes the binary form. It refuses what no reader could read back (an
// absent nested record or list element, a record of an unregistered class or
// of a class its member cannot name, a text too long for its prefix) with an
// error naming the member, instead of producing a broken file.
class ZKTagBinaryWriter final
{
public:
    engine::Status WriteRootHeader(const ZKTagRoot& root, ZKTagBinaryOutput& out);
    engine::Status WriteCategory(const ZKTagCategory& category, ZKTagBinaryOutput& out);
    engine::Status WriteClassHeader(const ZKTagClassMeta& meta, ZKTagBinaryOutput& out);
    engine::Status WriteObjectFields(ZKTagBinaryOutput& out, const ZKTagData& record);
    // An object file: the record's class header, then its fields.
    engine::Status WriteObject(const ZKTagData& record, ZKTagBinaryOutput& out);

    // The root file, one file per loaded table beside it (R_Name.E) and the
    // string tables (R_S.E; the store must be in editor mode). Each file is
    // built in memory first, so a refused write leaves no broken file.
    engine::Status WriteRootToFile(const ZKTagRoot& root, const std::string& path);

private:
    bool WriteFields(ZKTagBinaryOutput& out, const ZKTagData& record, const ZKTagClassMeta& meta, int depth);
    bool WriteField(ZKTagBinaryOutput& out, const ZKTagFieldMeta& field, const ZKTagData& record, int depth);
    bool WriteRecord(ZKTagBinaryOutput& out, const ZKTagData* record, const ZKTagClassMeta* expected,
                     int depth);
    bool CheckRegistered(const ZKTagClassMeta& meta);
    bool Fail(std::string message);
    engine::Status TakeError();

    std::optional<engine::Error> m_error;
};
