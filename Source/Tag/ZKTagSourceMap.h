#pragma once

#include <string>
#include <unordered_map>

class ZKTagData;

// Where a record of the text form began, so that reports about it (a
// dangling id, say) can name the file and line a designer has to open.
struct ZKTagSourceLocation
{
    std::string file;
    int line = 0;
};

// Lookups only; nothing walks it, so its order does not matter.
using ZKTagSourceMap = std::unordered_map<const ZKTagData*, ZKTagSourceLocation>;
