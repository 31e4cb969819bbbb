/*
 * Reads the text index of an atlas picture into sprite records and writes it back in the same
 * form. Parse goes line by line and enforces an order: the header, then one picture line, then the
 * sprites, whose bounds are checked against the picture's size. The first bad line ends the parse
 * with its number, so a caller gets a complete index or none.
 */
#include "ZKAtlasIndex.h"

#include <charconv>
#include <set>
#include <sstream>

namespace
{

constexpr int kMaxSide = 16384;

std::vector<std::string_view> Words(std::string_view line)
{
    std::vector<std::string_view> words;
    size_t i = 0;
    while (i < line.size())
    {
        while (i < line.size() && (line[i] == ' ' || line[i] == '\t' || line[i] == '\r'))
            ++i;
        const size_t start = i;
        while (i < line.size() && line[i] != ' ' && line[i] != '\t' && line[i] != '\r')
            ++i;
        if (i > start)
            words.push_back(line.substr(start, i - start));
    }
    return words;
}

bool ToInt(std::string_view word, int& out)
{
    const auto [end, ec] = std::from_chars(word.data(), word.data() + word.size(), out);
    // The whole word must be a number from 0 to kMaxSide. The upper limit also keeps sums such as
    // x + width within an int: at most 16384 + 16384 = 32768.
    return ec == std::errc() && end == word.data() + word.size() && out >= 0 && out <= kMaxSide;
}

} // namespace

engine::Result<ZKAtlasIndex> ZKAtlasIndex::Parse(std::string_view text, const std::string& file)
{
    ZKAtlasIndex index;
    std::set<std::string, std::less<>> names;
    bool header = false;
    bool picture = false;
    int lineNo = 0;
    size_t pos = 0;
    // With <=, an empty text still takes one pass over an empty line; it then fails below for want
    // of a header.
    while (pos <= text.size())
    {
        const size_t end = std::min(text.find('\n', pos), text.size());
        const std::string_view line = text.substr(pos, end - pos);
        pos = end + 1;
        ++lineNo;
        const auto words = Words(line);
        if (words.empty())
            continue;
        auto fail = [&](const std::string& message) { return engine::MakeError(message, file, lineNo); };
        if (!header)
        {
            if (words.size() != 2 || words[0] != "zk-atlas" || words[1] != "1")
                return fail("not an atlas index (expected 'zk-atlas 1')");
            header = true;
            continue;
        }
        if (words[0] == "picture")
        {
            if (picture || words.size() != 3 || !ToInt(words[1], index.width) ||
                !ToInt(words[2], index.height) || index.width == 0 || index.height == 0)
                return fail("bad picture line");
            picture = true;
            continue;
        }
        if (words[0] != "sprite")
            return fail("unknown line '" + std::string(words[0]) + "'");
        if (!picture)
            return fail("sprite before the picture line");
        if (words.size() < 10)
            return fail("a sprite line has a name and eight numbers");
        // The name is every word before the eight numbers: flags are named by
        // their country, "South Korea".
        ZKAtlasSprite s;
        // Counted from the end: "sprite South Korea 0 0 64 48 0 0 0 0" has 11 words, so the
        // numbers start at word 3 and words 1 and 2 form the name.
        const size_t numbers = words.size() - 8;
        for (size_t i = 1; i < numbers; ++i)
            s.name += (i > 1 ? " " : "") + std::string(words[i]);
        int* fields[] = {&s.x, &s.y, &s.width, &s.height, &s.left, &s.bottom, &s.right, &s.top};
        for (size_t i = 0; i < 8; ++i)
            if (!ToInt(words[numbers + i], *fields[i]))
                return fail("sprite '" + s.name + "': bad number '" + std::string(words[numbers + i]) + "'");
        if (s.width == 0 || s.height == 0 || s.x + s.width > index.width || s.y + s.height > index.height)
            return fail("sprite '" + s.name + "' lies outside the picture");
        // Borders that exactly meet are allowed: left 10 and right 10 pass for a width of 20.
        if (s.left + s.right > s.width || s.bottom + s.top > s.height)
            return fail("sprite '" + s.name + "' has borders wider than itself");
        if (!names.insert(s.name).second)
            return fail("sprite '" + s.name + "' listed twice");
        index.sprites.push_back(std::move(s));
    }
    if (!header || !picture)
        return engine::MakeError("atlas index without its header or picture line", file);
    return index;
}

// Checks nothing itself. Parse joins the words of a name with one space, so only names spaced that
// way come back unchanged.
std::string ZKAtlasIndex::Write() const
{
    std::ostringstream out;
    out << "zk-atlas 1\npicture " << width << ' ' << height << '\n';
    for (const ZKAtlasSprite& s : sprites)
        out << "sprite " << s.name << ' ' << s.x << ' ' << s.y << ' ' << s.width << ' ' << s.height << ' '
            << s.left << ' ' << s.bottom << ' ' << s.right << ' ' << s.top << '\n';
    return out.str();
}
