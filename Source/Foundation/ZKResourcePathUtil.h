#pragma once

#include <string>
#include <string_view>
#include <vector>

// Turns a configured project path into the key the resource loader takes:
// a path below a folder named exactly "Resources" becomes relative to it and
// loses its extension; any other file path becomes a project path beginning
// with "Assets/" that keeps its extension.
class ZKResourcePathUtil final
{
public:
    static std::string ToResourcePath(std::string_view path);

    // Whether one of the parts equals the name exactly (case-sensitive).
    static bool ContainsPart(const std::vector<std::string>& parts, std::string_view name);
    // The text without one leading '/'.
    static std::string StripLeadingSlash(std::string_view text);

    // The extension of the last part, dot included; empty when the last part
    // has no dot or ends in one.
    static std::string_view Extension(std::string_view path);
};
