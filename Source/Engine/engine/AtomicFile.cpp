/*
 * Replaces a file's content in one step: the bytes go to a new temporary file beside the target,
 * are flushed and closed, and only then renamed over it. A failure before the rename leaves the
 * old content in place, and TempFile's destructor tidies up on each early return. RemoveLeftovers
 * deletes temporaries of runs that ended midway; it matches any process id, so it belongs at a
 * time when no write to that file is under way.
 */
#include "engine/AtomicFile.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <optional>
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
    // The quota error is compared by its raw value because std::errc has no name for it.
    const bool full = ec == std::errc::no_space_on_device || ec.value() == EDQUOT;
    return MakeError(what + ": " + (full ? "Disk full (" + ec.message() + ")" : ec.message()), path.string());
}

// Closes the handle and removes the temporary file unless released.
class TempFile final
{
public:
    TempFile(FileStore& store, fs::path path) : m_store(store), m_path(std::move(path)) {}
    // A copy would close the same handle and remove the same path twice.
    TempFile(const TempFile&) = delete;
    TempFile& operator=(const TempFile&) = delete;
    ~TempFile()
    {
        (void)Close();
        if (!m_released)
            m_store.Remove(m_path);
    }

    std::error_code Open()
    {
        // After a failed open m_open stays false, so Close leaves the handle alone.
        const std::error_code ec = m_store.OpenNew(m_path, m_handle);
        m_open = !ec;
        return ec;
    }
    FileStore::Handle Handle() const { return m_handle; }
    std::error_code Close()
    {
        if (!m_open)
            return {};
        // Cleared before the result is known: a failed close is not tried again by the destructor,
        // when the handle's number might already belong to another file.
        m_open = false;
        return m_store.Close(m_handle);
    }
    void Release() { m_released = true; }
    const fs::path& Path() const { return m_path; }

private:
    FileStore& m_store;
    fs::path m_path;
    FileStore::Handle m_handle = -1;
    bool m_open = false;
    bool m_released = false;
};

constexpr std::string_view TempMark = ".tmp";
// A name taken by a leftover of an earlier process with the same id is passed
// over; this many taken in a row is no longer a leftover but a fault.
constexpr int TempNameTries = 64;

fs::path TempPathFor(const fs::path& target)
{
    // The process id keeps two game processes from sharing a temporary file.
    static std::atomic<unsigned> counter{0};
    // Appending to the full path keeps the temporary in the target's folder, so the rename stays
    // within one directory. For example, save.dat becomes save.dat.tmp123_1 in process 123. The
    // atomic counter gives threads different names.
    fs::path temp = target;
    temp += std::string(TempMark) + std::to_string(::getpid()) + "_" + std::to_string(++counter);
    return temp;
}

bool AllDigits(std::string_view s)
{
    // The empty check is needed because all_of is true for an empty range.
    return !s.empty() && std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// "<file>.tmp<pid>_<counter>", as TempPathFor names them.
bool IsTempOf(std::string_view name, std::string_view file)
{
    if (name.size() <= file.size() + TempMark.size() || name.substr(0, file.size()) != file ||
        name.substr(file.size(), TempMark.size()) != TempMark)
        return false;
    // For a.dat.tmp12_3 this is 12_3, which splits into two runs of digits. A rest of 12_3_4 is
    // refused, since 3_4 is not all digits.
    const std::string_view rest = name.substr(file.size() + TempMark.size());
    const size_t underscore = rest.find('_');
    return underscore != std::string_view::npos && AllDigits(rest.substr(0, underscore)) &&
           AllDigits(rest.substr(underscore + 1));
}

std::error_code WriteAll(FileStore& store, FileStore::Handle handle, std::span<const uint8_t> bytes)
{
    size_t done = 0;
    // A store may take fewer bytes than offered: if 6 of 10 are written, the next round starts at
    // the seventh. Empty input skips the loop and leaves an empty file.
    while (done < bytes.size())
    {
        size_t written = 0;
        if (const std::error_code ec = store.Write(handle, bytes.subspan(done), written))
            return ec;
        if (written == 0)
            return std::make_error_code(std::errc::io_error); // no progress: do not spin
        done += written;
    }
    return {};
}
} // namespace

Status AtomicFile::Write(FileStore& store, const fs::path& file, std::span<const uint8_t> bytes,
                         MissingFolder missing)
{
    if (missing == MissingFolder::Create && file.has_parent_path())
    {
        if (const std::error_code ec = store.CreateFolders(file.parent_path()))
            return FileError(file.parent_path(), "cannot create folder", ec);
    }
    std::optional<TempFile> temp;
    for (int tries = 0;; ++tries)
    {
        // Each try gets a new name; emplace first destroys the previous TempFile, which is why a
        // taken name has to be released before the next round.
        temp.emplace(store, TempPathFor(file));
        const std::error_code ec = temp->Open();
        if (!ec)
            break;
        const bool taken = ec == std::errc::file_exists;
        if (taken)
            temp->Release(); // not ours: leave it
        if (!taken || tries + 1 == TempNameTries)
            return FileError(temp->Path(), "cannot create temporary file", ec);
    }
    if (const std::error_code ec = WriteAll(store, temp->Handle(), bytes))
        return FileError(temp->Path(), "cannot write", ec);
    if (const std::error_code ec = store.Flush(temp->Handle()))
        return FileError(temp->Path(), "cannot flush", ec);
    // Closed explicitly so that a late write error is reported; the destructor would drop it.
    if (const std::error_code ec = temp->Close())
        return FileError(temp->Path(), "cannot close", ec);
    if (const std::error_code ec = store.Rename(temp->Path(), file))
        return FileError(file, "cannot replace", ec);
    // The temporary name no longer exists after the rename, so the destructor has nothing to
    // remove.
    temp->Release();
    // The new bytes are in place, but until the folder is flushed a power cut
    // may undo the rename: not a write the caller may count on.
    if (const std::error_code ec = store.FlushFolder(file.parent_path()))
        return FileError(file.parent_path(), "cannot flush folder", ec);
    return {};
}

void AtomicFile::RemoveLeftovers(FileStore& store, const fs::path& file)
{
    const std::string name = file.filename().string();
    for (const std::string& entry : store.List(file.parent_path()))
        if (IsTempOf(entry, name))
            store.Remove(file.parent_path() / entry);
}

Status AtomicFile::Write(const fs::path& file, std::span<const uint8_t> bytes, MissingFolder missing)
{
    return Write(FileStore::Disk(), file, bytes, missing);
}

Status AtomicFile::Write(const fs::path& file, std::string_view bytes, MissingFolder missing)
{
    return Write(file, std::span(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()), missing);
}

} // namespace engine
