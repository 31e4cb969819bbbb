#include "engine/AtomicFile.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <string>
#include <unistd.h>

namespace engine
{

Status AtomicFile::Write(const std::filesystem::path& file, std::string_view bytes)
{
    std::error_code ec;
    if (file.has_parent_path())
        std::filesystem::create_directories(file.parent_path(), ec);
    const std::string tmp = file.string() + ".tmp";
    const int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0)
        return MakeError(std::string("cannot create: ") + std::strerror(errno), tmp);
    size_t done = 0;
    while (done < bytes.size())
    {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0)
        {
            if (errno == EINTR)
                continue;
            const std::string why = std::strerror(errno);
            ::close(fd);
            ::unlink(tmp.c_str());
            return MakeError("cannot write: " + why, tmp);
        }
        done += static_cast<size_t>(n);
    }
    if (::fsync(fd) != 0 || ::close(fd) != 0)
    {
        const std::string why = std::strerror(errno);
        ::unlink(tmp.c_str());
        return MakeError("cannot flush: " + why, tmp);
    }
    if (std::rename(tmp.c_str(), file.c_str()) != 0)
    {
        const std::string why = std::strerror(errno);
        ::unlink(tmp.c_str());
        return MakeError("cannot replace: " + why, file.string());
    }
    return {};
}

} // namespace engine
