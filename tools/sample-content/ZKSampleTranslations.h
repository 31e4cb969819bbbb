#pragma once

// The translations of the sample texts: one file per language,
// texts/<language name>.tsv, one line per text, "English<TAB>translation".
// Both halves take the escapes \n (a line break) and \\ (a backslash); an
// empty line is skipped. A text without a line keeps its English.

#include "engine/Result.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <istream>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace ZKSampleTranslations
{
// English text to translated text.
using Map = std::unordered_map<std::string, std::string>;

// The {N} placeholders of a text, in order of their numbers.
inline std::vector<std::string> Placeholders(std::string_view text)
{
    std::vector<std::string> found;
    for (size_t open = text.find('{'); open != std::string_view::npos; open = text.find('{', open + 1))
    {
        size_t end = open + 1;
        while (end < text.size() && text[end] >= '0' && text[end] <= '9')
            ++end;
        if (end > open + 1 && end < text.size() && text[end] == '}')
            found.emplace_back(text.substr(open, end - open + 1));
    }
    std::sort(found.begin(), found.end());
    return found;
}

// Undoes the file's escapes; false on a backslash that starts none.
inline bool Unescape(std::string_view field, std::string& out)
{
    out.clear();
    for (size_t i = 0; i < field.size(); ++i)
    {
        if (field[i] != '\\')
        {
            out += field[i];
            continue;
        }
        if (++i == field.size())
            return false;
        if (field[i] == 'n')
            out += '\n';
        else if (field[i] == '\\')
            out += '\\';
        else
            return false;
    }
    return true;
}

inline engine::Result<Map> Read(std::istream& in, const std::string& fileName)
{
    Map map;
    std::string line;
    for (int number = 1; std::getline(in, line); ++number)
    {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        if (line.empty())
            continue;
        const auto fail = [&](const std::string& why) { return engine::MakeError(why, fileName, number); };
        const size_t tab = line.find('\t');
        if (tab == std::string::npos || line.find('\t', tab + 1) != std::string::npos)
            return fail("a line is the English text, one tab, and the translation");
        std::string english, translation;
        if (!Unescape(std::string_view(line).substr(0, tab), english) ||
            !Unescape(std::string_view(line).substr(tab + 1), translation))
            return fail("a backslash starts \\n or \\\\ only");
        if (english.empty() || translation.empty())
            return fail("the English text and the translation are both needed");
        if (Placeholders(english) != Placeholders(translation))
            return fail("the translation's {N} placeholders differ from the English \"" + english + "\"");
        const auto [at, added] = map.emplace(english, translation);
        if (!added && at->second != translation)
            return fail("a second, different translation of \"" + english + "\"");
    }
    if (in.bad())
        return engine::MakeError("the file could not be read", fileName);
    return map;
}

// No file: nothing of that language is translated yet.
inline engine::Result<Map> ReadFile(const std::filesystem::path& path)
{
    std::error_code error;
    if (!std::filesystem::exists(path, error))
        return Map{};
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return engine::MakeError("the file could not be opened", path.string());
    return Read(in, path.string());
}
} // namespace ZKSampleTranslations
