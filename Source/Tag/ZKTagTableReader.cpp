/*
 * Builds roots, tables and records from the binary form, led by the field descriptions of each
 * class instead of code per class. Public calls read their headers and end in ReadFields, which
 * walks the fields in described order; ReadField comes back to it through ReadRecord for nested
 * records. The private steps answer false and leave the error in the input, from where the public
 * calls return it. Translated texts are filled from m_store as each record ends, so the store has
 * to be set and loaded before tables are read. The reader does not own that store, which must
 * outlive its use here.
 */
#include "ZKTagTableReader.h"

#include "ZKTagClassMeta.h"
#include "ZKTagData.h"
#include "ZKTagFieldMeta.h"
#include "ZKTagFile.h"
#include "ZKTagMetaRegistry.h"
#include "ZKTagScalarCodec.h"
#include "ZKTagTranslations.h"
#include "ZKTagValueConverter.h"
#include "ZKTextTableStore.h"

namespace
{
// True when the store went wrong (and the input now holds the error).
bool StoreFailed(ZKTagBinaryInput& in, ZKTagStoreResult r, const ZKTagValue* key)
{
    switch (r)
    {
    case ZKTagStoreResult::Stored:
        return false;
    case ZKTagStoreResult::Duplicate:
        // Lists and single members pass no key; for maps the key's text goes into the message.
        in.Fail("duplicate map key " + (key ? ZKTagValueConverter::Format(*key) : std::string()));
        return true;
    case ZKTagStoreResult::WrongType:
        in.Fail("a value the member cannot hold");
        return true;
    }
    return true;
}

const ZKTagClassMeta* FindRecordClass(ZKTagBinaryInput& in, const std::string& typeName,
                                      const ZKTagClassMeta* expected)
{
    const ZKTagClassMeta* meta = ZKTagMetaRegistry::GetInstance().FindClass(typeName);
    if (!meta)
    {
        in.Fail("unknown record type '" + typeName + "'");
        return nullptr;
    }
    // A derived class is accepted where its base is expected. A null expectation, as ReadObject
    // passes, lets through whatever registered class the bytes name.
    if (expected && !meta->IsSameOrDerivedFrom(*expected))
    {
        in.Fail("'" + typeName + "' is not a " + std::string(expected->GetTypeName()));
        return nullptr;
    }
    return meta;
}
} // namespace

engine::Result<std::unique_ptr<ZKTagRoot>>
ZKTagTableReader::ReadRootHeader(ZKTagBinaryInput& in, ZKLanguage language, uint8_t keyByte)
{
    std::string name;
    uint32_t version = 0;
    int32_t count = 0;
    // The 1 is the fewest bytes a name can take, so a count of 1000 with ten bytes left is refused
    // before the reserve below asks for memory.
    if (!in.ReadString(name) || !in.ReadUInt32(version) || !in.ReadCount(count, 1, "table names"))
        return in.GetError();
    auto root = std::make_unique<ZKTagRoot>(name);
    root->InitForLanguage(language, false, keyByte);
    root->Version = version;
    root->CategoryNames.reserve(static_cast<size_t>(count));
    for (int32_t i = 0; i < count; ++i)
    {
        std::string category;
        if (!in.ReadString(category))
            return in.GetError();
        root->CategoryNames.push_back(std::move(category));
    }
    // Tables read next by this reader take their texts from this root, so the root must live on
    // while they are read.
    m_store = root->GetStringTables();
    return root;
}

engine::Status ZKTagTableReader::ReadStringTables(ZKTextTableStore& store, ZKTagBinaryInput& in)
{
    return store.ReadBinary(in);
}

engine::Result<std::unique_ptr<ZKTagCategory>> ZKTagTableReader::ReadCategory(ZKTagBinaryInput& in)
{
    std::string name, version, typeName;
    if (!in.ReadString(name) || !in.ReadString(version) || !in.ReadString(typeName))
        return in.GetError();
    const ZKTagClassMeta* meta = ZKTagMetaRegistry::GetInstance().FindClass(typeName);
    if (!meta)
    {
        in.Fail("unknown table type '" + typeName + "' of the table '" + name + "'");
        return in.GetError();
    }
    // A class that is not described as a table is not even created. The cast then checks that the
    // object really is one, and a null object gives a null cast, so both cases meet in one error.
    std::unique_ptr<ZKTagData> object = meta->IsCategory() ? meta->Create() : nullptr;
    auto* category = dynamic_cast<ZKTagCategory*>(object.get());
    if (!category)
    {
        in.Fail("'" + typeName + "' of the table '" + name + "' is not a table type");
        return in.GetError();
    }
    // Ownership moves to the derived pointer only after the cast has succeeded; on the returns
    // above, the first pointer still frees the object.
    object.release();
    std::unique_ptr<ZKTagCategory> owned(category);
    owned->Name = std::move(name);
    owned->VersionString = std::move(version);
    // The two header texts are read to bring the input to the first field. Their content is not
    // compared, as the class was already chosen by the type name above.
    auto header = ReadClassHeader(in);
    if (!header.ok())
        return header.error();
    if (!ReadFields(in, *owned, 0))
        return in.GetError();
    return owned;
}

