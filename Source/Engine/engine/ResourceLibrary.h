#pragma once

#include "engine/Result.h"

#include <filesystem>
#include <map>
#include <string>
#include <string_view>

namespace engine
{

// Resources by path below the assets folder ("Prefab/UI/Loading/UILoading").
// Paths carry no extension; the library tries the path as given and then the
// extensions it knows. Texts added in memory take precedence (tests, generated content).
class ResourceLibrary final
{
public:
    ResourceLibrary();

    void SetRoot(std::filesystem::path root) { m_root = std::move(root); }
    const std::filesystem::path& GetRoot() const { return m_root; }

    void AddText(std::string path, std::string text) { m_memory[std::move(path)] = std::move(text); }
    void RemoveText(std::string_view path);

    // The file (or memory entry) behind the path, or empty when none.
    std::filesystem::path Locate(std::string_view path, std::string_view extension = {}) const;
    bool Exists(std::string_view path) const;
    Result<std::string> LoadText(std::string_view path) const;
    // As LoadText, but only the file `path` + `extension` (".template").
    Result<std::string> LoadText(std::string_view path, std::string_view extension) const;

    // Relative, and never climbing out of the root.
    static bool IsSafePath(std::string_view path);

private:
    std::filesystem::path m_root;
    std::map<std::string, std::string, std::less<>> m_memory;
};

} // namespace engine
