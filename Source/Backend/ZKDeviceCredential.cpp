#include "ZKDeviceCredential.h"

#include "engine/AtomicFile.h"

#include <openssl/rand.h>

#include <array>
#include <fstream>
#include <sstream>

engine::Result<std::string> ZKDeviceCredential::LoadOrCreate(const std::filesystem::path& file)
{
    std::error_code ec;
    if (std::filesystem::exists(file, ec))
    {
        std::ifstream in(file, std::ios::binary);
        std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        if (text.size() == 64 && text.find_first_not_of("0123456789abcdef") == std::string::npos)
            return text;
        return engine::MakeError("the device credential is not readable", file.string());
    }
    std::array<unsigned char, 32> raw{};
    if (RAND_bytes(raw.data(), static_cast<int>(raw.size())) != 1)
        return engine::MakeError("no random bytes for the device credential");
    static constexpr char digits[] = "0123456789abcdef";
    std::string text;
    for (unsigned char b : raw)
    {
        text += digits[b >> 4];
        text += digits[b & 15];
    }
    if (engine::Status written = engine::AtomicFile::Write(file, std::string_view(text)); !written)
        return written.error();
    std::filesystem::permissions(file,
                                 std::filesystem::perms::owner_read | std::filesystem::perms::owner_write,
                                 std::filesystem::perm_options::replace, ec);
    return text;
}
