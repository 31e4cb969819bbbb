#pragma once

#include "engine/Result.h"

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// The editor fields of one component in an object template data file
// ("<path>.template" under the assets folder): the key = value lines of its
// [TypeName] section ('#' starts a comment line). Until the engine's
// template library instantiates our tuning records, they read their
// templates through this.
class ZKPropertyTemplate final
{
public:
    struct Field
    {
        std::string key;
        std::string value;
        int line = 0;
    };

    // The fields of the root object's component section of that type, in
    // file order; an error for a malformed line.
    static engine::Result<std::vector<Field>>
    ReadComponentFields(std::string_view text, std::string_view typeName, std::string_view fileName = {});

    // "<assets folder>/<resource path>.template".
    static std::string GetTemplateFile(std::string_view resourcePath);

    // Applies the template's fields to a copy of the record and keeps the
    // copy only when every field was known and readable.
    template <class T>
    static engine::Status ApplyText(std::string_view text, std::string_view typeName,
                                    std::string_view fileName, T& record)
    {
        auto fields = ReadComponentFields(text, typeName, fileName);
        if (!fields.ok())
            return fields.error();
        T copy = record;
        for (const Field& f : *fields)
            if (!copy.SetField(f.key, f.value))
                return engine::MakeError("unknown field or unreadable value '" + f.value + "'",
                                         std::string(fileName), f.line, f.key);
        // A record may refuse value combinations that no single field shows.
        if constexpr (requires { copy.Validate(fileName); })
            if (engine::Status s = copy.Validate(fileName); !s.ok())
                return s;
        record = std::move(copy);
        return {};
    }

    template <class T>
    static engine::Status ApplyFile(const std::string& file, std::string_view typeName, T& record)
    {
        auto text = ReadText(file);
        if (!text.ok())
            return text.error();
        return ApplyText(*text, typeName, file, record);
    }

    // A fresh record of T with its defaults and then the values of its
    // template under the assets folder (T::TemplatePath, section T::TypeName).
    template <class T> static engine::Result<std::unique_ptr<T>> CreateFromAssets()
    {
        auto record = std::make_unique<T>();
        if (auto s = ApplyFile(GetTemplateFile(T::TemplatePath), T::TypeName, *record); !s.ok())
            return s.error();
        return record;
    }

private:
    static engine::Result<std::string> ReadText(const std::string& file);
};
