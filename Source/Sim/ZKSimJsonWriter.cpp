#include "ZKSimJsonWriter.h"

#include <charconv>
#include <cmath>
#include <cstdio>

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
    m_afterKey = true;
    return *this;
}

ZKSimJsonWriter& ZKSimJsonWriter::String(std::string_view text)
{
    BeforeValue();
    m_out += '"';
    for (const char c : text)
    {
        const auto u = static_cast<unsigned char>(c);
        switch (c)
        {
        case '"':
            m_out += "\\\"";
            break;
        case '\\':
            m_out += "\\\\";
            break;
        case '\n':
            m_out += "\\n";
            break;
        case '\r':
            m_out += "\\r";
            break;
        case '\t':
            m_out += "\\t";
            break;
        default:
            if (u < 0x20)
            {
                char esc[8];
                std::snprintf(esc, sizeof esc, "\\u%04x", u);
                m_out += esc;
            }
            else
                m_out += c;
        }
    }
    m_out += '"';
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

ZKSimJsonWriter& ZKSimJsonWriter::Number(double value)
{
    BeforeValue();
    if (!std::isfinite(value))
    {
        m_out += "null";
        return *this;
    }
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
