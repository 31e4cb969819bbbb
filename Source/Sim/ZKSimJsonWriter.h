#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// A compact JSON writer for the simulator's report: commas and escapes are
// its business, the order of keys is the caller's.
class ZKSimJsonWriter final
{
public:
    ZKSimJsonWriter& BeginObject();
    ZKSimJsonWriter& EndObject();
    ZKSimJsonWriter& BeginArray();
    ZKSimJsonWriter& EndArray();
    ZKSimJsonWriter& Key(std::string_view name);

    ZKSimJsonWriter& String(std::string_view text);
    ZKSimJsonWriter& Int(int64_t value);
    ZKSimJsonWriter& UInt(uint64_t value);
    // Shortest form that reads back as the same double; null when not finite.
    ZKSimJsonWriter& Number(double value);
    ZKSimJsonWriter& Bool(bool value);

    const std::string& Text() const { return m_out; }

private:
    void BeforeValue();

    std::string m_out;
    // Per open object or array: whether a member has been written yet.
    std::vector<bool> m_hasMember;
    bool m_afterKey = false;
};
