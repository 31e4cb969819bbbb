#include "engine/KeptAside.h"

#include <chrono>
#include <ctime>
#include <string>

namespace engine
{
namespace
{
constexpr int MaxPerSecond = 100;

std::string Stamp(int64_t unixSeconds)
{
    const std::time_t t = static_cast<std::time_t>(unixSeconds);
    std::tm utc{};
    gmtime_r(&t, &utc);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%dT%H%M%SZ", &utc);
    return text;
}
} // namespace

std::error_code KeptAside::Move(FileStore& store, const std::filesystem::path& file, std::string_view tag,
                                int64_t unixSeconds, std::filesystem::path& aside)
{
    const std::string base = file.string() + "." + std::string(tag) + "-" + Stamp(unixSeconds);
    for (int n = 1; n < MaxPerSecond; ++n)
    {
        aside = n == 1 ? base : base + "-" + std::to_string(n);
        if (store.Exists(aside))
            continue;
        if (const std::error_code ec = store.Rename(file, aside))
            return ec;
        // Moved either way; a rename a power cut undoes only brings the
        // file back under its own name, to be read or moved again.
        (void)store.FlushFolder(file.parent_path());
        return {};
    }
    return std::make_error_code(std::errc::file_exists);
}

int64_t KeptAside::UnixNow()
{
    return static_cast<int64_t>(
        std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch())
            .count());
}

} // namespace engine
