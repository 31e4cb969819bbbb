/*
 * Moves one plain value between a ZKTagValue and the binary form, with the field kind choosing the
 * width and the C++ type. Read and Write must group the kinds alike, because the type that Read
 * puts into the value is the one Write looks for. Kinds that share a type share a case, such as
 * Int with Enum.
 */
#include "ZKTagScalarCodec.h"

#include "ZKTagBinaryInput.h"
#include "ZKTagBinaryOutput.h"

namespace
{
// Reads into a local of the exact type first, so a failed read leaves the caller's value as it
// was.
template <class T, class F> bool ReadAs(ZKTagValue& value, F&& read)
{
    T v{};
    if (!read(v))
        return false;
    value = std::move(v);
    return true;
}
} // namespace

bool ZKTagScalarCodec::Read(ZKTagBinaryInput& in, ZKTagFieldKind kind, ZKTagValue& value)
{
    using enum ZKTagFieldKind;
    switch (kind)
    {
    case Int:
    case Enum:
        return ReadAs<int32_t>(value, [&](int32_t& v) { return in.ReadInt32(v); });
    case UInt:
    case UniqueID:
    case Translation:
        return ReadAs<uint32_t>(value, [&](uint32_t& v) { return in.ReadUInt32(v); });
    case Int64:
        return ReadAs<int64_t>(value, [&](int64_t& v) { return in.ReadInt64(v); });
    case UInt64:
        return ReadAs<uint64_t>(value, [&](uint64_t& v) { return in.ReadUInt64(v); });
    case Float:
        return ReadAs<float>(value, [&](float& v) { return in.ReadSingle(v); });
    case Double:
        return ReadAs<double>(value, [&](double& v) { return in.ReadDouble(v); });
    case Bool:
        return ReadAs<bool>(value, [&](bool& v) { return in.ReadBoolean(v); });
    default:
        if (ZKTagIsTextKind(kind))
            return ReadAs<std::string>(value, [&](std::string& v) { return in.ReadString(v); });
        // List, Map, Class, Category and None end here, and the message carries the kind's name,
        // which is empty for None.
        return in.Fail("no plain value of kind " + std::string(ZKTagFieldKindName(kind)));
    }
}

bool ZKTagScalarCodec::Write(ZKTagBinaryOutput& out, ZKTagFieldKind kind, const ZKTagValue& value)
{
    using enum ZKTagFieldKind;
    switch (kind)
    {
    case Int:
    case Enum:
        // The held type must match exactly and nothing is converted: an int64_t offered for an Int
        // field gives false, and no bytes are written.
        if (auto* v = std::get_if<int32_t>(&value))
            return out.WriteInt32(*v), true;
        return false;
    case UInt:
    case UniqueID:
    case Translation:
        if (auto* v = std::get_if<uint32_t>(&value))
            return out.WriteUInt32(*v), true;
        return false;
    case Int64:
        if (auto* v = std::get_if<int64_t>(&value))
            return out.WriteInt64(*v), true;
        return false;
    case UInt64:
        if (auto* v = std::get_if<uint64_t>(&value))
            return out.WriteUInt64(*v), true;
        return false;
    case Float:
        if (auto* v = std::get_if<float>(&value))
            return out.WriteSingle(*v), true;
        return false;
    case Double:
        if (auto* v = std::get_if<double>(&value))
            return out.WriteDouble(*v), true;
        return false;
    case Bool:
        if (auto* v = std::get_if<bool>(&value))
            return out.WriteBoolean(*v), true;
        return false;
    default:
        // Unlike the numbers above, a text passes on the result of WriteString, so it can fail
        // even when the type matches.
        if (ZKTagIsTextKind(kind))
            if (auto* v = std::get_if<std::string>(&value))
                return out.WriteString(*v);
        return false;
    }
}

// Gives the fewest bytes one value of the kind takes: three UInt64 values need at least 24.
size_t ZKTagScalarCodec::MinBytes(ZKTagFieldKind kind)
{
    using enum ZKTagFieldKind;
    switch (kind)
    {
    case Int64:
    case UInt64:
    case Double:
        return 8;
    case Int:
    case Enum:
    case UInt:
    case UniqueID:
    case Translation:
    case Float:
        return 4;
    case Class:
        return 2;
    // Bool and the texts land here, as do the containers; for a text this is only a lower bound,
    // as its length varies.
    default:
        return 1;
    }
}
