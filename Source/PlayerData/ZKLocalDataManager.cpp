/*
 * Loads three save records from their files, writes the changed ones back, and keeps a file that
 * could not be read from being overwritten. Loading goes through retries, decoding and, for
 * damage, a move aside; writing goes through encoding, a size check and an atomic replace. The two
 * paths meet in the per-file hold flags, which loading sets and writing obeys. The save-error and
 * disk-full flags are shared by all three records, so one failed write can stop the others. Init
 * creates the folders that later writes need.
 */
#include "ZKLocalDataManager.h"

#include "ZKAnalytics.h"
#include "ZKSecurityKeys.h"

#include "engine/AtomicFile.h"
#include "engine/KeptAside.h"
#include "engine/Log.h"

#include <algorithm>
#include <exception>
#include <thread>

namespace
{
namespace fs = std::filesystem;

struct FileName
{
    const char* folder;
    const char* name;
};
// Indexed by the numeric value of SaveFile, so the order must match the enum: Account, MMRank,
// PvpRank. Swapping two rows would make one record load from another's file.
constexpr FileName FileNames[] = {{"Saves", "userdb"}, {"MMRank", "rank"}, {"PvpRank", "pvprank"}};
constexpr const char* Extension = ".mwa";
} // namespace

ZKLocalDataManager::ZKLocalDataManager(Settings settings) : m_settings(std::move(settings))
{
    // The checks look at m_settings because the parameter has already been moved from. A null
    // Store or an empty UnixNow gets a working default here, so the other methods use both without
    // checking.
    if (!m_settings.Store)
        m_settings.Store = &engine::FileStore::Disk();
    if (!m_settings.UnixNow)
        m_settings.UnixNow = &engine::KeptAside::UnixNow;
}

fs::path ZKLocalDataManager::FolderPath(SaveFile file) const
{
    return m_settings.DataFolder / FileNames[static_cast<size_t>(file)].folder;
}

// For example, SaveFile::PvpRank gives PvpRank/pvprank.mwa under DataFolder.
fs::path ZKLocalDataManager::FilePath(SaveFile file) const
{
    const FileName& n = FileNames[static_cast<size_t>(file)];
    return FolderPath(file) / (std::string(n.name) + Extension);
}

// A folder that cannot be created is only logged, and the loop goes on to the next one. Leftovers
// of interrupted writes are removed only where the folder is usable. No save is read here; LoadAll
// does that.
void ZKLocalDataManager::Init()
{
    for (SaveFile file : {SaveFile::Account, SaveFile::MMRank, SaveFile::PvpRank})
        if (const std::error_code ec = m_settings.Store->CreateFolders(FolderPath(file)))
            engine::Log::Warning("save folder " + FolderPath(file).string() + ": " + ec.message());
        else
            engine::AtomicFile::RemoveLeftovers(*m_settings.Store, FilePath(file));
    Account.SetDefault();
    MMRank.SetDefault();
    PvpRank.SetDefault();
}

// The hold flags and the moved-aside paths are left alone on purpose: a file that is being
// protected on disk stays protected even though the records in memory are new.
void ZKLocalDataManager::ClearFlags()
{
    m_accountDirty = m_mmRankDirty = m_pvpRankDirty = false;
    m_accountUnreadable = m_diskFull = m_saveError = false;
    Account.Clear();
    MMRank.Clear();
    PvpRank.Clear();
}

// The order matters when something fails. If the account write fills the disk, m_diskFull goes up
// and both rank writes return at their first check, leaving their records dirty.
void ZKLocalDataManager::Update()
{
    WriteIfDirty(m_accountDirty, SaveFile::Account, Account);
    WriteIfDirty(m_mmRankDirty, SaveFile::MMRank, MMRank);
    WriteIfDirty(m_pvpRankDirty, SaveFile::PvpRank, PvpRank);
}

void ZKLocalDataManager::Release()
{
    Update();
    // Must run between Update and ClearFlags: a flag still up after Update means that record did
    // not reach the disk, and ClearFlags would erase the evidence.
    if (m_accountDirty || m_mmRankDirty || m_pvpRankDirty)
        engine::Log::Error("saves: changes not written at shutdown");
    ClearFlags();
}

