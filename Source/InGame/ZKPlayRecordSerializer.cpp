/*
 * Turns a play record into a flat byte sequence and back. Fixed fields come first, then three
 * lists, each led by a signed 32-bit count; numbers are stored lowest byte first whatever the
 * machine's own order. There are no field tags, so Write and Read must keep the same order and
 * widths. Writer and Reader handle single numbers, while PackCommand and UnpackCommand fold a
 * command into 32 bits and check its limits. Failures come back as errors that name the field or
 * the command index.
 */
#include "ZKPlayRecordSerializer.h"

#include <limits>
#include <string>

namespace
{
using engine::MakeError;

class Writer
{
public:
    std::vector<uint8_t> Bytes;

    template <class T> void Put(T value)
    {
        // Working on the unsigned twin makes the shifts independent of sign. 0x01020304 is written
        // as 04 03 02 01. A bool has no unsigned twin and must be converted by the caller first.
        auto u = static_cast<std::make_unsigned_t<T>>(value);
        for (size_t i = 0; i < sizeof(T); ++i)
            Bytes.push_back(static_cast<uint8_t>(u >> (8 * i)));
    }
};

class Reader
{
public:
    explicit Reader(std::span<const uint8_t> bytes) : m_bytes(bytes) {}

    // Cannot wrap below zero, because m_at moves only after Get has checked that the bytes are
    // there.
    size_t Remaining() const { return m_bytes.size() - m_at; }

    template <class T> engine::Status Get(T& out, const char* field)
    {
        // On a short input neither the position nor the output changes.
        if (Remaining() < sizeof(T))
            return MakeError("the record ends at byte " + std::to_string(m_at), {}, 0, field);
        std::make_unsigned_t<T> u = 0;
        // Each byte is widened to the target type before the shift; a 64-bit field shifts by up to
        // 56, which would be undefined on a plain int.
        for (size_t i = 0; i < sizeof(T); ++i)
            u = static_cast<decltype(u)>(u | (static_cast<decltype(u)>(m_bytes[m_at + i]) << (8 * i)));
        m_at += sizeof(T);
        out = static_cast<T>(u);
        return {};
    }

    // A count is checked against the bytes left before anything is reserved,
    // so a damaged count cannot ask for gigabytes.
    engine::Result<size_t> Count(size_t entrySize, const char* field)
    {
        int32_t n = 0;
        if (auto st = Get(n, field); !st)
            return st.error();
        if (n < 0)
            return MakeError("negative count " + std::to_string(n), {}, 0, field);
        // Dividing the bytes left avoids a product that could overflow. With 20 bytes left and
        // entries of 6, a count of 3 passes and 4 is refused.
        if (static_cast<size_t>(n) > Remaining() / entrySize)
            return MakeError("count " + std::to_string(n) + " needs more than the " +
                                 std::to_string(Remaining()) + " bytes left",
                             {}, 0, field);
        return static_cast<size_t>(n);
    }

private:
    std::span<const uint8_t> m_bytes;
    size_t m_at = 0;
};

engine::Status PutCount(Writer& w, size_t n, const char* field)
{
    // The count is stored signed and Reader::Count refuses negatives, so a larger size must fail
    // here instead of wrapping.
    if (n > static_cast<size_t>(std::numeric_limits<int32_t>::max()))
        return MakeError("too many entries: " + std::to_string(n), {}, 0, field);
    w.Put(static_cast<int32_t>(n));
    return {};
}
} // namespace

engine::Result<uint32_t> ZKPlayRecordSerializer::PackCommand(const ZKPlayCommand& command)
{
    const auto kind = static_cast<int32_t>(command.Kind);
    if (kind < 0 || kind >= ZKPlayCommandKindCount)
        return MakeError("unknown command kind " + std::to_string(kind));
    const uint32_t values[] = {command.Value01, command.Value02, command.Value03};
    for (int i = 0; i < 3; ++i)
        if (values[i] > 0xFF)
            return MakeError("argument " + std::to_string(i + 1) + " of a kind " + std::to_string(kind) +
                             " command is " + std::to_string(values[i]) +
                             ", above the 255 a record can hold");
    // Kind 3 with arguments 5, 0 and 2 packs to 0x02000503: the kind in the lowest byte, then one
    // byte for each argument.
    return static_cast<uint32_t>(kind) | (command.Value01 << 8) | (command.Value02 << 16) |
           (command.Value03 << 24);
}

engine::Result<ZKPlayCommand> ZKPlayRecordSerializer::UnpackCommand(uint32_t packed)
{
    // Bits 4-7 are always written as 0; anything else there, or a kind the
    // game never records, is a damaged record, not an action to replay.
    const uint32_t kindByte = packed & 0xFF;
    // The whole byte is compared, not just its low four bits: 0x13 is refused as 19 although its
    // low bits alone would read as kind 3.
    if (kindByte >= static_cast<uint32_t>(ZKPlayCommandKindCount))
        return MakeError("unknown command kind byte " + std::to_string(kindByte));
    return ZKPlayCommand::Create(static_cast<ZKPlayCommandKind>(kindByte), (packed >> 8) & 0xFF,
                                 (packed >> 16) & 0xFF, (packed >> 24) & 0xFF);
}

