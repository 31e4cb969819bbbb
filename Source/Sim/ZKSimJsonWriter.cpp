/*
 * Appends JSON to one string as the calls arrive. Values and keys pass through BeforeValue, which
 * decides on the comma from a stack with one flag per open object or array. Begin and End calls
 * must pair up, as each End pops a flag.
 */
#include "ZKSimJsonWriter.h"
#include "ZKJsonText.h"

#include <charconv>
#include <cmath>

// For {"a":1,"b":2}, "a" finds the flag false and sets it, 1 follows a key and gets no comma, and
// "b" finds the flag true and gets one.
void ZKSimJsonWriter::BeforeValue()
{
    if (m_afterKey)
    {
        m_afterKey = false;
        return;
    }
    if (!m_hasMember.empty())
    {
        if (m_hasMember.back())
            m_out += ',';
        m_hasMember.back() = true;
    }
}

ZKSimJsonWriter& ZKSimJsonWriter::BeginObject()
{
    BeforeValue();
    m_out += '{';
    m_hasMember.push_back(false);
    return *this;
}

ZKSimJsonWriter& ZKSimJsonWriter::EndObject()
{
    m_out += '}';
    m_hasMember.pop_back();
    return *this;
}

ZKSimJsonWriter& ZKSimJsonWriter::BeginArray()
{
    BeforeValue();
    m_out += '[';
    m_hasMember.push_back(false);
    return *this;
}

ZKSimJsonWriter& ZKSimJsonWriter::EndArray()
{
    m_out += ']';
    m_hasMember.pop_back();
    return *this;
}

ZKSimJsonWriter& ZKSimJsonWriter::Key(std::string_view name)
{
    String(name);
    m_out += ':';
    // Set after String, whose own BeforeValue would otherwise use it up and leave the value with a
    // comma.
    m_afterKey = true;
    return *this;
}

ZKSimJsonWriter& ZKSimJsonWriter::String(std::string_view text)
{
    BeforeValue();
    ZKJsonText::AppendString(m_out, text);
    return *this;
}

ZKSimJsonWriter& ZKSimJsonWriter::Int(int64_t value)
{
    BeforeValue();
    m_out += std::to_string(value);
    return *this;
}

ZKSimJsonWriter& ZKSimJsonWriter::UInt(uint64_t value)
{
    BeforeValue();
    m_out += std::to_string(value);
    return *this;
}

// Not through the library: it writes a whole double as "1.0", the report's
// readers and golden files have "1".
ZKSimJsonWriter& ZKSimJsonWriter::Number(double value)
{
    BeforeValue();
    // to_chars would write inf or nan, which JSON does not have.
    if (!std::isfinite(value))
    {
        m_out += "null";
        return *this;
    }
    // Roomy enough: the shortest form of a double takes at most 24 characters, as in
    // -1.7976931348623157e+308.
    char buf[32];
    const auto r = std::to_chars(buf, buf + sizeof buf, value);
    m_out.append(buf, r.ptr);
    return *this;
}

ZKSimJsonWriter& ZKSimJsonWriter::Bool(bool value)
{
    BeforeValue();
    m_out += value ? "true" : "false";
    return *this;
}
