#pragma once

#include <string_view>

namespace engine
{

// Takes the next name off a slash-separated path ("Panel/Button"); empty
// names between slashes are skipped by the callers.
inline std::string_view TakePathSegment(std::string_view& path)
{
    const size_t slash = path.find('/');
    const std::string_view part = path.substr(0, slash);
    path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
    return part;
}

} // namespace engine
