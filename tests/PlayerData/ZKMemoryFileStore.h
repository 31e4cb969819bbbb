#pragma once

#include "engine/FileStore.h"

#include <algorithm>
#include <map>
#include <optional>
#include <string>
#include <vector>

// A file store in memory that can fail a chosen call, or stop dead after a
// number of calls or bytes as a crash would: from then on nothing it is
// asked changes the files. Writes go in small chunks so a cut can fall
// inside a write.
class ZKMemoryFileStore final : public engine::FileStore
{
public:
    std::map<std::string, std::vector<uint8_t>> files;
    size_t chunk = 7;
    int calls = 0;
    // Stop when this many calls have run / this many bytes were written.
    std::optional<int> crashAfterCalls;
    std::optional<size_t> crashAfterBytes;
    // Fail every call of one kind with an error, or only its first
    // `failTimes` calls when that is not negative.
    std::string failCall;
    std::error_code failWith = std::make_error_code(std::errc::io_error);
    int failTimes = -1;

    std::error_code CreateFolders(const std::filesystem::path&) override { return Step("CreateFolders"); }
    std::error_code OpenNew(const std::filesystem::path& file, Handle& handle) override
    {
        if (auto ec = Step("OpenNew"))
            return ec;
        if (files.count(file.string()))
            return std::make_error_code(std::errc::file_exists);
        files[file.string()];
        m_open.push_back(file.string());
        handle = static_cast<Handle>(m_open.size() - 1);
        return {};
    }
    std::error_code Write(Handle handle, std::span<const uint8_t> bytes, size_t& written) override
    {
        written = 0;
        if (auto ec = Step("Write"))
            return ec;
        size_t n = std::min(chunk, bytes.size());
        bool cut = false;
        if (crashAfterBytes && m_bytes + n >= *crashAfterBytes)
        {
            n = *crashAfterBytes - m_bytes;
            cut = true;
        }
        auto& file = files[m_open.at(static_cast<size_t>(handle))];
        file.insert(file.end(), bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(n));
        m_bytes += n;
        written = n;
        if (cut)
        {
            m_dead = true;
            return std::make_error_code(std::errc::io_error);
        }
        return {};
    }
    std::error_code Flush(Handle) override { return Step("Flush"); }
    std::error_code Close(Handle) override { return Step("Close"); }
    std::error_code Rename(const std::filesystem::path& from, const std::filesystem::path& to) override
    {
        if (auto ec = Step("Rename"))
            return ec;
        auto it = files.find(from.string());
        if (it == files.end())
            return std::make_error_code(std::errc::no_such_file_or_directory);
        files[to.string()] = it->second;
        files.erase(from.string());
        return {};
    }
    void Remove(const std::filesystem::path& file) override
    {
        if (!Step("Remove"))
            files.erase(file.string());
    }
    std::error_code FlushFolder(const std::filesystem::path&) override { return Step("FlushFolder"); }
    bool Exists(const std::filesystem::path& file) override { return files.count(file.string()) != 0; }
    std::vector<std::string> List(const std::filesystem::path& folder) override
    {
        std::vector<std::string> names;
        for (const auto& [name, bytes] : files)
            if (std::filesystem::path(name).parent_path() == folder)
                names.push_back(std::filesystem::path(name).filename().string());
        return names;
    }
    std::error_code ReadAll(const std::filesystem::path& file, size_t limit,
                            std::vector<uint8_t>& bytes) override
    {
        bytes.clear();
        auto it = files.find(file.string());
        // An injected read failure hits only files that are there.
        if (auto ec = Step("ReadAll"); ec && (it != files.end() || m_dead))
            return ec;
        if (it == files.end())
            return std::make_error_code(std::errc::no_such_file_or_directory);
        if (it->second.size() > limit)
            return std::make_error_code(std::errc::file_too_large);
        bytes = it->second;
        return {};
    }

    // Files whose name starts with the given path (the moved-aside ones).
    std::vector<std::string> FilesStartingWith(const std::string& prefix) const
    {
        std::vector<std::string> out;
        for (const auto& [name, bytes] : files)
            if (name.rfind(prefix, 0) == 0)
                out.push_back(name);
        return out;
    }
    void Disarm()
    {
        crashAfterCalls.reset();
        crashAfterBytes.reset();
        failCall.clear();
        failTimes = -1;
        calls = 0;
        m_bytes = 0;
        m_open.clear();
        m_dead = false;
    }
    bool Crashed() const { return m_dead; }

private:
    std::error_code Step(const std::string& name)
    {
        if (crashAfterCalls && calls >= *crashAfterCalls)
            m_dead = true;
        if (m_dead)
            return std::make_error_code(std::errc::io_error);
        ++calls;
        if (name == failCall && failTimes != 0)
        {
            if (failTimes > 0)
                --failTimes;
            return failWith;
        }
        return {};
    }

    std::vector<std::string> m_open;
    size_t m_bytes = 0;
    bool m_dead = false;
};
