#pragma once

#include <string>
#include <string_view>

// The platform folders behind resource keys. On this desktop build the base
// path is the application data folder: the project's Assets folder by default
// (as when authoring), set at start by the app or by a test.
class ZKPathUtil final
{
public:
    static constexpr std::string_view ResourcesPart = "/Resources/";
    static constexpr std::string_view AssetsPart = "/Assets/";

    // Folders are kept with '/' separators and without a trailing '/'.
    static void SetApplicationDataPath(std::string path);
    static const std::string& GetApplicationDataPath();

    static std::string GetBasePath();
    // The base path without its last 6 characters ("Assets"): the project
    // folder with a trailing '/'. A base path shorter than that gives the
    // empty text.
    static std::string GetRootPath();
    static std::string GetResourcesPath();
    // "/Resources/" + name, with "/Assets/" in front when asked (the doubled
    // slash is harmless and kept as callers have it).
    static std::string MakeResourcesPath(std::string_view name, bool withAssets);

    // Whether a regular file exists at the path (relative paths against the
    // current folder). Never throws; an unreadable path is reported as absent.
    static bool FileExists(std::string_view path);
};