engine::Result<std::array<std::string, 2>> ZKTagTableReader::ReadClassHeader(ZKTagBinaryInput& in)
{
    std::array<std::string, 2> header;
    if (!in.ReadString(header[0]) || !in.ReadString(header[1]))
        return in.GetError();
    return header;
}

engine::Status ZKTagTableReader::ReadObjectFields(ZKTagBinaryInput& in, ZKTagData& record)
{
    if (!ReadFields(in, record, 0))
        return in.GetError();
    return {};
}

engine::Status ZKTagTableReader::ReadObjectFile(ZKTagBinaryInput& in, ZKTagData& record)
{
    auto header = ReadClassHeader(in);
    if (!header.ok())
        return header.error();
    const ZKTagClassMeta* meta = record.GetTagClassMeta();
    // The name has to match exactly; a derived class is refused here, unlike in a nested record,
    // because the object to fill already exists. A record without a description passes this test
    // and fails in ReadFields.
    if (meta && (*header)[1] != meta->GetTypeName())
    {
        in.Fail("the file holds a '" + (*header)[1] + "', not a " + std::string(meta->GetTypeName()));
        return in.GetError();
    }
    return ReadObjectFields(in, record);
}

engine::Result<std::unique_ptr<ZKTagData>> ZKTagTableReader::ReadObject(ZKTagBinaryInput& in)
{
    std::unique_ptr<ZKTagData> record;
    if (!ReadRecord(in, nullptr, 0, record))
        return in.GetError();
    return record;
}

bool ZKTagTableReader::ReadRecord(ZKTagBinaryInput& in, const ZKTagClassMeta* expected, int depth,
                                  std::unique_ptr<ZKTagData>& out)
{
    std::string tagName, typeName;
    if (!in.ReadString(tagName) || !in.ReadString(typeName))
        return false;
    const ZKTagClassMeta* meta = FindRecordClass(in, typeName, expected);
    if (!meta)
        return false;
    // The object is handed out before its fields are read, so after a false it may be half filled.
    // The callers drop it in that case.
    out = meta->Create();
    return ReadFields(in, *out, depth);
}

bool ZKTagTableReader::ReadFields(ZKTagBinaryInput& in, ZKTagData& record, int depth)
{
    const ZKTagClassMeta* meta = record.GetTagClassMeta();
    if (!meta)
        return in.Fail("a record of an undescribed class");
    // The outermost record has depth 0 and each nesting adds one, so depth 64 is still read and
    // depth 65 is refused.
    if (depth > MaxDepth)
        return in.Fail("records nested deeper than " + std::to_string(MaxDepth));
    for (const ZKTagFieldMeta& field : meta->GetFields())
    {
        // Fields carry no names in the bytes and are told apart by position alone. Reading a field
        // that was not stored would shift everything behind it.
        if (!field.IsStored())
            continue;
        if (!ReadField(in, field, record, depth))
        {
            // While a failure travels up, each enclosing ReadFields passes here too, so the
            // innermost member is noted first.
            in.NoteField(std::string(meta->GetTypeName()) + "." + std::string(field.TagName));
            return false;
        }
    }
    // Runs after the loop, when the record's own values are in. Nested records have had their
    // texts filled by then, since they came through this function themselves.
    ZKTagTranslations::Apply(*meta, record, m_store);
    return true;
}

