#include "ZKLocalJson.h"

#include <charconv>

namespace
{
class Cursor
{
public:
    explicit Cursor(std::string_view text) : m_text(text) {}

    void SkipBlanks()
    {
        while (m_at < m_text.size() &&
               (m_text[m_at] == ' ' || m_text[m_at] == '\n' || m_text[m_at] == '\r' || m_text[m_at] == '\t'))
            ++m_at;
    }
    bool Take(char c)
    {
        SkipBlanks();
        if (m_at < m_text.size() && m_text[m_at] == c)
        {
            ++m_at;
            return true;
        }
        return false;
    }
    bool Peek(char c)
    {
        SkipBlanks();
        return m_at < m_text.size() && m_text[m_at] == c;
    }
    // A name of letters and digits only: the records' names need no escapes.
    std::optional<std::string_view> Name()
    {
        if (!Take('"'))
            return std::nullopt;
        const size_t start = m_at;
        while (m_at < m_text.size() && m_text[m_at] != '"')
        {
            const char c = m_text[m_at];
            if (!((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_'))
                return std::nullopt;
            ++m_at;
        }
        if (m_at >= m_text.size())
            return std::nullopt;
        return m_text.substr(start, m_at++ - start);
    }
    std::optional<int64_t> Number(int64_t min, int64_t max)
    {
        SkipBlanks();
        int64_t v = 0;
        const char* first = m_text.data() + m_at;
        const char* last = m_text.data() + m_text.size();
        const auto [end, ec] = std::from_chars(first, last, v);
        if (ec != std::errc() || v < min || v > max)
            return std::nullopt;
        m_at += static_cast<size_t>(end - first);
        return v;
    }
    bool AtEnd()
    {
        SkipBlanks();
        return m_at == m_text.size();
    }

private:
    std::string_view m_text;
    size_t m_at = 0;
};
} // namespace

std::string ZKLocalJson::Write(const std::vector<Field>& fields)
{
    std::string out = "{";
    for (size_t i = 0; i < fields.size(); ++i)
    {
        const Field& f = fields[i];
        out += (i ? ",\"" : "\"") + f.Name + "\":";
        if (!f.IsList)
        {
            out += std::to_string(f.Value);
            continue;
        }
        out += "[";
        for (size_t k = 0; k < f.List.size(); ++k)
            out += (k ? "," : "") + std::to_string(f.List[k]);
        out += "]";
    }
    return out + "}";
}

bool ZKLocalJson::Read(std::string_view text, std::vector<Field>& fields)
{
    if (text.size() > MaxTextLength)
        return false;
    Cursor in(text);
    if (!in.Take('{'))
        return false;
    std::vector<bool> seen(fields.size(), false);
    bool first = true;
    while (!in.Take('}'))
    {
        if (!first && !in.Take(','))
            return false;
        first = false;
        const auto name = in.Name();
        if (!name || !in.Take(':'))
            return false;
        size_t i = 0;
        while (i < fields.size() && fields[i].Name != *name)
            ++i;
        if (i == fields.size() || seen[i])
            return false;
        seen[i] = true;
        Field& f = fields[i];
        if (!f.IsList)
        {
            const auto v = in.Number(f.Min, f.Max);
            if (!v)
                return false;
            f.Value = *v;
            continue;
        }
        if (!in.Take('['))
            return false;
        f.List.clear();
        while (!in.Take(']'))
        {
            if (!f.List.empty() && !in.Take(','))
                return false;
            const auto v = in.Number(f.Min, f.Max);
            if (!v || f.List.size() >= f.MaxCount)
                return false;
            f.List.push_back(*v);
        }
    }
    return in.AtEnd();
}
