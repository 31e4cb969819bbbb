/*
 * Reads whole files into memory and replaces them by way of a ".tmp" file beside the target.
 * Errors name the target path, not the temporary one.
 */
#include "ZKTagFile.h"

#include <cstdio>
#include <filesystem>
#include <fstream>

engine::Result<std::vector<uint8_t>> ZKTagFile::ReadAll(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return engine::MakeError("cannot open the file", path);
    // The extra parentheses keep this from being parsed as a function declaration.
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad())
        return engine::MakeError("cannot read the file", path);
    return bytes;
}

engine::Status ZKTagFile::WriteAll(const std::string& path, std::span<const uint8_t> bytes)
{
    const std::string temp = path + ".tmp";
    {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        if (!out)
            return engine::MakeError("cannot create the file", path);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        // Pushes buffered bytes out now, so that a late write failure shows in the check below,
        // before the rename.
        out.flush();
        if (!out)
        {
            out.close();
            std::remove(temp.c_str());
            return engine::MakeError("cannot write the file", path);
        }
    }
    std::error_code ec;
    std::filesystem::rename(temp, path, ec);
    if (ec)
    {
        std::remove(temp.c_str());
        return engine::MakeError("cannot replace the file: " + ec.message(), path);
    }
    return {};
}

std::string ZKTagFile::Companion(const std::string& rootPath, const std::string& suffix)
{
    const std::filesystem::path p(rootPath);
    // "data/tags.bin" with suffix "_x" gives "data/tags_x.bin"; only the last extension is split
    // off.
    return (p.parent_path() / (p.stem().string() + suffix + p.extension().string())).string();
}
