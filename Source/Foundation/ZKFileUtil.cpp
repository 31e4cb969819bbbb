/*
 * Carries out the file operations with std::filesystem and C stdio and hands failures back as
 * errors. The operations on files that may be missing ask ZKPathUtil first and report success when
 * there is nothing to do. A copy reads the whole source into memory and passes it to the atomic
 * writer; a move tries a rename and falls back on that copy between file systems. The two folder
 * listings step with error codes and sort what they found.
 */
#include "ZKFileUtil.h"

#include "ZKPathUtil.h"
#include "ZKResourcePathUtil.h"

#include "engine/AtomicFile.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <system_error>

namespace fs = std::filesystem;

namespace
{
engine::Error FileError(const fs::path& path, const std::string& what)
{
    return engine::MakeError(what, path.string());
}

engine::Error FileError(const fs::path& path, const std::string& what, const std::error_code& ec)
{
    return FileError(path, what + ": " + ec.message());
}

// errno lasts only until another call changes it, so this belongs right after the call that
// failed.
std::error_code LastError()
{
    return std::error_code(errno, std::generic_category());
}

bool Exists(const fs::path& path)
{
    return ZKPathUtil::FileExists(path.string());
}

engine::Result<std::vector<fs::path>> Sorted(std::vector<fs::path> paths)
{
    std::sort(paths.begin(), paths.end());
    return paths;
}
} // namespace

engine::Status ZKFileUtil::WriteFileAtomic(const Path& path, std::span<const uint8_t> bytes)
{
    // Saves name their folder; a missing one is a mistake, not something to make.
    return engine::AtomicFile::Write(path, bytes, engine::AtomicFile::MissingFolder::Fail);
}

engine::Result<std::vector<uint8_t>> ZKFileUtil::ReadFile(const Path& path)
{
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (!file)
        return FileError(path, "cannot open", LastError());
    std::vector<uint8_t> bytes;
    uint8_t buffer[16384];
    size_t n = 0;
    while ((n = std::fread(buffer, 1, sizeof buffer, file)) > 0)
        bytes.insert(bytes.end(), buffer, buffer + n);
    // fread gives 0 both at the end of the file and on a failure, so ferror has to tell them
    // apart, and it must be asked before fclose ends the stream.
    const bool failed = std::ferror(file) != 0;
    std::fclose(file);
    if (failed)
        return FileError(path, "cannot read");
    return bytes;
}

engine::Status ZKFileUtil::CopyIfExists(const Path& source, const Path& destination, bool overwrite)
{
    if (!Exists(source))
        return {};
    std::error_code ec;
    if (!overwrite && fs::exists(destination, ec))
        return FileError(destination, "destination exists");
    auto bytes = ReadFile(source);
    if (!bytes)
        return bytes.error();
    return WriteFileAtomic(destination, *bytes);
}

engine::Status ZKFileUtil::MoveIfExists(const Path& source, const Path& destination)
{
    if (!Exists(source))
        return {};
    std::error_code ec;
    // On POSIX a rename silently replaces an existing file, so an occupied destination has to be
    // turned down beforehand.
    if (fs::exists(destination, ec))
        return FileError(destination, "destination exists");
    fs::rename(source, destination, ec);
    if (!ec)
        return {};
    if (ec != std::errc::cross_device_link)
        return FileError(source, "cannot move", ec);
    // Another file system: copy whole, then drop the source.
    if (auto copied = CopyIfExists(source, destination, false); !copied)
        return copied;
    // The source goes only once the copy has succeeded, so a failed copy leaves it in place. If
    // this removal fails, both files exist and the caller gets an error.
    fs::remove(source, ec);
    if (ec)
        return FileError(source, "moved but cannot remove the source", ec);
    return {};
}

