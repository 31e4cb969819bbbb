#pragma once

// Records that live in a file of their own (TriPeaks stages, tutorial
// sequences): the class header and one object in the binary form, found
// among the packaged resources the way stage files are.

#include "ZKTagData.h"
#include "engine/Result.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

// Reads one object into the given record, with the string tables of the
// stage environment attached; empty bytes are "bytes is null".
engine::Status ZKContentReadObjectFile(std::span<const uint8_t> bytes, ZKTagData& record);
engine::Result<std::vector<uint8_t>> ZKContentWriteObjectFile(const ZKTagData& record);
// The packaged resource by name (no extension); nullopt when there is none.
std::optional<std::vector<uint8_t>> ZKContentLoadPackaged(const std::string& name);