bool ZKTagTableReader::ReadField(ZKTagBinaryInput& in, const ZKTagFieldMeta& field, ZKTagData& record,
                                 int depth)
{
    const ZKTagFieldMeta::Ops& ops = *field.Access;
    // A record class means that elements or values carry their own headers and go through
    // ReadRecord; without one they are plain values for the scalar codec.
    const ZKTagClassMeta* recordClass = field.RecordClass ? &field.RecordClass() : nullptr;
    switch (field.Kind)
    {
    case ZKTagFieldKind::Map:
    {
        int32_t count = 0;
        // The smallest entry is the smallest key plus the smallest value. If those were 4 bytes
        // and 1 byte, 100 entries would need 500 bytes still in the input, or the count is
        // refused.
        const size_t entryBytes =
            ZKTagScalarCodec::MinBytes(field.KeyKind) + ZKTagScalarCodec::MinBytes(field.ElementKind);
        if (!in.ReadCount(count, entryBytes, "map entries"))
            return false;
        ops.reset(record, static_cast<size_t>(count));
        for (int32_t i = 0; i < count; ++i)
        {
            ZKTagValue key;
            if (!ZKTagScalarCodec::Read(in, field.KeyKind, key))
                return false;
            // The insert takes the key by move, so the message about a duplicate needs its own
            // copy.
            ZKTagValue keyCopy = key;
            ZKTagStoreResult r;
            if (recordClass)
            {
                std::unique_ptr<ZKTagData> value;
                if (!ReadRecord(in, recordClass, depth + 1, value))
                    return false;
                r = ops.insertRecord(record, std::move(key), std::move(value));
            }
            else
            {
                ZKTagValue value;
                if (!ZKTagScalarCodec::Read(in, field.ElementKind, value))
                    return false;
                r = ops.insert(record, std::move(key), std::move(value));
            }
            if (StoreFailed(in, r, &keyCopy))
                return false;
        }
        return true;
    }
    case ZKTagFieldKind::List:
    {
        int32_t count = 0;
        if (!in.ReadCount(count, ZKTagScalarCodec::MinBytes(field.ElementKind), "list elements"))
            return false;
        ops.reset(record, static_cast<size_t>(count));
        for (int32_t i = 0; i < count; ++i)
        {
            ZKTagStoreResult r;
            if (recordClass)
            {
                std::unique_ptr<ZKTagData> element;
                if (!ReadRecord(in, recordClass, depth + 1, element))
                    return false;
                r = ops.appendRecord(record, std::move(element));
            }
            else
            {
                ZKTagValue element;
                if (!ZKTagScalarCodec::Read(in, field.ElementKind, element))
                    return false;
                r = ops.append(record, std::move(element));
            }
            if (StoreFailed(in, r, nullptr))
                return false;
        }
        return true;
    }
    case ZKTagFieldKind::Class:
    {
        // The header names the member's declared class.
        std::unique_ptr<ZKTagData> object;
        if (!ReadRecord(in, recordClass, depth + 1, object))
            return false;
        return !StoreFailed(in, ops.setObject(record, std::move(object)), nullptr);
    }
    // The kinds not handled above are single plain values. Their setter answers with a bool, so
    // the refusal is reported here and not through StoreFailed.
    default:
    {
        ZKTagValue value;
        if (!ZKTagScalarCodec::Read(in, field.Kind, value))
            return false;
        if (!ops.set(record, std::move(value)))
            return in.Fail("a value the member cannot hold");
        return true;
    }
    }
}

ZKTagRoot& ZKTagTableReader::CompleteRoot(ZKTagRoot& root)
{
    // The store is switched first because ResolveTranslations reads m_store, which may still point
    // to another root's tables.
    m_store = root.GetStringTables();
    for (int i = 0; i < root.GetCategoryCount(); ++i)
        ResolveTranslations(*root.GetCategoryAt(i));
    return root;
}

void ZKTagTableReader::ResolveTranslations(ZKTagData& record) const
{
    ZKTagTranslations::ResolveTree(record, m_store);
}

engine::Result<std::unique_ptr<ZKTagRoot>>
ZKTagTableReader::ReadRootFromFile(const std::string& path, ZKLanguage language, uint8_t keyByte)
{
    auto rootBytes = ZKTagFile::ReadAll(path);
    if (!rootBytes.ok())
        return rootBytes.error();
    ZKTagBinaryInput rootIn(*rootBytes, path);
    auto root = ReadRootHeader(rootIn, language, keyByte);
    if (!root.ok())
        return root.error();

    // The string tables come before the tables, as ReadCategory fills translated texts while it
    // reads.
    const std::string stringsPath = ZKTagFile::Companion(path, "_S");
    if (auto s = (*root)->GetStringTables()->LoadBinaryFile(stringsPath); !s.ok())
        return s.error();
    m_store = (*root)->GetStringTables();

    // The loop walks a copy of the names, so it does not depend on what AddCategory does to the
    // root's own list. A table named Sound is looked for under the suffix "_Sound".
    for (const std::string& name : std::vector<std::string>((*root)->CategoryNames))
    {
        const std::string categoryPath = ZKTagFile::Companion(path, "_" + name);
        auto bytes = ZKTagFile::ReadAll(categoryPath);
        if (!bytes.ok())
            return bytes.error();
        ZKTagBinaryInput in(*bytes, categoryPath);
        auto category = ReadCategory(in);
        if (!category.ok())
            return category.error();
        // A refused table ends the load. As with the failures above, the root and the tables
        // already added are freed, and the caller gets no partial root.
        if (!(*root)->AddCategory(std::move(*category), false))
            return engine::MakeError("the table '" + name + "' is loaded twice", categoryPath);
    }
    return std::move(*root);
}
