/*
 * Makes, checks and stores the secret a device signs in with. LoadOrCreate returns what the file
 * holds or, when there is none, chains Make and Replace, so a new credential is handed out only
 * once it is on disk. Replace prepares the folder and leaves the write to WriteSecret, which swaps
 * the finished file in with one rename.
 */
#include "ZKDeviceCredential.h"

#include <openssl/rand.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <fstream>

namespace
{
namespace fs = std::filesystem;

constexpr fs::perms OwnerOnly = fs::perms::owner_read | fs::perms::owner_write;

// The secret is readable by its owner alone from the moment it exists: the
// temporary is made with that mode, then renamed into place.
engine::Status WriteSecret(const fs::path& file, const std::string& text)
{
    // The temporary sits beside the target, so the rename stays within one directory. A leftover
    // from an interrupted run is unlinked first, because O_EXCL fails on a name that exists.
    const fs::path temporary = file.string() + ".tmp";
    ::unlink(temporary.c_str());
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, S_IRUSR | S_IWUSR);
    if (fd < 0)
        return engine::MakeError("cannot make the device credential", file.string());
    // A short write counts as a failure, and the data is synced before the rename, so the final
    // name does not come to stand for a half-written secret.
    const bool written = ::write(fd, text.data(), text.size()) == static_cast<ssize_t>(text.size()) &&
                         ::fsync(fd) == 0;
    ::close(fd);
    if (!written || std::rename(temporary.c_str(), file.c_str()) != 0)
    {
        ::unlink(temporary.c_str());
        return engine::MakeError("cannot write the device credential", file.string());
    }
    return {};
}
} // namespace

engine::Result<std::string> ZKDeviceCredential::LoadOrCreate(const std::filesystem::path& file)
{
    std::error_code ec;
    if (fs::exists(file, ec))
    {
        // A key left readable by others (an older build, a copy) is closed first.
        const fs::perms perms = fs::status(file, ec).permissions();
        // Mode 0644 has group and other bits set and is narrowed to 0600; a file already at 0600
        // skips this.
        if ((perms & (fs::perms::group_all | fs::perms::others_all)) != fs::perms::none)
        {
            fs::permissions(file, OwnerOnly, fs::perm_options::replace, ec);
            if (ec)
                return engine::MakeError("the device credential is readable by others and cannot be closed",
                                         file.string());
        }
        std::ifstream in(file, std::ios::binary);
        std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        // Other content, even one trailing newline, is an error; the file is left as it is and no
        // new credential is made over it.
        if (text.size() == 64 && text.find_first_not_of("0123456789abcdef") == std::string::npos)
            return text;
        return engine::MakeError("the device credential is not readable", file.string());
    }
    engine::Result<std::string> text = Make();
    if (!text)
        return text;
    if (engine::Status written = Replace(file, *text); !written)
        return written.error();
    return text;
}

engine::Result<std::string> ZKDeviceCredential::Make()
{
    std::array<unsigned char, 32> raw{};
    if (RAND_bytes(raw.data(), static_cast<int>(raw.size())) != 1)
        return engine::MakeError("no random bytes for the device credential");
    static constexpr char digits[] = "0123456789abcdef";
    std::string text;
    // Each byte gives two digits, high half first: 0xa7 becomes "a7", so 32 bytes make the 64
    // digits LoadOrCreate accepts.
    for (unsigned char b : raw)
    {
        text += digits[b >> 4];
        text += digits[b & 15];
    }
    return text;
}

engine::Status ZKDeviceCredential::Replace(const std::filesystem::path& file, const std::string& credential)
{
    std::error_code ec;
    fs::create_directories(file.parent_path(), ec);
    return WriteSecret(file, credential);
}
