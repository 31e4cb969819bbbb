/*
 * Turns loaded tables and records into the text form that ZKTagTextReader reads, and writes the
 * root, table and string files. Text is built by recursion: a record's body walks the field
 * descriptions of its class, each field's value is written by kind, and nested records lead back
 * into the body writer. Those helpers return false on failure and leave the cause in m_error,
 * which the public calls take out and hand back as a Status or Result. Text is gathered in strings
 * first, so file output is a separate last step.
 */
#include "ZKTagTextWriter.h"

#include "ZKTagCategory.h"
#include "ZKTagClassMeta.h"
#include "ZKTagData.h"
#include "ZKTagFieldMeta.h"
#include "ZKTagFile.h"
#include "ZKTagMetaRegistry.h"
#include "ZKTagOptionFlags.h"
#include "ZKTagRoot.h"
#include "ZKTagTextReader.h"
#include "ZKTagValueConverter.h"
#include "ZKTextTableStore.h"

#include <span>

namespace
{
// The level is a count of tabs and must not be negative, since the cast would turn -1 into a huge
// length.
void Line(std::string& out, int level, std::string_view text)
{
    out.append(static_cast<size_t>(level), '\t');
    out += text;
    out += '\n';
}

// This is a view, not a copy: the string must outlive the span.
std::span<const uint8_t> Bytes(const std::string& text)
{
    return {reinterpret_cast<const uint8_t*>(text.data()), text.size()};
}
} // namespace

bool ZKTagTextWriter::Fail(std::string message)
{
    // The first failure wins, so a later call on the way out cannot hide the cause. The constant
    // false lets callers write "return Fail(...)".
    if (!m_error)
        m_error = engine::MakeError(std::move(message));
    return false;
}

engine::Status ZKTagTextWriter::TakeError()
{
    engine::Error e = m_error ? std::move(*m_error) : engine::MakeError("write failed");
    // Clearing matters because Fail keeps an error that is already there; a leftover one would be
    // reported for the next write.
    m_error.reset();
    return e;
}

std::string ZKTagTextWriter::GetRootText(const ZKTagRoot& root)
{
    std::string out = "{\n";
    out += "\t\"Name\":\"" + root.Name + "\"\n";
    out += "\t\"Version\":" + std::to_string(root.Version) + "\n";
    // Count and list both come from the loaded tables, so they agree; a root with none gives 0 and
    // an empty block.
    out += "\t\"CategoryCount\":" + std::to_string(root.GetCategoryCount()) + "\n";
    out += "\t\"CategoryList\":\n";
    out += "\t{\n";
    // The loaded tables: exactly the files written beside the root.
    for (int i = 0; i < root.GetCategoryCount(); ++i)
        out += "\t\t\"" + root.GetCategoryAt(i)->Name + "\"\n";
    out += "\t}\n}\n";
    return out;
}

engine::Status ZKTagTextWriter::WriteCategory(const ZKTagCategory& category, std::string& out, int level)
{
    const ZKTagClassMeta* meta = category.GetTagClassMeta();
    if (!meta || !meta->IsCategory())
        return engine::MakeError("the table '" + category.Name + "' is of an undescribed class");
    // These characters delimit the header below. A table named "A$B" would add a part to it and
    // shift the version and type behind it.
    for (const std::string* part : {&category.Name, &category.VersionString})
        if (part->find_first_of("$<>") != std::string::npos)
            return engine::MakeError("the table name or version '" + *part + "' holds '$', '<' or '>'");
    if (!ZKTagMetaRegistry::GetInstance().IsRegistered(*meta))
        return engine::MakeError("'" + std::string(meta->GetTypeName()) + "' is not registered");
    // Built apart from the caller's string, which is appended to only on success and so never gets
    // half a table.
    std::string text;
    Line(text, 0,
         "<CategoryOptionData:" + category.Name + "$" + category.VersionString + "$" +
             std::string(meta->GetTypeName()) + ">");
    Line(text, 0, "{");
    auto option = [&](const char* key, uint32_t bit) {
        Line(text, 1, std::string("<") + key + ":" + ((category.OptionFlags & bit) ? "True" : "False") + ">");
    };
    option("IsUseConvertPropString", ZKTagOptionFlags::UseConvertPropString);
    option("IsUseConvertValueString", ZKTagOptionFlags::UseConvertValueString);
    Line(text, 0, "}");
    Line(text, level, "<" + std::string(meta->GetTagName()) + "$" + std::string(meta->GetTypeName()) + "$$>");
    if (!WriteBody(category, *meta, level, text))
        return TakeError();
    out += text;
    return {};
}

