/*
 * Carries out the file calls with POSIX functions and std::filesystem, reporting failures as error
 * codes where the method returns one. The steps of an atomic write are separate calls, made in
 * order: OpenNew, Write until all bytes are taken, Flush, Close, Rename, then FlushFolder. The
 * disk store keeps no state between them; the handle is a plain file descriptor that the caller
 * must close.
 */
#include "engine/FileStore.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace engine
{
namespace
{
namespace fs = std::filesystem;

// Must be called directly after the failed call, before another one can overwrite errno.
std::error_code LastError()
{
    return std::error_code(errno, std::generic_category());
}

class DiskStore final : public FileStore
{
public:
    std::error_code CreateFolders(const fs::path& folder) override
    {
        std::error_code ec;
        fs::create_directories(folder, ec);
        return ec;
    }

    std::error_code OpenNew(const fs::path& file, Handle& handle) override
    {
        // O_EXCL makes the open fail when the file exists, so its content is not touched.
        // O_CLOEXEC keeps the descriptor from passing to a program started by exec.
        handle = ::open(file.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
        return handle < 0 ? LastError() : std::error_code{};
    }

    std::error_code Write(Handle handle, std::span<const uint8_t> bytes, size_t& written) override
    {
        written = 0;
        // Repeats the call only when a signal interrupted it before any byte was written; a short
        // write goes back to the caller.
        for (;;)
        {
            const ssize_t n = ::write(handle, bytes.data(), bytes.size());
            if (n >= 0)
            {
                written = static_cast<size_t>(n);
                return {};
            }
            if (errno != EINTR)
                return LastError();
        }
    }

    std::error_code Flush(Handle handle) override
    {
        return ::fsync(handle) == 0 ? std::error_code{} : LastError();
    }

    std::error_code Close(Handle handle) override
    {
        return ::close(handle) == 0 ? std::error_code{} : LastError();
    }

    std::error_code Rename(const fs::path& from, const fs::path& to) override
    {
        std::error_code ec;
        fs::rename(from, to, ec);
        return ec;
    }

    void Remove(const fs::path& file) override
    {
        // The error is dropped, so a caller cannot tell whether the file went away.
        std::error_code ec;
        fs::remove(file, ec);
    }

    std::error_code FlushFolder(const fs::path& folder) override
    {
        // An empty path, such as the parent of a bare file name, means the current folder.
        const int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (fd < 0)
            return LastError();
        // The error is taken before close, which could change errno.
        const std::error_code result = ::fsync(fd) == 0 ? std::error_code{} : LastError();
        ::close(fd);
        return result;
    }

    bool Exists(const fs::path& file) override
    {
        std::error_code ec;
        return fs::exists(file, ec);
    }

    std::vector<std::string> List(const fs::path& folder) override
    {
        std::vector<std::string> names;
        std::error_code ec;
        // A missing folder sets ec at once and gives an empty list. The order of the names is
        // unspecified.
        for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec))
            if (it->is_regular_file(ec))
                names.push_back(it->path().filename().string());
        return names;
    }

    std::error_code ReadAll(const fs::path& file, size_t limit, std::vector<uint8_t>& bytes) override
    {
        bytes.clear();
        const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
        if (fd < 0)
            return LastError();
        std::error_code result;
        struct stat info
        {
        };
        if (::fstat(fd, &info) != 0)
            result = LastError();
        else if (static_cast<uint64_t>(info.st_size) > limit)
            result = std::make_error_code(std::errc::file_too_large);
        else
        {
            bytes.resize(static_cast<size_t>(info.st_size));
            size_t done = 0;
            // One read may return less than asked: a 10-byte file that yields 6 bytes and then 4
            // takes two passes. Bytes added to the file after fstat are not read.
            while (done < bytes.size())
            {
                const ssize_t n = ::read(fd, bytes.data() + done, bytes.size() - done);
                if (n < 0 && errno == EINTR)
                    continue;
                if (n < 0)
                {
                    result = LastError();
                    break;
                }
                if (n == 0)
                    break; // shrank while reading: keep what is there
                done += static_cast<size_t>(n);
            }
            bytes.resize(done);
        }
        ::close(fd);
        // A failure part way through must not hand out half a file.
        if (result)
            bytes.clear();
        return result;
    }
};
} // namespace

FileStore& FileStore::Disk()
{
    static DiskStore store;
    return store;
}

} // namespace engine
