/*
 * Keeps typed values in an ordered map and turns them to and from a line-based text. BindFile
 * replaces the map with the file's contents, the setters and deletes change only memory and raise
 * m_dirty, and Save writes the whole map back. Reading goes through ReadLines, ReadLine and
 * Unescape; writing goes through Serialize and Escape, which must stay exact opposites. BindFile
 * keeps the good lines of a damaged text, while Parse rejects the text at its first bad line.
 */
#include "engine/Preferences.h"

#include "engine/AtomicFile.h"
#include "engine/FileStore.h"
#include "engine/KeptAside.h"
#include "engine/Log.h"

#include <charconv>
#include <cstdio>
#include <fstream>
#include <sstream>

namespace engine
{
namespace
{
// One entry per line: kind, tab, escaped key, tab, escaped value.
std::string Escape(std::string_view s)
{
    // No raw tab or line break may survive here, because ReadLine splits on tabs and ReadLines on
    // line feeds. The backslash is doubled so that a typed backslash and t do not come back as a
    // tab.
    std::string out;
    for (char c : s)
    {
        switch (c)
        {
        case '\\':
            out += "\\\\";
            break;
        case '\t':
            out += "\\t";
            break;
        case '\n':
            out += "\\n";
            break;
        case '\r':
            out += "\\r";
            break;
        default:
            out += c;
        }
    }
    return out;
}

bool Unescape(std::string_view s, std::string& out)
{
    out.clear();
    for (size_t i = 0; i < s.size(); ++i)
    {
        if (s[i] != '\\')
        {
            out += s[i];
            continue;
        }
        // Steps onto the letter after the backslash; a backslash that ends the text has none, and
        // the text is refused.
        if (++i == s.size())
            return false;
        switch (s[i])
        {
        case '\\':
            out += '\\';
            break;
        case 't':
            out += '\t';
            break;
        case 'n':
            out += '\n';
            break;
        case 'r':
            out += '\r';
            break;
        default:
            return false;
        }
    }
    return true;
}
// The whole text is the number, nothing before or after it.
template <class T, class Values>
Status StoreNumber(Values& values, const std::string& key, std::string_view text, int line, const char* bad)
{
    T value{};
    const auto r = std::from_chars(text.data(), text.data() + text.size(), value);
    // Both tests are needed: "12x" parses as 12 but stops at the x, and an integer too large for
    // the type reads to the end but reports out of range.
    if (r.ec != std::errc() || r.ptr != text.data() + text.size())
        return MakeError(bad, {}, line, key);
    // When a key occurs twice, the later line wins, whatever the kinds.
    values[key] = value;
    return {};
}
} // namespace

Status Preferences::BindFile(std::filesystem::path file)
{
    m_file = std::move(file);
    // Values set before binding are dropped, not merged or saved.
    m_values.clear();
    m_dirty = false;
    std::ifstream in(m_file, std::ios::binary);
    if (!in)
        return {}; // nothing stored yet
    std::ostringstream text;
    text << in.rdbuf();
    // Each line stands alone, so a damaged line costs only itself; the file
    // as found is still kept aside for a look later.
    Status read = ReadLines(text.str(), m_values, /*keepGoing=*/true);
    if (!read)
    {
        Error e = read.error();
        // ReadLines sees only text, so the error has a line number but no file name until here.
        e.file = m_file.string();
        std::filesystem::path aside;
        if (const std::error_code ec =
                KeptAside::Move(FileStore::Disk(), m_file, "bad", KeptAside::UnixNow(), aside))
            Log::Error("preferences unreadable, left in place (" + ec.message() + "): " + e.ToString());
        else
            Log::Error("preferences unreadable, kept aside as " + aside.string() + ": " + e.ToString());
        // The surviving entries now differ from what was on disk, so a Save is due even if nothing
        // else changes.
        m_dirty = true;
        return e;
    }
    return {};
}

void Preferences::UseMemoryOnly()
{
    // The values stay; only the path goes, which turns Save into a no-op.
    m_file.clear();
}

bool Preferences::HasKey(std::string_view key) const
{
    return m_values.find(key) != m_values.end();
}

void Preferences::DeleteKey(std::string_view key)
{
    if (auto it = m_values.find(key); it != m_values.end())
    {
        m_values.erase(it);
        m_dirty = true;
    }
}

void Preferences::DeleteAll()
{
    m_values.clear();
    m_dirty = true;
}

template <class T> T Preferences::Get(std::string_view key, T fallback) const
{
    auto it = m_values.find(key);
    if (it == m_values.end())
        return fallback;
    // The stored type must match exactly, with no conversion: after SetInt(key, 1), GetFloat(key)
    // returns the fallback.
    if (auto* v = std::get_if<T>(&it->second))
        return *v;
    return fallback;
}

int Preferences::GetInt(std::string_view key, int fallback) const
{
    return Get<int>(key, fallback);
}

float Preferences::GetFloat(std::string_view key, float fallback) const
{
    return Get<float>(key, fallback);
}

std::string Preferences::GetString(std::string_view key, std::string_view fallback) const
{
    return Get<std::string>(key, std::string(fallback));
}

void Preferences::SetInt(std::string_view key, int value)
{
    // Replaces the type along with the value, so a key that held a string becomes an int.
    m_values.insert_or_assign(std::string(key), Value(value));
    m_dirty = true;
}

void Preferences::SetFloat(std::string_view key, float value)
{
    m_values.insert_or_assign(std::string(key), Value(value));
    m_dirty = true;
}

void Preferences::SetString(std::string_view key, std::string_view value)
{
    m_values.insert_or_assign(std::string(key), Value(std::string(value)));
    m_dirty = true;
}

std::string Preferences::Serialize() const
{
    std::string out;
    // The map is sorted by key, so equal contents always give the same text.
    for (const auto& [key, value] : m_values)
    {
        if (auto* i = std::get_if<int>(&value))
            out += "i\t" + Escape(key) + '\t' + std::to_string(*i);
        else if (auto* f = std::get_if<float>(&value))
        {
            char buf[32];
            // Without a precision, to_chars writes the shortest text that reads back as the same
            // float, independent of the locale. It adds no terminating null, hence the string is
            // built up to r.ptr.
            auto r = std::to_chars(buf, buf + sizeof buf, *f);
            out += "f\t" + Escape(key) + '\t' + std::string(buf, r.ptr);
        }
        else
            out += "s\t" + Escape(key) + '\t' + Escape(std::get<std::string>(value));
        out += '\n';
    }
    return out;
}

Result<Preferences> Preferences::Parse(std::string_view text)
{
    Preferences p;
    // Entries read before the bad line go away with p, so the caller gets all of the text or only
    // the error.
    if (Status read = ReadLines(text, p.m_values, /*keepGoing=*/false); !read)
        return read.error();
    return p;
}

Status Preferences::ReadLines(std::string_view text, Values& values, bool keepGoing)
{
    Status first;
    int line = 0;
    while (!text.empty())
    {
        ++line;
        const size_t nl = text.find('\n');
        // On a last line without a line feed nl is npos, and substr then takes all that is left.
        std::string_view row = text.substr(0, nl);
        text = nl == std::string_view::npos ? std::string_view() : text.substr(nl + 1);
        // Blank lines are skipped but already counted, so error line numbers match the file.
        if (row.empty())
            continue;
        Status read = ReadLine(row, line, values);
        // A Status starts out as success, so first is assigned once and later errors do not
        // replace it.
        if (!read && first)
            first = read;
        if (!read && !keepGoing)
            break;
    }
    return first;
}

Status Preferences::ReadLine(std::string_view row, int line, Values& values)
{
    const size_t t1 = row.find('\t');
    const size_t t2 = t1 == std::string_view::npos ? t1 : row.find('\t', t1 + 1);
    // The kind is one character, so the first tab must sit at index 1. In "i", tab, "volume", tab,
    // "7" the tabs are at 1 and 8: the key is the 6 characters from index 2, and the value starts
    // at 9.
    if (t2 == std::string_view::npos || t1 != 1)
        return MakeError("malformed entry", {}, line);
    std::string key, value;
    if (!Unescape(row.substr(2, t2 - 2), key) || !Unescape(row.substr(t2 + 1), value))
        return MakeError("bad escape", {}, line);
    const char kind = row[0];
    if (kind == 's')
        values[key] = value;
    else if (kind == 'i')
        return StoreNumber<int>(values, key, value, line, "bad integer");
    else if (kind == 'f')
        return StoreNumber<float>(values, key, value, line, "bad number");
    else
        return MakeError("unknown kind", {}, line, key);
    return {};
}

Status Preferences::Save()
{
    if (m_file.empty())
    {
        m_dirty = false;
        return {};
    }
    Status s = AtomicFile::Write(m_file, Serialize());
    // After a failed write the flag stays up, so a caller that checks IsDirty can try again.
    if (s)
        m_dirty = false;
    return s;
}

} // namespace engine