template <ZKSaveRecord R> bool ZKLocalDataManager::WriteIfDirty(bool& dirty, SaveFile file, const R& record)
{
    // With either error flag up, no write is tried until the flag is cleared, so a lasting fault
    // is not reported again on every frame.
    if (!dirty || m_saveError || m_diskFull)
        return false;
    if (m_held[static_cast<size_t>(file)])
    {
        // The change cannot reach the disk: say so rather than drop it quietly.
        ReportWriteFailure(file, "IOException",
                           m_readFailed[static_cast<size_t>(file)]
                               ? "the save could not be read at start; it is kept in place"
                               : "an unreadable save could not be moved aside; it is kept in place");
        m_saveError = true;
        return false;
    }
    const fs::path path = FilePath(file);
    std::vector<uint8_t> bytes;
    try
    {
        bytes = Encode(record, ZKSecurityKeys::Current().NumericKey);
    }
    catch (const std::exception& e)
    {
        // Stays dirty: the change is still written by the next good write.
        ReportWriteFailure(file, "SerializationException", e.what());
        // Neither error flag is raised, so the other records can still be written in the same
        // pass.
        return false;
    }
    // Measured on the encoded bytes, the form that lands on disk. With the default limit,
    // 16,777,216 bytes pass and one more is refused, while the old file stays untouched.
    if (bytes.size() > m_settings.MaxFileBytes)
    {
        // The next start would refuse this file and lose the account with it.
        ReportWriteFailure(file, "IOException",
                           "the save is " + std::to_string(bytes.size()) + " bytes, larger than the " +
                               std::to_string(m_settings.MaxFileBytes) + " bytes a start reads");
        m_saveError = true;
        return false;
    }
    const engine::Status written = engine::AtomicFile::Write(*m_settings.Store, path, bytes);
    if (!written)
    {
        const std::string message = written.error().ToString();
        ReportWriteFailure(file, "IOException", message);
        // The choice of flag rests on the words "Disk full" in the error text, so that wording
        // must stay in step with this test. Both flags stop further writes, but they are queried
        // and cleared separately.
        if (message.find("Disk full") != std::string::npos)
            m_diskFull = true;
        else
            m_saveError = true;
        return false;
    }
    dirty = false;
    return true;
}

void ZKLocalDataManager::ReportWriteFailure(SaveFile file, const std::string& exception,
                                            const std::string& message)
{
    const ZKSaveReportInfo& r = m_settings.Report;
    ZKAnalytics::Parameters parameters;
    // The exception string also decides the shape of the report: only an IOException carries the
    // UserID, taken from the account in memory even when a rank file failed.
    if (exception == "IOException")
        parameters.emplace_back("UserID", Account.UserData.UserID);
    parameters.insert(parameters.end(), {{"Version", r.Version},
                                         {"InstallerName", r.InstallerName},
                                         {"InstallMode", r.InstallMode},
                                         {"Permission", r.Permission ? "True" : "False"},
                                         {"Exception", exception},
                                         {"Message", message},
                                         {"SavePath", FilePath(file).string()},
                                         {"DeviceModel", r.DeviceModel}});
    engine::Log::Error("save " + FilePath(file).string() + " not written: " + message);
    ZKAnalytics::LogEvent("dev_SaveLocalDataError", parameters);
}

void ZKLocalDataManager::ReportLoadFailure(SaveFile file, const std::string& exception,
                                           const std::string& message)
{
    const ZKSaveReportInfo& r = m_settings.Report;
    engine::Log::Error("save " + FilePath(file).string() + " unreadable: " + message);
    ZKAnalytics::LogEvent("dev_LoadLocalDataError", {{"Version", r.Version},
                                                     {"InstallerName", r.InstallerName},
                                                     {"InstallMode", r.InstallMode},
                                                     {"Permission", r.Permission ? "True" : "False"},
                                                     {"Exception", exception},
                                                     {"Path", FilePath(file).string()},
                                                     {"Message", message}});
}

// Sets both flags together, so the reason for an earlier hold cannot linger and give the wrong
// message when a write is refused.
void ZKLocalDataManager::Hold(SaveFile file, bool readFailed)
{
    m_held[static_cast<size_t>(file)] = true;
    m_readFailed[static_cast<size_t>(file)] = readFailed;
}

void ZKLocalDataManager::MoveAside(SaveFile file)
{
    const size_t index = static_cast<size_t>(file);
    const fs::path path = FilePath(file);
    fs::path aside;
    if (const std::error_code ec =
            engine::KeptAside::Move(*m_settings.Store, path, "unreadable", m_settings.UnixNow(), aside))
    {
        Hold(file, false);
        engine::Log::Error("save " + path.string() + " kept in place, not moved aside: " + ec.message() +
                           "; it will not be overwritten");
        return;
    }
    // The original path is free again, so the hold is lifted and the next write may create a fresh
    // file there.
    m_held[index] = m_readFailed[index] = false;
    m_movedAside[index] = aside;
    engine::Log::Warning("save " + path.string() + " moved aside to " + aside.string());
}