engine::Result<std::string> ZKTagTextWriter::GetCategoryText(const ZKTagCategory& category)
{
    std::string out;
    if (auto s = WriteCategory(category, out); !s.ok())
        return s.error();
    return out;
}

engine::Result<std::string> ZKTagTextWriter::GetObjectText(const ZKTagData& record)
{
    std::string out;
    // A null expected class accepts a record of any registered class.
    if (!WriteRecord(&record, nullptr, 0, out))
        return TakeError().error();
    return out;
}

// A record of a list, a map or an object file: its class header, then its block.
bool ZKTagTextWriter::WriteRecord(const ZKTagData* record, const ZKTagClassMeta* expected, int level,
                                  std::string& out)
{
    if (!record)
        return Fail("an absent record");
    const ZKTagClassMeta* meta = record->GetTagClassMeta();
    if (!meta)
        return Fail("a record of an undescribed class");
    if (!ZKTagMetaRegistry::GetInstance().IsRegistered(*meta))
        return Fail("'" + std::string(meta->GetTypeName()) +
                    "' is not registered, so no reader could create it");
    // Derived classes pass because the header written next carries the record's own type, not the
    // declared one.
    if (expected && !meta->IsSameOrDerivedFrom(*expected))
        return Fail("'" + std::string(meta->GetTypeName()) + "' is not a " +
                    std::string(expected->GetTypeName()));
    Line(out, level, "<" + std::string(meta->GetTagName()) + "$" + std::string(meta->GetTypeName()) + "$$>");
    return WriteBody(*record, *meta, level, out);
}

bool ZKTagTextWriter::WriteBody(const ZKTagData& record, const ZKTagClassMeta& meta, int level,
                                std::string& out)
{
    // The level counts tabs, not records: a nested class field adds one, a record in a list two, a
    // record in a map three. Level 64 is still written and 65 fails, which also bounds the
    // recursion.
    if (level > ZKTagTextReader::MaxDepth)
        return Fail("records nested deeper than the reader takes");
    Line(out, level, "{");
    for (const ZKTagFieldMeta& field : meta.GetFields())
    {
        if (!field.IsStored())
            continue;
        // Every header has four parts, with unused ones left empty: "<Tag$Type$Key$Element>" for a
        // map, "<Tag$Type$Element$>" for a list and "<Tag$Type$$>" for the rest.
        std::string header = "<" + std::string(field.TagName) + "$" + std::string(field.TypeName) + "$";
        if (field.Kind == ZKTagFieldKind::Map)
            header += std::string(field.KeyTypeName) + "$" + std::string(field.ElementTypeName) + ">";
        else if (field.Kind == ZKTagFieldKind::List)
            header += std::string(field.ElementTypeName) + "$>";
        else
            header += "$>";
        Line(out, level + 1, header);
        if (!WriteValue(record, field, level + 1, out))
        {
            // The innermost member is reached first and fills the name in; outer fields find it
            // set and leave it. A bad value in B.Y inside the list A.X is thus reported as B.Y.
            if (m_error && m_error->field.empty())
                m_error->field = std::string(meta.GetTypeName()) + "." + std::string(field.TagName);
            return false;
        }
        out += '\n';
    }
    Line(out, level, "}");
    return true;
}

bool ZKTagTextWriter::WriteScalarBlock(const ZKTagValue& value, ZKTagFieldKind kind,
                                       const ZKTagEnumMeta* enumMeta, int level, std::string& out)
{
    if (std::holds_alternative<std::monostate>(value))
        return Fail("a value that cannot be read from its member");
    const std::string text = ZKTagValueConverter::Format(value, enumMeta);
    if (ZKTagIsTextKind(kind))
    {
        // Only the pair of quote and brace is refused; either one alone inside the text is written
        // unchanged.
        if (text.find("\"}") != std::string::npos)
            return Fail("the text holds '\"}', which ends a quoted value");
        Line(out, level, "{\"" + text + "\"}");
        return true;
    }
    // Without quotes a single brace already ends the block, so the check is stricter than for
    // texts.
    if (text.find('}') != std::string::npos)
        return Fail("the value holds '}', which ends a value block");
    Line(out, level, "{" + text + "}");
    return true;
}