engine::Result<std::vector<uint8_t>> ZKPlayRecordSerializer::Write(const ZKPlayRecord& r)
{
    Writer w;
    // 6 is an item's 4-byte id plus its 2-byte count; start items and packed commands take 4 each.
    // This sets capacity only, and the content does not depend on it.
    w.Bytes.reserve(FixedSize + 6 * r.Items.size() + 4 * r.StartItems.size() + 4 * r.Commands.size());
    w.Put(r.Version);
    w.Put(r.FieldUID);
    w.Put(r.FieldLevel);
    w.Put(r.GameKind);
    w.Put(r.StageUID);
    w.Put(r.StageVersion);
    w.Put(r.StageChecksum);
    w.Put(r.RevivalTurnBonus);
    w.Put(r.RandomSeed);
    w.Put(r.ElapsedPlayTime);
    w.Put(static_cast<uint8_t>(r.IsInfinite ? 1 : 0));
    w.Put(r.MoveTurnCount);
    if (auto st = PutCount(w, r.Items.size(), "Items"); !st)
        return st.error();
    for (const ZKPlayRecordEntry& item : r.Items)
    {
        w.Put(item.ItemUID);
        w.Put(item.Count);
    }
    if (auto st = PutCount(w, r.StartItems.size(), "StartItems"); !st)
        return st.error();
    for (const ZKPlayRecordStartItem& item : r.StartItems)
        w.Put(item.ItemUID);
    if (auto st = PutCount(w, r.Commands.size(), "Commands"); !st)
        return st.error();
    for (size_t i = 0; i < r.Commands.size(); ++i)
    {
        auto packed = PackCommand(r.Commands[i]);
        // One command that cannot be packed fails the whole write, so no record is returned with
        // an action left out. The index is added here because PackCommand does not know it.
        if (!packed)
            return MakeError(packed.error().message, {}, 0, "Commands[" + std::to_string(i) + "]");
        w.Put(*packed);
    }
    // Bytes is a member of the local writer, so without the explicit move the buffer would be
    // copied into the result.
    return std::move(w.Bytes);
}

engine::Result<ZKPlayRecord> ZKPlayRecordSerializer::Read(std::span<const uint8_t> bytes,
                                                          int32_t appBuildNumber)
{
    Reader in(bytes);
    ZKPlayRecord r;
    if (auto st = in.Get(r.Version, "Version"); !st)
        return st.error();
    // The layout after the version is trusted only for the same build. Another build's record
    // returns successfully with just Version filled in, so the caller must compare Version before
    // using the rest.
    if (r.Version != appBuildNumber)
        return r;

    uint8_t infinite = 0;
    engine::Status st;
    // The chain stops at the first field that fails, and st then holds that field's error.
    if (!(st = in.Get(r.FieldUID, "FieldUID")) || !(st = in.Get(r.FieldLevel, "FieldLevel")) ||
        !(st = in.Get(r.GameKind, "GameKind")) || !(st = in.Get(r.StageUID, "StageUID")) ||
        !(st = in.Get(r.StageVersion, "StageVersion")) || !(st = in.Get(r.StageChecksum, "StageChecksum")) ||
        !(st = in.Get(r.RevivalTurnBonus, "RevivalTurnBonus")) ||
        !(st = in.Get(r.RandomSeed, "RandomSeed")) || !(st = in.Get(r.ElapsedPlayTime, "ElapsedPlayTime")) ||
        !(st = in.Get(infinite, "IsInfinite")) || !(st = in.Get(r.MoveTurnCount, "MoveTurnCount")))
        return st.error();
    r.IsInfinite = infinite != 0;

    // 6 is the stored size of an entry, not its size in memory, where padding can make the struct
    // larger.
    auto items = in.Count(6, "Items");
    if (!items)
        return items.error();
    r.Items.resize(*items);
    for (ZKPlayRecordEntry& item : r.Items)
        if (!(st = in.Get(item.ItemUID, "Items")) || !(st = in.Get(item.Count, "Items")))
            return st.error();

    auto startItems = in.Count(4, "StartItems");
    if (!startItems)
        return startItems.error();
    r.StartItems.resize(*startItems);
    for (ZKPlayRecordStartItem& item : r.StartItems)
        if (!(st = in.Get(item.ItemUID, "StartItems")))
            return st.error();

    auto commands = in.Count(4, "Commands");
    if (!commands)
        return commands.error();
    // Count has already bounded this by the bytes left, at four per command.
    r.Commands.reserve(*commands);
    for (size_t i = 0; i < *commands; ++i)
    {
        uint32_t packed = 0;
        if (!(st = in.Get(packed, "Commands")))
            return st.error();
        // A single bad command rejects the record, since replaying the others without it would
        // rebuild a different board.
        auto command = UnpackCommand(packed);
        if (!command)
            return MakeError(command.error().message, {}, 0, "Commands[" + std::to_string(i) + "]");
        r.Commands.push_back(*command);
    }
    return r;
}
