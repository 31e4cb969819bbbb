#pragma once

// Which characters a typed-in text may hold.
enum class ZKCharsetKind
{
    OnlyNumber = 0,
    NumberAlphabet = 1,
};
