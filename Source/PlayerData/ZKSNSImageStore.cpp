/*
 * Maps an album position to a PNG path and reads, writes or shares pictures through the store and
 * callbacks in the settings. Loading and saving derive the same path from the position, so no
 * index of pictures is kept. A missing or empty file is only logged, while failed reads, decodes,
 * saves and shares also go to analytics through Report.
 */
#include "ZKSNSImageStore.h"

#include "ZKAnalytics.h"

#include "engine/AtomicFile.h"
#include "engine/Log.h"

#include <cstdlib>

ZKSNSImageStore::ZKSNSImageStore(Settings settings) : m_settings(std::move(settings))
{
    // Settings have to come from m_settings here, since the parameter has already been moved from.
    const std::filesystem::path folder = GetFolderPath();
    if (!m_settings.Store->Exists(folder))
        if (const std::error_code ec = m_settings.Store->CreateFolders(folder))
            engine::Log::Warning("picture folder " + folder.string() + ": " + ec.message());
}

std::filesystem::path ZKSNSImageStore::GetFolderPath() const
{
    return m_settings.DataFolder / "SNS";
}

// Position 3 gives "Deco0003.png", -12 gives "Deco-0012.png" and 12345 keeps its five digits.
// Widening to 64 bits first lets the lowest int32_t lose its sign without overflow.
std::filesystem::path ZKSNSImageStore::GetDecoImagePath(int32_t albumPosition) const
{
    // At least four digits, the sign before them.
    std::string digits = std::to_string(std::llabs(int64_t{albumPosition}));
    if (digits.size() < 4)
        digits.insert(0, 4 - digits.size(), '0');
    return GetFolderPath() / ("Deco" + std::string(albumPosition < 0 ? "-" : "") + digits + ".png");
}

std::unique_ptr<engine::Texture2D> ZKSNSImageStore::LoadDecoImage(int32_t albumPosition) const
{
    const std::filesystem::path path = GetDecoImagePath(albumPosition);
    if (!m_settings.Store->Exists(path))
    {
        engine::Log::Warning(path.string() + ": no such picture");
        return nullptr;
    }
    std::vector<uint8_t> bytes;
    if (const std::error_code ec = m_settings.Store->ReadAll(path, m_settings.MaxFileBytes, bytes))
    {
        Report("dev_LoadImgError", path.string() + ": " + ec.message());
        return nullptr;
    }
    if (bytes.empty())
    {
        engine::Log::Warning(path.string() + ": the picture file is empty");
        return nullptr;
    }
    auto texture = std::make_unique<engine::Texture2D>(1, 1);
    if (!texture->LoadImage(bytes))
    {
        Report("dev_LoadImgError", path.string() + ": not a picture");
        return nullptr;
    }
    return texture;
}

bool ZKSNSImageStore::SaveDecoImage(int32_t albumPosition, const engine::Texture2D* texture)
{
    const std::filesystem::path path = GetDecoImagePath(albumPosition);
    // No texture and an encoder that yields no bytes both end as an empty vector, so one check
    // stops them before the old file is touched.
    const std::vector<uint8_t> png = texture != nullptr ? texture->EncodeToPng() : std::vector<uint8_t>{};
    if (png.empty())
    {
        Report("dev_SaveImgError", path.string() + ": no picture to write");
        return false;
    }
    const engine::Status written = engine::AtomicFile::Write(*m_settings.Store, path, png);
    if (written)
        return true;
    const std::string message = written.error().ToString();
    Report("dev_SaveImgError", message);
    // A full disk is recognised by the words in the error text, so the toast depends on that
    // wording. It comes on top of the report, and the save still returns false.
    if (message.find("Disk full") != std::string::npos && m_settings.ShowToast)
        m_settings.ShowToast(DiskFullTextID);
    return false;
}

void ZKSNSImageStore::ShareImage(const std::filesystem::path& path,
                                 const engine::Texture2D* /*texture*/) const
{
    // Calling an empty std::function would throw, so a platform without a share sheet is reported
    // here instead.
    if (!m_settings.Share)
    {
        Report("dev_ShareError", "no share sheet on this platform");
        return;
    }
    if (const engine::Status shared = m_settings.Share(path); !shared)
        Report("dev_ShareError", shared.error().ToString());
}

void ZKSNSImageStore::Report(const char* event, const std::string& message) const
{
    engine::Log::Warning(std::string(event) + ": " + message);
    ZKAnalytics::LogEvent(event, {{"Version", m_settings.Version}, {"Message", message}});
}
