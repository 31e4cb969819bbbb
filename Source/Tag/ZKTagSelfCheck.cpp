/*
 * Proves a described class by a round trip: a default object is written to the binary form, read
 * back and written again, and the two byte runs have to match. CheckClass stops at its first
 * failure, and its order matters, since the casts to ZKTagCategory rely on the checks before them.
 * Tables and plain records take different writer and reader calls, which the two local helpers
 * choose by a flag. The describing half needs no objects and prints the stored layout from the
 * field descriptions alone.
 */
#include "ZKTagSelfCheck.h"

#include "ZKTagBinaryInput.h"
#include "ZKTagBinaryOutput.h"
#include "ZKTagBinaryWriter.h"
#include "ZKTagCategory.h"
#include "ZKTagClassMeta.h"
#include "ZKTagData.h"
#include "ZKTagMetaRegistry.h"
#include "ZKTagTableReader.h"

#include <algorithm>

namespace
{
engine::Result<std::vector<uint8_t>> Write(const ZKTagData& object, bool category)
{
    ZKTagBinaryWriter writer;
    ZKTagBinaryOutput out;
    engine::Status s = category ? writer.WriteCategory(static_cast<const ZKTagCategory&>(object), out)
                                : writer.WriteObject(object, out);
    if (!s.ok())
        return s.error();
    return out.TakeBytes();
}

engine::Result<std::unique_ptr<ZKTagData>> Read(const std::vector<uint8_t>& bytes, bool category)
{
    // This reader gets no string table store, so the round trip runs without any translated texts
    // loaded.
    ZKTagTableReader reader;
    ZKTagBinaryInput in(bytes);
    if (category)
    {
        auto c = reader.ReadCategory(in);
        if (!c.ok())
            return c.error();
        return std::unique_ptr<ZKTagData>(std::move(*c));
    }
    return reader.ReadObject(in);
}
} // namespace

engine::Status ZKTagSelfCheck::CheckClass(const ZKTagClassMeta& meta)
{
    const std::string name(meta.GetTypeName());
    auto fail = [&](std::string message) { return engine::MakeError(std::move(message), {}, 0, name); };
    if (!meta.GetBuildError().empty())
        return fail(meta.GetBuildError());
    std::unique_ptr<ZKTagData> object = meta.Create();
    // Descriptions are compared by address, so a factory that makes a base or a derived class
    // fails here as well.
    if (!object || object->GetTagClassMeta() != &meta)
        return fail("its factory makes an object that names another class");
    const bool category = meta.IsCategory();
    if (category && !dynamic_cast<ZKTagCategory*>(object.get()))
        return fail("a table class that does not derive from ZKTagCategory");
    // The unchecked cast here and the one in Write hold because the dynamic_cast above has passed.
    if (category)
        static_cast<ZKTagCategory&>(*object).Name = meta.GetTagName();

    auto first = Write(*object, category);
    if (!first.ok())
        return fail("default object not written: " + first.error().ToString());
    auto back = Read(*first, category);
    if (!back.ok())
        return fail("default object not read back: " + back.error().ToString());
    if ((*back)->GetTagClassMeta() != &meta)
        return fail("read back as another class");
    auto second = Write(**back, category);
    if (!second.ok())
        return fail("read-back object not written: " + second.error().ToString());
    if (*first != *second)
        return fail("written, read and written again gives other bytes");
    return {};
}

std::vector<engine::Error> ZKTagSelfCheck::CheckAll()
{
    std::vector<engine::Error> errors;
    // A failing class does not stop the loop; the result has at most one error per class.
    for (const ZKTagClassMeta* meta : ZKTagMetaRegistry::GetInstance().GetClasses())
        if (auto s = CheckClass(*meta); !s.ok())
            errors.push_back(s.error());
    return errors;
}

std::string ZKTagSelfCheck::DescribeFieldOrder(const ZKTagClassMeta& meta)
{
    std::string line = std::string(meta.GetTypeName()) + "(" + std::string(meta.GetTagName()) + "):";
    for (const ZKTagFieldMeta& f : meta.GetFields())
    {
        line += ' ';
        line += f.GetKey();
        line += ':';
        line += f.Kind == ZKTagFieldKind::None ? "-" : ZKTagFieldKindName(f.Kind);
    }
    return line;
}

std::string ZKTagSelfCheck::DescribeAll()
{
    std::vector<std::string> lines;
    for (const ZKTagClassMeta* meta : ZKTagMetaRegistry::GetInstance().GetClasses())
        lines.push_back(DescribeFieldOrder(*meta));
    // Sorting makes the text independent of the order in which the registry lists its classes.
    std::sort(lines.begin(), lines.end());
    std::string out;
    for (const std::string& l : lines)
        out += l + "\n";
    return out;
}
