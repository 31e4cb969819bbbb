#include "engine/AtomicFile.h"

#include <atomic>
#include <cerrno>
#include <fcntl.h>
#include <string>
#include <system_error>
#include <unistd.h>

namespace engine
{

namespace
{
namespace fs = std::filesystem;

Error FileError(const fs::path& path, const std::string& what, const std::error_code& ec)
{
    return MakeError(what + ": " + ec.message(), path.string());
}

std::error_code LastError()
{
    return std::error_code(errno, std::generic_category());
}

// Closes the descriptor and removes the temporary file unless released.
class TempFile final
{
public:
    explicit TempFile(fs::path path) : m_path(std::move(path)) {}
    TempFile(const TempFile&) = delete;
    TempFile& operator=(const TempFile&) = delete;
    ~TempFile()
    {
        Close();
        if (!m_released)
        {
            std::error_code ec;
            fs::remove(m_path, ec);
        }
    }

    bool Open()
    {
        m_fd = ::open(m_path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
        return m_fd >= 0;
    }
    int Fd() const { return m_fd; }
    bool Close()
    {
        if (m_fd < 0)
            return true;
        const bool ok = ::close(m_fd) == 0;
        m_fd = -1;
        return ok;
    }
    void Release() { m_released = true; }
    const fs::path& Path() const { return m_path; }

private:
    fs::path m_path;
    int m_fd = -1;
    bool m_released = false;
};

fs::path TempPathFor(const fs::path& target)
{
    // The process id keeps two game processes from sharing a temporary file.
    static std::atomic<unsigned> counter{0};
    fs::path temp = target;
    temp += ".tmp" + std::to_string(::getpid()) + "_" + std::to_string(++counter);
    return temp;
}

bool WriteAll(int fd, std::span<const uint8_t> bytes)
{
    size_t done = 0;
    while (done < bytes.size())
    {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0)
        {
            if (errno == EINTR)
                continue;
            return false;
        }
        done += static_cast<size_t>(n);
    }
    return true;
}

// Makes the rename itself survive a power cut.
void SyncFolderOf(const fs::path& path)
{
    fs::path folder = path.parent_path();
    if (folder.empty())
        folder = ".";
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0)
    {
        ::fsync(fd);
        ::close(fd);
    }
}
} // namespace

Status AtomicFile::Write(const fs::path& file, std::span<const uint8_t> bytes, MissingFolder missing)
{
    if (missing == MissingFolder::Create && file.has_parent_path())
    {
        std::error_code ec;
        fs::create_directories(file.parent_path(), ec);
        if (ec)
            return FileError(file.parent_path(), "cannot create folder", ec);
    }
    TempFile temp(TempPathFor(file));
    if (!temp.Open())
        return FileError(temp.Path(), "cannot create temporary file", LastError());
    if (!WriteAll(temp.Fd(), bytes))
        return FileError(temp.Path(), "cannot write", LastError());
    if (::fsync(temp.Fd()) != 0)
        return FileError(temp.Path(), "cannot flush", LastError());
    if (!temp.Close())
        return FileError(temp.Path(), "cannot close", LastError());
    std::error_code ec;
    fs::rename(temp.Path(), file, ec);
    if (ec)
        return FileError(file, "cannot replace", ec);
    temp.Release();
    SyncFolderOf(file);
    return {};
}

Status AtomicFile::Write(const fs::path& file, std::string_view bytes, MissingFolder missing)
{
    return Write(file, std::span(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()), missing);
}

} // namespace engine