bool ZKTagTextWriter::WriteValue(const ZKTagData& record, const ZKTagFieldMeta& field, int level,
                                 std::string& out)
{
    const ZKTagFieldMeta::Ops& ops = *field.Access;
    const ZKTagClassMeta* recordClass = field.RecordClass ? &field.RecordClass() : nullptr;
    switch (field.Kind)
    {
    case ZKTagFieldKind::Class:
    {
        const ZKTagData* object = ops.object(record);
        if (!object)
            return Fail("absent nested record");
        // The header names the declared class, so a subclass would come back cut short.
        if (object->GetTagClassMeta() != recordClass)
            return Fail("holds another class where only the declared " +
                        std::string(recordClass->GetTypeName()) + " can be written");
        // No class header of its own: the field header just written stands in for it, so the block
        // stays at the same level.
        return WriteBody(*object, *recordClass, level, out);
    }
    case ZKTagFieldKind::List:
    {
        // An empty list still gets its braces. An absent record fails the whole write instead of
        // being skipped, so positions never shift.
        Line(out, level, "{");
        const size_t n = ops.size(record);
        for (size_t i = 0; i < n; ++i)
        {
            if (recordClass)
            {
                if (!WriteRecord(ops.recordAt(record, i), recordClass, level + 1, out))
                    return false;
                out += '\n';
            }
            else if (!WriteScalarBlock(ops.scalarAt(record, i), field.ElementKind, nullptr, level + 1, out))
                return false;
        }
        Line(out, level, "}");
        return true;
    }
    case ZKTagFieldKind::Map:
    {
        Line(out, level, "{");
        const size_t n = ops.size(record);
        for (size_t i = 0; i < n; ++i)
        {
            // An entry is "[", the key with a comma, the value, then "]". Key and value sit one
            // level deeper than the brackets.
            Line(out, level + 1, "[");
            Line(out, level + 2, ZKTagValueConverter::Format(ops.keyAt(record, i)) + ",");
            if (recordClass)
            {
                if (!WriteRecord(ops.recordAt(record, i), recordClass, level + 2, out))
                    return false;
            }
            else if (!WriteScalarBlock(ops.scalarAt(record, i), field.ElementKind, nullptr, level + 2, out))
                return false;
            out += '\n';
            Line(out, level + 1, "]");
        }
        Line(out, level, "}");
        return true;
    }
    default:
        return WriteScalarBlock(ops.get(record), field.Kind, field.EnumMeta ? &field.EnumMeta() : nullptr,
                                level, out);
    }
}

engine::Status ZKTagTextWriter::WriteRootFile(const ZKTagRoot& root, const std::string& path)
{
    if (path.empty())
        return engine::MakeError("no path for the root");
    // The temporary string lives until the end of this full expression, so the span stays valid
    // during the write.
    return ZKTagFile::WriteAll(path, Bytes(GetRootText(root)));
}

engine::Status ZKTagTextWriter::WriteRootToFile(const ZKTagRoot& root, const std::string& path)
{
    if (path.empty())
        return engine::MakeError("no path for the root");
    // Checked up front because the tables are needed for the last file rendered.
    if (!root.GetStringTables())
        return engine::MakeError("the root has no string tables", path);
    // Everything is rendered before the first file is touched.
    std::vector<std::pair<std::string, std::string>> files;
    files.emplace_back(path, GetRootText(root));
    for (int i = 0; i < root.GetCategoryCount(); ++i)
    {
        const ZKTagCategory& category = *root.GetCategoryAt(i);
        const std::string file = ZKTagFile::Companion(path, "_" + category.Name);
        auto text = GetCategoryText(category);
        if (!text.ok())
        {
            engine::Error e = text.error();
            // The rendering code knows no paths, so the table's file is added to the error here.
            e.file = file;
            return e;
        }
        files.emplace_back(file, std::move(*text));
    }
    auto strings = root.GetStringTables()->WriteText();
    if (!strings.ok())
        return engine::MakeError(strings.error().message, ZKTagFile::Companion(path, "_S"));
    files.emplace_back(ZKTagFile::Companion(path, "_S"), std::move(*strings));
    // Files go out in the order gathered: root, tables, strings. The first failed write ends the
    // loop, and files written before it keep their new content.
    for (const auto& [file, text] : files)
        if (auto s = ZKTagFile::WriteAll(file, Bytes(text)); !s.ok())
            return s;
    return {};
}
