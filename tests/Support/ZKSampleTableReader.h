#pragma once

// One table of the shipped sample content, read from its text form; none
// (and the reason on stderr) when it does not read.

#include "ZKContentTypes.h"
#include "ZKGameDataTypes.h"
#include "ZKTagTextReader.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>

template <class T> std::unique_ptr<T> ZKReadSampleTable(const char* file)
{
    ZKRegisterGameDataTypes();
    ZKRegisterContentTypes();
    const std::filesystem::path p = std::filesystem::path(ZK_ASSETS_DIR) / "Exteral Resources" / "Tag" / file;
    std::ifstream in(p, std::ios::binary);
    const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    auto table = ZKTagTextReader().ReadCategory(text, p.string());
    if (!table.ok())
    {
        std::fprintf(stderr, "%s: %s\n", file, table.error().ToString().c_str());
        return nullptr;
    }
    return std::unique_ptr<T>(dynamic_cast<T*>(table->release()));
}
