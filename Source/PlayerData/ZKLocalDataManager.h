#pragma once

#include "ZKLocalData_Account.h"
#include "ZKLocalRankData.h"
#include "ZKSaveScramble.h"
#include "ZKSavedIds.h"

#include "engine/FileStore.h"
#include "engine/Result.h"

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <span>
#include <string>
#include <vector>

// What the save reports name beside the failure (the app environment).
struct ZKSaveReportInfo
{
    std::string Version;
    std::string InstallerName = "none";
    std::string InstallMode;
    bool Permission = false;
    std::string DeviceModel = "unknown";
};

// The single owner of the three save records and their files. Game code
// changes the records and marks them dirty; Update writes each dirty file
// once. A write goes to a temporary file that is flushed and renamed over
// the old one, and a record stays dirty until its write has succeeded, so a
// crash or a failed write never costs what was saved before. A damaged file
// is moved aside under a time-stamped name and reported; a file the device
// fails to read is left where it is, and neither is ever overwritten.
class ZKLocalDataManager final
{
public:
    enum class SaveFile
    {
        Account,
        MMRank,
        PvpRank,
    };

    struct Settings
    {
        std::filesystem::path DataFolder;
        engine::FileStore* Store = &engine::FileStore::Disk();
        // UTC seconds since 1970, for the names of moved-aside files.
        std::function<int64_t()> UnixNow;
        ZKSaveReportInfo Report;
        // Saves larger than this are refused as damaged, and never written.
        size_t MaxFileBytes = 16u << 20;
        // A read the device fails (not damage) is tried this often, with a
        // growing wait between tries, before the file is given up on.
        int ReadTries = 3;
        std::chrono::milliseconds ReadRetryWait{50};
    };

    explicit ZKLocalDataManager(Settings settings);

    ZKLocalData_Account Account;
    ZKLocalData_MMRank MMRank;
    ZKLocalData_PvpRank PvpRank;
    // The account's ids the tables do not know, logged once whichever reader meets them.
    ZKSavedIdLog UnknownIds;

    void MarkAccountDirty() { m_accountDirty = true; }
    void MarkMMRankDirty() { m_mmRankDirty = true; }
    void MarkPvpRankDirty() { m_pvpRankDirty = true; }
    bool IsAccountDirty() const { return m_accountDirty; }
    bool IsMMRankDirty() const { return m_mmRankDirty; }
    bool IsPvpRankDirty() const { return m_pvpRankDirty; }
    // The account file was there but damaged; it was moved aside.
    bool IsAccountUnreadable() const { return m_accountUnreadable; }
    // The account file is there but the device failed to read it: it stays
    // in place and no save replaces it until a later LoadAll reads it.
    // ClearFlags leaves this up, since the file is still not read.
    bool IsAccountReadFailed() const { return m_readFailed[static_cast<size_t>(SaveFile::Account)]; }
    bool IsDiskFull() const { return m_diskFull; }
    bool HasSaveError() const { return m_saveError; }

    void SetDiskFull() { m_diskFull = true; }
    void ClearDiskFull() { m_diskFull = false; }
    void ClearSaveError() { m_saveError = false; }

    // Creates the three folders and brings the records to their defaults.
    void Init();
    // The per-frame step: account, then Merge Match rank, then PvP rank,
    // each only when dirty and while no save error or full disk is raised.
    void Update();
    // Writes what is dirty now rather than next frame: at pause and quit,
    // and right after a purchase or a store reward is booked.
    void WriteNow() { Update(); }
    // Reads the three files into fresh records.
    void LoadAll();
    // All flags down, the three records new; nothing is written.
    void ClearFlags();
    // At shutdown: writes what is still dirty, then clears.
    void Release();

    std::filesystem::path FolderPath(SaveFile file) const;
    std::filesystem::path FilePath(SaveFile file) const;
    std::filesystem::path AccountFilePath() const { return FilePath(SaveFile::Account); }
    std::filesystem::path MMRankFilePath() const { return FilePath(SaveFile::MMRank); }
    std::filesystem::path PvpRankFilePath() const { return FilePath(SaveFile::PvpRank); }

    // The bytes of a file: the compact JSON's UTF-8, scrambled with the key
    // (key 0 keeps them plain). Decode is its inverse; it never throws and
    // refuses text that does not fit the record.
    template <ZKSaveRecord R> static std::vector<uint8_t> Encode(const R& record, int32_t key);
    template <ZKSaveRecord R> static engine::Result<R> Decode(std::span<const uint8_t> bytes, int32_t key);

    // Where the last unreadable file of each kind was moved; empty when none.
    const std::filesystem::path& MovedAsidePath(SaveFile file) const
    {
        return m_movedAside[static_cast<size_t>(file)];
    }

private:
    template <ZKSaveRecord R> bool WriteIfDirty(bool& dirty, SaveFile file, const R& record);
    template <ZKSaveRecord R> bool Load(SaveFile file, R& record);
    std::error_code ReadWithRetries(SaveFile file, std::vector<uint8_t>& bytes);
    void Hold(SaveFile file, bool readFailed);
    void ReportWriteFailure(SaveFile file, const std::string& exception, const std::string& message);
    void ReportLoadFailure(SaveFile file, const std::string& exception, const std::string& message);
    void MoveAside(SaveFile file);

    Settings m_settings;
    bool m_accountDirty = false;
    bool m_mmRankDirty = false;
    bool m_pvpRankDirty = false;
    bool m_accountUnreadable = false;
    bool m_diskFull = false;
    bool m_saveError = false;
    // An unreadable file that could not be moved aside stays where it is,
    // and writes of that kind are held back (raising the save error) so it
    // is not overwritten, until a later load reads it or moves it aside.
    bool m_held[3] = {false, false, false};
    // Held because the device failed to read the file, not because of damage.
    bool m_readFailed[3] = {false, false, false};
    std::filesystem::path m_movedAside[3];
};

template <ZKSaveRecord R> std::vector<uint8_t> ZKLocalDataManager::Encode(const R& record, int32_t key)
{
    return ZKSaveScramble(ZKSaveJson::Write(record), key);
}

template <ZKSaveRecord R>
engine::Result<R> ZKLocalDataManager::Decode(std::span<const uint8_t> bytes, int32_t key)
{
    if (bytes.empty())
        return engine::MakeError("the file is empty");
    return ZKSaveJson::Read<R>(ZKSaveUnscramble(bytes, key));
}
