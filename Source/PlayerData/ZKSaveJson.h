#pragma once

#include "engine/Result.h"

#include <nlohmann/json.hpp>

#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// The JSON of the save records. Each record lists its members once, in
// `template <class V> void Fields(V& v)`, as v("Name", member) in the order
// of the text; that one list drives both writing and reading.
//
// Reading: a missing member keeps the record's new value; a member of the
// wrong type or out of range fails the whole read. A member the record does
// not know (a newer build's) is kept in `Unknown` and written back after the
// known ones, so an older build never erases it.
using ZKJson = nlohmann::ordered_json;

// Members of a record that this build does not know, in their order.
struct ZKSaveUnknownMembers
{
    ZKJson Members = ZKJson::object();
    bool operator==(const ZKSaveUnknownMembers&) const = default;
};

class ZKSaveJsonWriter;
class ZKSaveJsonReader;

template <class T>
concept ZKSaveRecord = requires(T& record, ZKSaveJsonWriter& writer)
{
    record.Fields(writer);
    {
        record.Unknown
        } -> std::convertible_to<ZKSaveUnknownMembers>;
};

class ZKSaveJsonWriter final
{
public:
    explicit ZKSaveJsonWriter(ZKJson& object) : m_object(object) {}

    template <class T> void operator()(const char* name, const T& value) { m_object[name] = ToJson(value); }

    template <ZKSaveRecord R> static ZKJson ToJson(const R& record)
    {
        ZKJson object = ZKJson::object();
        ZKSaveJsonWriter writer(object);
        // Fields() serves both directions; writing only reads the members.
        const_cast<R&>(record).Fields(writer);
        for (const auto& [key, value] : record.Unknown.Members.items())
            if (!object.contains(key))
                object[key] = value;
        return object;
    }
    static ZKJson ToJson(bool value) { return value; }
    static ZKJson ToJson(int32_t value) { return value; }
    static ZKJson ToJson(uint32_t value) { return value; }
    static ZKJson ToJson(int64_t value) { return value; }
    static ZKJson ToJson(float value);
    static ZKJson ToJson(const std::string& value) { return value; }
    template <class T> static ZKJson ToJson(const std::vector<T>& list)
    {
        ZKJson array = ZKJson::array();
        for (const T& element : list)
            array.push_back(ToJson(element));
        return array;
    }

private:
    ZKJson& m_object;
};

class ZKSaveJsonReader final
{
public:
    // Thrown inside the reader only; ZKSaveJson::Read turns it into an error.
    struct Failure
    {
        std::string field;
        std::string message;
    };

    // Where a value sits ("MailData.MailItemList[1]"), spelled out only
    // when a read fails.
    struct Path
    {
        const Path* parent = nullptr;
        std::string_view name;
        size_t index = 0;
        bool isIndex = false;
        std::string ToString() const;
    };

    ZKSaveJsonReader(const ZKJson& object, const Path& path) : m_object(object), m_path(path) {}

    template <class T> void operator()(const char* name, T& value)
    {
        const auto it = m_object.find(name);
        if (it == m_object.end())
            return;
        ++m_known;
        FromJson(*it, value, Path{&m_path, name, 0, false});
    }

    template <ZKSaveRecord R> static void FromJson(const ZKJson& json, R& record, const Path& path)
    {
        if (!json.is_object())
            throw Failure{path.ToString(), "expected an object"};
        R fresh;
        ZKSaveJsonReader reader(json, path);
        fresh.Fields(reader);
        if (reader.m_known < json.size())
        {
            NameList names;
            fresh.Fields(names);
            for (const auto& [key, value] : json.items())
                if (!names.Has(key))
                    fresh.Unknown.Members[key] = value;
        }
        record = std::move(fresh);
    }
    static void FromJson(const ZKJson& json, bool& value, const Path& path);
    static void FromJson(const ZKJson& json, int32_t& value, const Path& path);
    static void FromJson(const ZKJson& json, uint32_t& value, const Path& path);
    static void FromJson(const ZKJson& json, int64_t& value, const Path& path);
    static void FromJson(const ZKJson& json, float& value, const Path& path);
    static void FromJson(const ZKJson& json, std::string& value, const Path& path);
    template <class T> static void FromJson(const ZKJson& json, std::vector<T>& list, const Path& path)
    {
        if (!json.is_array())
            throw Failure{path.ToString(), "expected an array"};
        std::vector<T> fresh;
        fresh.reserve(json.size());
        for (const ZKJson& element : json)
        {
            fresh.emplace_back();
            FromJson(element, fresh.back(), Path{&path, {}, fresh.size() - 1, true});
        }
        list = std::move(fresh);
    }

private:
    // The member names a record declares.
    struct NameList
    {
        std::vector<std::string_view> names;
        template <class T> void operator()(const char* name, T&) { names.emplace_back(name); }
        bool Has(std::string_view key) const
        {
            for (std::string_view name : names)
                if (name == key)
                    return true;
            return false;
        }
    };

    const ZKJson& m_object;
    const Path& m_path;
    size_t m_known = 0;
};

class ZKSaveJson final
{
public:
    // Deeper nesting than this is refused: the saves nest four levels, and a
    // bound keeps hostile text from exhausting the stack when it is written back.
    static constexpr int MaxDepth = 32;

    // Compact text. Bytes that are not UTF-8 inside a text become U+FFFD
    // rather than making the record unwritable.
    template <ZKSaveRecord R> static std::string Write(const R& record)
    {
        return Dump(ZKSaveJsonWriter::ToJson(record));
    }

    template <ZKSaveRecord R> static engine::Result<R> Read(std::string_view text)
    {
        engine::Result<ZKJson> json = Parse(text);
        if (!json)
            return json.error();
        try
        {
            R record;
            ZKSaveJsonReader::FromJson(*json, record, ZKSaveJsonReader::Path{});
            return record;
        }
        catch (const ZKSaveJsonReader::Failure& failure)
        {
            return engine::MakeError(failure.message, {}, 0, failure.field);
        }
    }

    static std::string Dump(const ZKJson& json);
    // Bounded parse: refuses nesting deeper than MaxDepth; never throws.
    static engine::Result<ZKJson> Parse(std::string_view text);
};
