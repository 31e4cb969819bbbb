#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// Expected file bytes written the way the format tables show them.
class ZKTagTestBytes
{
public:
    // "01 00 00 00"
    ZKTagTestBytes& Hex(std::string_view hex)
    {
        for (size_t i = 0; i < hex.size();)
        {
            if (hex[i] == ' ')
            {
                ++i;
                continue;
            }
            m_bytes.push_back(static_cast<uint8_t>(std::stoi(std::string(hex.substr(i, 2)), nullptr, 16)));
            i += 2;
        }
        return *this;
    }
    // A text shorter than 128 bytes with its one-byte length.
    ZKTagTestBytes& Text(std::string_view text)
    {
        m_bytes.push_back(static_cast<uint8_t>(text.size()));
        m_bytes.insert(m_bytes.end(), text.begin(), text.end());
        return *this;
    }
    const std::vector<uint8_t>& Get() const { return m_bytes; }

private:
    std::vector<uint8_t> m_bytes;
};
