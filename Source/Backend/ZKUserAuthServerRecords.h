#pragma once

#include "ZKUserAuthServerData.h"

#include "engine/Result.h"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

struct ZKLocalData_Account;

// What an id of a backend copy names, for the check against the tables.
enum class ZKServerIdKind
{
    Item,
    Album,
    AlbumDeco,
    Achievement,
    AvatarCollection,
};
// True when the tables know the id; an empty check takes every id.
using ZKServerIdCheck = std::function<bool(ZKServerIdKind, uint32_t)>;

// The mapping between the account save and its backend copy, both ways, and
// the reading of a copy as outside input.
class ZKUserAuthServerRecords final
{
public:
    static constexpr size_t MaxTextBytes = 1u << 20;
    static constexpr size_t MaxListCount = 4096;
    static constexpr size_t MaxStringBytes = 256;
    static constexpr size_t MaxMailTextBytes = 4096;
    // The save's own bound of a count (it clamps there): whatever a device
    // holds must come back from its copy, or its backup stops for good.
    static constexpr int64_t MaxCount = 2'147'483'647;

    // A new record filled from the whole account save.
    static ZKUserAuthServerData Build(const ZKLocalData_Account& account);
    // Writes the copy into the save; the values the copy does not carry stay
    // or are reset as a copy from another device requires.
    static void Apply(const ZKUserAuthServerData& data, ZKLocalData_Account& account);

    static std::string Write(const ZKUserAuthServerData& data);
    // Bounded: the text's size, every list's count, every count within 0 to MaxCount,
    // the lengths of texts, and the ids against the tables.
    static engine::Result<ZKUserAuthServerData> Read(std::string_view text, const ZKServerIdCheck& ids = {});
    static engine::Status Check(const ZKUserAuthServerData& data, const ZKServerIdCheck& ids = {});
};
