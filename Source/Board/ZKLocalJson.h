#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The flat JSON form of the small records the in-game local data stores:
// one object of integer and integer-list fields. The reader takes stored
// text as outside input: every number and every list is checked against
// the bounds the caller names, and anything else makes the whole text
// unreadable (the caller then uses its defaults).
class ZKLocalJson final
{
public:
    struct Field
    {
        std::string Name;
        int64_t Min = 0;
        int64_t Max = 0;
        bool IsList = false;
        size_t MaxCount = 0; // lists only
        int64_t Value = 0;
        std::vector<int64_t> List;
    };

    // {"Name":value,...} in the order given.
    static std::string Write(const std::vector<Field>& fields);
    // Fills the fields named in the text (each at most once, unknown names
    // refused); false when the text is not such an object.
    static bool Read(std::string_view text, std::vector<Field>& fields);

    static constexpr size_t MaxTextLength = 8u << 20;
};
