#pragma once

#include "ZKRemoteUserAuthBackend.h"

#include <atomic>
#include <map>
#include <mutex>
#include <optional>

// The backend in memory for tests, with switches that make its calls fail.
// Several fakes can share one Cloud, as several devices share a backend.
class ZKFakeUserAuthBackend final : public ZKRemoteUserAuthBackend
{
public:
    struct Faults
    {
        std::atomic<bool> SignInFails{false};
        std::atomic<bool> DownloadFails{false};
        // The download answers text that is not a backend copy.
        std::atomic<bool> DownloadGarbled{false};
        std::atomic<bool> UploadFails{false};
    };
    // What the backend holds, by account.
    struct Cloud
    {
        std::mutex Mutex;
        std::map<std::string, std::string> Copies;
        std::map<std::string, std::string> AccountOfDevice;
        std::atomic<int> Uploads{0};
        // Every upload that reached the backend, stored or refused.
        std::atomic<int> UploadAttempts{0};
        std::atomic<int> Downloads{0};
        ZKRemoteSwitchValues Switches;
        ZKBackendValues Values;
        // The seasons' rank lines: board, season, then the line by account
        // (its id is the account's).
        std::map<std::pair<std::string, int32_t>, std::map<std::string, ZKBackendRankLine>> RankLines;
        std::optional<std::string> CopyOf(const std::string& account);
    };

    ZKFakeUserAuthBackend(std::shared_ptr<Cloud> cloud, std::string deviceCredential, ZKPostToMain post);
    Faults& GetFaults() { return *m_faults; }
    Cloud& GetCloud() { return *m_cloud; }

private:
    ZKFakeUserAuthBackend(std::shared_ptr<Cloud> cloud, std::shared_ptr<Faults> faults,
                          std::string deviceCredential, ZKPostToMain post);
    std::shared_ptr<Faults> m_faults;
    std::shared_ptr<Cloud> m_cloud;
};
