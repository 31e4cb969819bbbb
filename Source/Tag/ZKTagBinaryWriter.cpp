/*
 * Walks objects by their class meta and emits the binary form: headers as texts, then the stored
 * fields in meta order. WriteFields, WriteField and WriteRecord recurse into each other for nested
 * objects and elements and answer plain false on refusal, with the cause kept in m_error. The
 * public methods that call them turn this into a Status through TakeError. WriteRootToFile drives
 * the whole set: the root file first, then the tables, then the string tables.
 */
#include "ZKTagBinaryWriter.h"

#include "ZKTagCategory.h"
#include "ZKTagClassMeta.h"
#include "ZKTagData.h"
#include "ZKTagFieldMeta.h"
#include "ZKTagFile.h"
#include "ZKTagMetaRegistry.h"
#include "ZKTagRoot.h"
#include "ZKTagScalarCodec.h"
#include "ZKTagTableReader.h"

#include <limits>

// The first message wins, so a later one cannot hide the original cause.
bool ZKTagBinaryWriter::Fail(std::string message)
{
    if (!m_error)
        m_error = engine::MakeError(std::move(message));
    return false;
}

// Moves the error out and resets it, so the next write on this writer starts without an old cause.
// The generic message covers a false that recorded nothing, such as WriteString refusing the table
// name in WriteCategory.
engine::Status ZKTagBinaryWriter::TakeError()
{
    engine::Error e = m_error ? std::move(*m_error) : engine::MakeError("write failed");
    m_error.reset();
    return e;
}

bool ZKTagBinaryWriter::CheckRegistered(const ZKTagClassMeta& meta)
{
    if (!ZKTagMetaRegistry::GetInstance().IsRegistered(meta))
        return Fail("'" + std::string(meta.GetTypeName()) +
                    "' is not registered, so no reader could create it");
    return true;
}

// Name, version, table count, then the table names in index order, which is also the order in
// which WriteRootToFile writes the files.
engine::Status ZKTagBinaryWriter::WriteRootHeader(const ZKTagRoot& root, ZKTagBinaryOutput& out)
{
    if (!out.WriteString(root.Name))
        return engine::MakeError("root name too long");
    out.WriteUInt32(root.Version);
    // The loaded tables only: exactly the files written beside the root.
    out.WriteInt32(root.GetCategoryCount());
    for (int i = 0; i < root.GetCategoryCount(); ++i)
        if (!out.WriteString(root.GetCategoryAt(i)->Name))
            return engine::MakeError("table name too long");
    return {};
}

engine::Status ZKTagBinaryWriter::WriteCategory(const ZKTagCategory& category, ZKTagBinaryOutput& out)
{
    const ZKTagClassMeta* meta = category.GetTagClassMeta();
    if (!meta || !meta->IsCategory())
        return engine::MakeError("the table '" + category.Name + "' is of an undescribed class");
    // The chain stops at the first refusal and fixes the header order: name, version text, type
    // name, then the tag name and type name as in WriteClassHeader, then the fields. The table
    // itself counts as depth 0.
    if (!CheckRegistered(*meta) || !out.WriteString(category.Name) ||
        !out.WriteString(category.VersionString) || !out.WriteString(meta->GetTypeName()) ||
        !out.WriteString(meta->GetTagName()) || !out.WriteString(meta->GetTypeName()) ||
        !WriteFields(out, category, *meta, 0))
        return TakeError();
    return {};
}

engine::Status ZKTagBinaryWriter::WriteClassHeader(const ZKTagClassMeta& meta, ZKTagBinaryOutput& out)
{
    out.WriteString(meta.GetTagName());
    out.WriteString(meta.GetTypeName());
    return {};
}

// Emits the fields alone; a class header, where one is needed, comes from WriteClassHeader
// beforehand.
engine::Status ZKTagBinaryWriter::WriteObjectFields(ZKTagBinaryOutput& out, const ZKTagData& record)
{
    const ZKTagClassMeta* meta = record.GetTagClassMeta();
    if (!meta)
        return engine::MakeError("a record of an undescribed class");
    if (!WriteFields(out, record, *meta, 0))
        return TakeError();
    return {};
}

engine::Status ZKTagBinaryWriter::WriteObject(const ZKTagData& record, ZKTagBinaryOutput& out)
{
    // The null expected class lifts the type check, since no member declares what this record must
    // be.
    if (!WriteRecord(out, &record, nullptr, 0))
        return TakeError();
    return {};
}

bool ZKTagBinaryWriter::WriteRecord(ZKTagBinaryOutput& out, const ZKTagData* record,
                                    const ZKTagClassMeta* expected, int depth)
{
    if (!record)
        return Fail("an absent record");
    const ZKTagClassMeta* meta = record->GetTagClassMeta();
    if (!meta)
        return Fail("a record of an undescribed class");
    if (!CheckRegistered(*meta))
        return false;
    // An element may be of a class derived from the declared one, because the header below names
    // its actual class.
    if (expected && !meta->IsSameOrDerivedFrom(*expected))
        return Fail("'" + std::string(meta->GetTypeName()) + "' is not a " +
                    std::string(expected->GetTypeName()));
    out.WriteString(meta->GetTagName());
    out.WriteString(meta->GetTypeName());
    return WriteFields(out, *record, *meta, depth);
}

