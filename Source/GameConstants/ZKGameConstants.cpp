/*
 * Builds the store page's address by percent-escaping the application id byte by byte and putting
 * it in place of each {id} in the pattern.
 */
#include "ZKGameConstants.h"

#include <cctype>

std::string ZKGameConstants::GetStorePageURL(const std::string& applicationId, const std::string& pattern)
{
    std::string escaped;
    // Unsigned, because isalnum does not accept negative values and a negative shift result would
    // index before the hex table.
    for (const unsigned char c : applicationId)
    {
        if (std::isalnum(c) || c == '-' || c == '_' || c == '.' || c == '~')
            escaped += static_cast<char>(c);
        else
        {
            static constexpr char hex[] = "0123456789ABCDEF";
            escaped += '%';
            // A slash, 0x2F, gives 2 and then F: %2F.
            escaped += hex[c >> 4];
            escaped += hex[c & 15];
        }
    }
    std::string url = pattern;
    for (size_t at = url.find("{id}"); at != std::string::npos; at = url.find("{id}", at + escaped.size()))
        url.replace(at, 4, escaped);
    return url;
}
