#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <system_error>
#include <vector>

namespace engine
{

// The file calls that the atomic write and the save reader make, one method
// per system call, so that a test can fail or stop any single one of them.
// Disk() is the real file system; every error is an errno-style code.
class FileStore
{
public:
    using Handle = int;

    virtual ~FileStore() = default;

    virtual std::error_code CreateFolders(const std::filesystem::path& folder) = 0;
    // Creates a new file for writing; fails when it exists.
    virtual std::error_code OpenNew(const std::filesystem::path& file, Handle& handle) = 0;
    // May write fewer bytes than given; `written` says how many.
    virtual std::error_code Write(Handle handle, std::span<const uint8_t> bytes, size_t& written) = 0;
    virtual std::error_code Flush(Handle handle) = 0;
    virtual std::error_code Close(Handle handle) = 0;
    // Replaces `to` in one step.
    virtual std::error_code Rename(const std::filesystem::path& from, const std::filesystem::path& to) = 0;
    virtual void Remove(const std::filesystem::path& file) = 0;
    // Makes a rename inside the folder survive a power cut.
    virtual std::error_code FlushFolder(const std::filesystem::path& folder) = 0;
    virtual bool Exists(const std::filesystem::path& file) = 0;
    // The names of the files directly in a folder; none when it is missing.
    virtual std::vector<std::string> List(const std::filesystem::path& folder) = 0;
    // The whole file. no_such_file_or_directory when it is absent; a file
    // longer than `limit` bytes fails with file_too_large and reads nothing.
    virtual std::error_code ReadAll(const std::filesystem::path& file, size_t limit,
                                    std::vector<uint8_t>& bytes) = 0;

    static FileStore& Disk();
};

} // namespace engine