bool ZKTagBinaryWriter::WriteFields(ZKTagBinaryOutput& out, const ZKTagData& record,
                                    const ZKTagClassMeta& meta, int depth)
{
    // Also ends the recursion for objects nested without bound. The limit is the reader's own
    // constant, so both sides share it.
    if (depth > ZKTagTableReader::MaxDepth)
        return Fail("records nested deeper than the reader takes");
    for (const ZKTagFieldMeta& field : meta.GetFields())
    {
        if (!field.IsStored())
            continue;
        if (!WriteField(out, field, record, depth))
        {
            // Set while unwinding and only when still empty, so the innermost member is named: for
            // a bad value inside a list element it is the element's field, not the list.
            if (m_error && m_error->field.empty())
                m_error->field = std::string(meta.GetTypeName()) + "." + std::string(field.TagName);
            return false;
        }
    }
    return true;
}

bool ZKTagBinaryWriter::WriteField(ZKTagBinaryOutput& out, const ZKTagFieldMeta& field,
                                   const ZKTagData& record, int depth)
{
    const ZKTagFieldMeta::Ops& ops = *field.Access;
    // Null for fields without a record class; in lists and maps this selects between record and
    // scalar elements below.
    const ZKTagClassMeta* recordClass = field.RecordClass ? &field.RecordClass() : nullptr;
    switch (field.Kind)
    {
    case ZKTagFieldKind::Map:
    case ZKTagFieldKind::List:
    {
        const size_t n = ops.size(record);
        if (n > static_cast<size_t>(std::numeric_limits<int32_t>::max()))
            return Fail("more elements than a count holds");
        out.WriteInt32(static_cast<int32_t>(n));
        for (size_t i = 0; i < n; ++i)
        {
            // A map entry is its key followed directly by its value, which takes the same path as
            // a list element.
            if (field.Kind == ZKTagFieldKind::Map &&
                !ZKTagScalarCodec::Write(out, field.KeyKind, ops.keyAt(record, i)))
                return Fail("a map key that cannot be written");
            if (recordClass)
            {
                const ZKTagData* element = ops.recordAt(record, i);
                if (!element)
                    return Fail("absent record at position " + std::to_string(i));
                if (!WriteRecord(out, element, recordClass, depth + 1))
                    return false;
            }
            else if (!ZKTagScalarCodec::Write(out, field.ElementKind, ops.scalarAt(record, i)))
                return Fail("an element that cannot be written at position " + std::to_string(i));
        }
        return true;
    }
    case ZKTagFieldKind::Class:
    {
        const ZKTagData* object = ops.object(record);
        if (!object)
            return Fail("absent nested record");
        // The file names the declared class, so a subclass would come back cut short.
        if (object->GetTagClassMeta() != recordClass)
            return Fail(
                "holds a '" +
                std::string(object->GetTagClassMeta() ? object->GetTagClassMeta()->GetTypeName() : "?") +
                "' where only the declared " + std::string(recordClass->GetTypeName()) + " can be written");
        if (!CheckRegistered(*recordClass))
            return false;
        // A member's type header: its own tag name, then the declared class.
        out.WriteString(field.TagName);
        out.WriteString(recordClass->GetTypeName());
        return WriteFields(out, *object, *recordClass, depth + 1);
    }
    default:
        // The remaining kinds are single values, which the scalar codec accepts or refuses by
        // kind.
        if (!ZKTagScalarCodec::Write(out, field.Kind, ops.get(record)))
            return Fail("a value that cannot be written");
        return true;
    }
}

engine::Status ZKTagBinaryWriter::WriteRootToFile(const ZKTagRoot& root, const std::string& path)
{
    if (path.empty())
        return engine::MakeError("no path for the root");
    ZKTagBinaryOutput header;
    if (auto s = WriteRootHeader(root, header); !s.ok())
        return s;
    if (auto s = ZKTagFile::WriteAll(path, header.GetBytes()); !s.ok())
        return s;
    // Files go out one at a time: when a table is refused, its own file is not touched, while the
    // root and the tables before it are already written.
    for (int i = 0; i < root.GetCategoryCount(); ++i)
    {
        const ZKTagCategory& category = *root.GetCategoryAt(i);
        const std::string file = ZKTagFile::Companion(path, "_" + category.Name);
        ZKTagBinaryOutput out;
        if (auto s = WriteCategory(category, out); !s.ok())
        {
            // WriteCategory knows no path, so the file is added to its error here.
            engine::Error e = s.error();
            e.file = file;
            return e;
        }
        if (auto s = ZKTagFile::WriteAll(file, out.GetBytes()); !s.ok())
            return s;
    }
    if (!root.GetStringTables())
        return engine::MakeError("the root has no string tables", path);
    return root.GetStringTables()->SaveBinaryFile(ZKTagFile::Companion(path, "_S"));
}