engine::Status ZKFileUtil::DeleteIfExists(const Path& path)
{
    if (!Exists(path))
        return {};
    std::error_code ec;
    // A file that vanished after the check makes remove return false without setting ec, which
    // still counts as success.
    fs::remove(path, ec);
    if (ec)
        return FileError(path, "cannot delete", ec);
    return {};
}

engine::Result<int64_t> ZKFileUtil::GetFileSize(const Path& path)
{
    // 0 stands for a missing file as well as an empty one, so the result alone cannot tell them
    // apart.
    if (!Exists(path))
        return int64_t{0};
    std::error_code ec;
    const auto size = fs::file_size(path, ec);
    if (ec)
        return FileError(path, "cannot read the size", ec);
    return static_cast<int64_t>(size);
}

engine::Result<std::vector<ZKFileUtil::Path>> ZKFileUtil::GetFilesRecursive(const Path& folder,
                                                                            std::string_view pattern)
{
    std::error_code ec;
    if (!fs::is_directory(folder, ec))
        return FileError(folder, "not a folder");
    std::vector<Path> found;
    fs::recursive_directory_iterator it(folder, fs::directory_options::none, ec);
    // An error ends the loop just as the last entry does; the check of ec afterwards keeps a
    // partial list from being returned as complete.
    for (; !ec && it != fs::recursive_directory_iterator(); it.increment(ec))
    {
        // A separate error code, so an entry whose type cannot be read is skipped without ending
        // the listing.
        std::error_code typeError;
        if (it->is_regular_file(typeError) && MatchesPattern(it->path().filename().string(), pattern))
            found.push_back(it->path());
    }
    if (ec)
        return FileError(folder, "cannot list", ec);
    return Sorted(std::move(found));
}

engine::Result<std::vector<ZKFileUtil::Path>> ZKFileUtil::GetDirectories(const Path& folder)
{
    std::error_code ec;
    if (!fs::is_directory(folder, ec))
        return FileError(folder, "not a folder");
    std::vector<Path> found;
    fs::directory_iterator it(folder, ec);
    for (; !ec && it != fs::directory_iterator(); it.increment(ec))
    {
        std::error_code typeError;
        // is_directory looks through links, so a link to a folder is listed too.
        if (it->is_directory(typeError))
            found.push_back(it->path());
    }
    if (ec)
        return FileError(folder, "cannot list", ec);
    return Sorted(std::move(found));
}

std::string ZKFileUtil::RenameKeepExtension(std::string_view path, std::string_view newName)
{
    std::string s(path);
    std::replace(s.begin(), s.end(), '\\', '/');
    const size_t slash = s.rfind('/');
    // Keeps the slash with the folder part: "a/b/old.txt" gives "a/b/", and a bare "old.txt" gives
    // an empty prefix.
    std::string out = slash == std::string::npos ? std::string() : s.substr(0, slash + 1);
    out += newName;
    out += ZKResourcePathUtil::Extension(s);
    return out;
}

bool ZKFileUtil::MatchesPattern(std::string_view name, std::string_view pattern)
{
    // Iterative wildcard match with one backtrack point: linear in practice.
    size_t n = 0, p = 0, starP = std::string_view::npos, starN = 0;
    while (n < name.size())
    {
        if (p < pattern.size() && (pattern[p] == '?' || pattern[p] == name[n]))
        {
            ++n;
            ++p;
        }
        else if (p < pattern.size() && pattern[p] == '*')
        {
            starP = p++;
            starN = n;
        }
        else if (starP != std::string_view::npos)
        {
            // Mismatch after a star: let the star swallow one more character and retry behind it.
            // For "aab" against "*ab", the star first takes nothing and 'a' matches, then 'a'
            // meets 'b'; the retry starts at the second 'a' and succeeds.
            p = starP + 1;
            n = ++starN;
        }
        else
            return false;
    }
    // Stars left over can match nothing, so "old*" accepts "old".
    while (p < pattern.size() && pattern[p] == '*')
        ++p;
    return p == pattern.size();
}
