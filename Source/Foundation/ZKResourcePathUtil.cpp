/*
 * Rewrites a path in stages: separators become '/', one branch is chosen by the project root and
 * the folder names present, and doubled slashes and a leading slash are then tidied away. The root
 * comes from ZKPathUtil on every call, so absolute paths convert as intended only once the data
 * folder has been set.
 */
#include "ZKResourcePathUtil.h"

#include "ZKPathUtil.h"

#include <algorithm>

namespace
{
// Empty parts are kept: "/a//b" gives "", "a", "", "b". An empty text gives one empty part.
std::vector<std::string> SplitParts(std::string_view s)
{
    std::vector<std::string> parts;
    size_t start = 0;
    while (true)
    {
        const size_t slash = s.find('/', start);
        parts.emplace_back(
            s.substr(start, slash == std::string_view::npos ? std::string_view::npos : slash - start));
        if (slash == std::string_view::npos)
            return parts;
        start = slash + 1;
    }
}

// Removes every occurrence of `piece` that starts and ends on a part boundary,
// so a folder that merely contains the text ("MyResources") keeps its name.
void RemoveWholeParts(std::string& s, std::string_view piece)
{
    size_t pos = 0;
    while ((pos = s.find(piece, pos)) != std::string::npos)
    {
        const size_t end = pos + piece.size();
        // A piece that itself begins or ends with '/' carries its own boundary on that side. The
        // piece must not be empty, since front() and back() are read.
        const bool startsOnBoundary = pos == 0 || s[pos - 1] == '/' || piece.front() == '/';
        const bool endsOnBoundary = end == s.size() || s[end] == '/' || piece.back() == '/';
        // After an erase the position stays, because the text that followed has moved there.
        if (startsOnBoundary && endsOnBoundary)
            s.erase(pos, piece.size());
        else
            ++pos;
    }
}

// Only the extension at the end goes: a folder such as "Icons.png/" keeps it.
void RemoveTrailingExtension(std::string& s, std::string_view extension)
{
    if (!extension.empty() && std::string_view(s).ends_with(extension))
        s.erase(s.size() - extension.size());
}

// `from` must not be empty: it would match at every position and the loop would never end.
// Stepping past the inserted text keeps a replacement from being matched again.
void ReplaceAll(std::string& s, std::string_view from, std::string_view to)
{
    size_t pos = 0;
    while ((pos = s.find(from, pos)) != std::string::npos)
    {
        s.replace(pos, from.size(), to);
        pos += to.size();
    }
}
} // namespace

std::string_view ZKResourcePathUtil::Extension(std::string_view path)
{
    // A dot before the last slash belongs to a folder: "a.b/c" has no extension, while "dir/.cfg"
    // gives ".cfg". The result is a view into the argument and lives no longer than its text.
    const size_t dot = path.rfind('.');
    const size_t slash = path.rfind('/');
    if (dot == std::string_view::npos || (slash != std::string_view::npos && dot < slash) ||
        dot + 1 == path.size())
        return {};
    return path.substr(dot);
}

bool ZKResourcePathUtil::ContainsPart(const std::vector<std::string>& parts, std::string_view name)
{
    return std::find(parts.begin(), parts.end(), name) != parts.end();
}

std::string ZKResourcePathUtil::StripLeadingSlash(std::string_view text)
{
    if (!text.empty() && text.front() == '/')
        text.remove_prefix(1);
    return std::string(text);
}

std::string ZKResourcePathUtil::ToResourcePath(std::string_view path)
{
    if (path.empty())
        return {};
    std::string s(path);
    std::replace(s.begin(), s.end(), '\\', '/');
    const std::vector<std::string> parts = SplitParts(s);
    // Copied into a string because Extension returns a view into s, which the branches below edit.
    const std::string extension(Extension(s));
    const bool hasExtension = !extension.empty();
    const std::string root = ZKPathUtil::GetRootPath();

    // An empty root (no usable data folder) would match everything.
    const bool hasRoot = !root.empty();
    // The tests run from the most specific to the least, since a path matching this one also
    // matches the two after it. With root "/work/game/", "/work/game/Assets/Resources/UI/Icon.png"
    // becomes "/UI/Icon.png", then "/UI/Icon", and finally "UI/Icon".
    if (hasRoot && s.find(root + "Assets/Resources") != std::string::npos)
    {
        RemoveWholeParts(s, root + "Assets/Resources");
        if (hasExtension)
            RemoveTrailingExtension(s, extension);
    }
    else if (hasRoot && s.find(root + "Assets") != std::string::npos)
    {
        // With the same root, "/work/game/Assets/Data/a.json" becomes "/Assets/Data/a.json"; the
        // final strip removes the slash.
        ReplaceAll(s, root, hasExtension ? "/" : "");
    }
    else if (hasRoot && s.find(root) != std::string::npos)
    {
        // Already a path under the project folder.
    }
    else
    {
        const bool inAssets = ContainsPart(parts, "Assets");
        const bool inResources = ContainsPart(parts, "Resources");
        if (inResources)
        {
            // "Assets/Resources/UI/Icon.png" and "Resources/UI/Icon.png" both end as "UI/Icon".
            RemoveWholeParts(s, inAssets ? "Assets/Resources" : "Resources");
            if (hasExtension)
                RemoveTrailingExtension(s, extension);
        }
        else if (!inAssets && hasExtension)
        {
            // "Data/a.json" ends as "Assets/Data/a.json". Without an extension, a path in neither
            // folder gets no prefix.
            s = std::string(ZKPathUtil::AssetsPart) + s;
        }
    }

    // Folding comes before the strip, which removes just one slash: "//UI" must first become "/UI"
    // to end as "UI".
    ReplaceAll(s, "//", "/");
    return StripLeadingSlash(s);
}