namespace
{
// What the file itself is, rather than what the device did this time.
bool IsDamage(const std::error_code& ec)
{
    // Comparing with std::errc goes through the portable error conditions, so platform-specific
    // codes that map to them match too.
    return ec == std::errc::file_too_large || ec == std::errc::is_a_directory;
}
} // namespace

// A busy or failing device may read the file a moment later; damage, an
// absent file and a good read are final at once.
std::error_code ZKLocalDataManager::ReadWithRetries(SaveFile file, std::vector<uint8_t>& bytes)
{
    // At least one read takes place even when ReadTries is zero or negative. It also ensures that
    // n reaches tries and the loop ends.
    const int tries = std::max(1, m_settings.ReadTries);
    std::error_code ec;
    for (int n = 1;; ++n)
    {
        ec = m_settings.Store->ReadAll(FilePath(file), m_settings.MaxFileBytes, bytes);
        if (!ec || ec == std::errc::no_such_file_or_directory || IsDamage(ec) || n == tries)
            return ec;
        engine::Log::Warning("save " + FilePath(file).string() + " not read (" + ec.message() + "), try " +
                             std::to_string(n) + " of " + std::to_string(tries));
        // The wait blocks the calling thread and grows with each try: with the defaults, 50 ms
        // after the first failure and 100 ms after the second. The third failure returns without
        // waiting.
        std::this_thread::sleep_for(m_settings.ReadRetryWait * n);
    }
}

// True when a record was read into `record`. A missing file is the only
// quiet outcome; every other failure is reported. A damaged file is moved
// aside; one the device failed to read stays where it is, held from writes.
template <ZKSaveRecord R> bool ZKLocalDataManager::Load(SaveFile file, R& record)
{
    const size_t index = static_cast<size_t>(file);
    std::vector<uint8_t> bytes;
    const std::error_code ec = ReadWithRetries(file, bytes);
    if (ec == std::errc::no_such_file_or_directory)
    {
        m_held[index] = m_readFailed[index] = false; // nothing left to protect
        return false;
    }
    std::string exception, message;
    // Tested before the general damage branch, although IsDamage covers this code too, so the
    // report can name the limit.
    if (ec == std::errc::file_too_large)
    {
        exception = "FormatException";
        message = "larger than " + std::to_string(m_settings.MaxFileBytes) + " bytes";
    }
    else if (ec && !IsDamage(ec))
    {
        // The bytes may well be intact: moving them aside or writing a new
        // account over them would cost the player the account for good.
        ReportLoadFailure(file, "IOException", ec.message());
        Hold(file, true);
        engine::Log::Error("save " + FilePath(file).string() + " kept in place; it will not be overwritten");
        return false;
    }
    else if (ec)
    {
        exception = "IOException";
        message = ec.message();
    }
    else
    {
        // Decoded into a separate result first. The caller's record is replaced only after full
        // success, so a damaged file never leaves it half filled.
        engine::Result<R> read = Decode<R>(bytes, ZKSecurityKeys::Current().NumericKey);
        if (read)
        {
            m_held[index] = m_readFailed[index] = false;
            record = std::move(read.value());
            return true;
        }
        exception = "FormatException";
        message = read.error().ToString();
    }
    ReportLoadFailure(file, exception, message);
    MoveAside(file);
    // Only the account raises a flag. A damaged rank file is reported and moved aside, and play
    // goes on with the cleared rank record.
    if (file == SaveFile::Account)
        m_accountUnreadable = true;
    return false;
}

void ZKLocalDataManager::LoadAll()
{
    m_movedAside[0].clear();
    m_movedAside[1].clear();
    m_movedAside[2].clear();
    // Cleared before loading because Load leaves the record as it was on failure; otherwise values
    // from an earlier session would survive a missing file.
    Account.Clear();
    Load(SaveFile::Account, Account);
    if (m_accountUnreadable)
    {
        // The file is kept aside; the player is told before a new account
        // is made, and that account is written to a fresh file.
        ClearFlags();
        // ClearFlags has just lowered this flag as well, so it is raised again for
        // IsAccountUnreadable to report.
        m_accountUnreadable = true;
    }
    // The ranks come after the account step because its ClearFlags would wipe them. AfterLoad runs
    // only on a record that was really read, not on a cleared one.
    MMRank.Clear();
    if (Load(SaveFile::MMRank, MMRank))
        MMRank.AfterLoad();
    PvpRank.Clear();
    if (Load(SaveFile::PvpRank, PvpRank))
        PvpRank.AfterLoad();
}
