/*
 * Turns backslashes in a name into slashes and puts the base folder before names without a leading
 * slash.
 */
#include "ZKTagFileSource.h"

#include "ZKTagFile.h"

#include <algorithm>

engine::Result<std::vector<uint8_t>> ZKTagDiskSource::Read(const std::string& name)
{
    std::string path = name;
    std::replace(path.begin(), path.end(), '\\', '/');
    if (!m_base.empty() && (path.empty() || path[0] != '/'))
        path = m_base + "/" + path;
    return ZKTagFile::ReadAll(path);
}
