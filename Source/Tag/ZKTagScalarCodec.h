#pragma once

#include "ZKTagFieldKind.h"
#include "ZKTagValue.h"

#include <cstddef>

class ZKTagBinaryInput;
class ZKTagBinaryOutput;

// One plain value in the binary form, by field kind.
class ZKTagScalarCodec final
{
public:
    static bool Read(ZKTagBinaryInput& in, ZKTagFieldKind kind, ZKTagValue& value);
    // False for a value that is not of the kind's storage type, or a text too long to encode.
    static bool Write(ZKTagBinaryOutput& out, ZKTagFieldKind kind, const ZKTagValue& value);
    // The fewest bytes a value of the kind takes (a record: its two empty header texts).
    static size_t MinBytes(ZKTagFieldKind kind);
};
