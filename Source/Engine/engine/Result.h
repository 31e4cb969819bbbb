#pragma once

#include <optional>
#include <string>
#include <utility>
#include <variant>

namespace engine
{

// What went wrong with outside input, and where. File, line and field are
// filled where the reader knows them; line 0 and empty texts mean unknown.
struct Error
{
    std::string message;
    std::string file;
    int line = 0;
    std::string field;

    // "file:line: field: message", leaving out what is unknown.
    std::string ToString() const
    {
        std::string out;
        if (!file.empty())
        {
            out += file;
            if (line > 0)
                out += ':' + std::to_string(line);
            out += ": ";
        }
        if (!field.empty())
            out += field + ": ";
        out += message;
        return out;
    }
};

// The result of anything that can fail on outside input: a value or an Error.
// No exception crosses an area's boundary; callers test ok() and read error().
template <class T> class [[nodiscard]] Result
{
public:
    Result(T value) : m_state(std::move(value)) {}
    Result(Error error) : m_state(std::move(error)) {}

    bool ok() const { return m_state.index() == 0; }
    explicit operator bool() const { return ok(); }

    T& value() & { return std::get<0>(m_state); }
    const T& value() const& { return std::get<0>(m_state); }
    T&& value() && { return std::get<0>(std::move(m_state)); }
    T* operator->() { return &value(); }
    const T* operator->() const { return &value(); }
    T& operator*() & { return value(); }
    const T& operator*() const& { return value(); }

    const Error& error() const { return std::get<1>(m_state); }

private:
    std::variant<T, Error> m_state;
};

template <> class [[nodiscard]] Result<void>
{
public:
    Result() = default;
    Result(Error error) : m_error(std::move(error)) {}

    bool ok() const { return !m_error.has_value(); }
    explicit operator bool() const { return ok(); }
    const Error& error() const { return *m_error; }

private:
    std::optional<Error> m_error;
};

using Status = Result<void>;

inline Error MakeError(std::string message, std::string file = {}, int line = 0, std::string field = {})
{
    return Error{std::move(message), std::move(file), line, std::move(field)};
}

} // namespace engine
