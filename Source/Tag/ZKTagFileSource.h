#pragma once

#include "engine/Result.h"

#include <cstdint>
#include <string>
#include <vector>

// Where the manager's table files come from: the packaged resources in the
// game, a folder on disk in the tools and tests.
class ZKTagFileSource
{
public:
    virtual ~ZKTagFileSource() = default;
    // The bytes of the named file; a missing one is an error naming it.
    virtual engine::Result<std::vector<uint8_t>> Read(const std::string& name) = 0;
};

// Files on disk, names relative to a base folder (empty: as given). The
// table names join folder and file with a backslash; it means a folder here.
class ZKTagDiskSource final : public ZKTagFileSource
{
public:
    explicit ZKTagDiskSource(std::string baseFolder = {}) : m_base(std::move(baseFolder)) {}
    engine::Result<std::vector<uint8_t>> Read(const std::string& name) override;

private:
    std::string m_base;
};
