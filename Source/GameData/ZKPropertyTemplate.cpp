/*
 * Reads the key and value lines of one named section out of template text, and supplies the path
 * and the content of the file they come from. Lines outside the section are checked as well but
 * not kept, so a malformed line anywhere fails the whole read.
 */
#include "ZKPropertyTemplate.h"

#include "ZKFileUtil.h"
#include "ZKPathUtil.h"
#include "ZKPropertyValue.h"

engine::Result<std::vector<ZKPropertyTemplate::Field>>
ZKPropertyTemplate::ReadComponentFields(std::string_view text, std::string_view typeName,
                                        std::string_view fileName)
{
    const std::string file(fileName);
    std::vector<Field> fields;
    bool inSection = false;
    int line = 0;
    while (!text.empty())
    {
        ++line;
        const size_t nl = text.find('\n');
        const std::string_view row = ZKPropertyValue::Trim(text.substr(0, nl));
        text = nl == std::string_view::npos ? std::string_view() : text.substr(nl + 1);
        if (row.empty() || row.front() == '#')
            continue;
        if (row.front() == '[')
        {
            if (row.back() != ']')
                return engine::MakeError("unclosed section", file, line);
            // A lone '[' was refused above, so the row has at least two characters and size() - 2
            // cannot wrap. Each header sets the flag afresh, so a section that appears twice
            // contributes both times.
            inSection = ZKPropertyValue::Trim(row.substr(1, row.size() - 2)) == typeName;
            continue;
        }
        // Only the first '=' splits: "a = b=c" gives the value "b=c".
        const size_t eq = row.find('=');
        if (eq == std::string_view::npos)
            return engine::MakeError("expected key = value", file, line);
        const std::string_view key = ZKPropertyValue::Trim(row.substr(0, eq));
        if (key.empty())
            return engine::MakeError("empty key", file, line);
        if (inSection)
            fields.push_back(
                {std::string(key), std::string(ZKPropertyValue::Trim(row.substr(eq + 1))), line});
    }
    return fields;
}

std::string ZKPropertyTemplate::GetTemplateFile(std::string_view resourcePath)
{
    return ZKPathUtil::GetBasePath() + "/" + std::string(resourcePath) + ".template";
}

engine::Result<std::string> ZKPropertyTemplate::ReadText(const std::string& file)
{
    auto bytes = ZKFileUtil::ReadFile(file);
    if (!bytes.ok())
        return bytes.error();
    return std::string(bytes->begin(), bytes->end());
}
