#pragma once

#include <string>
#include <string_view>

namespace engine
{

namespace detail
{
template <class T> constexpr std::string_view RawTypeName()
{
    // "... [with T = Name; std::string_view = ...]" in g++, "... [T = Name]" in clang.
    std::string_view s = __PRETTY_FUNCTION__;
    const auto begin = s.find("T = ") + 4;
    const auto end = s.find_first_of(";]", begin);
    return s.substr(begin, end - begin);
}

// g++ and the demangler write "{anonymous}" or "(anonymous namespace)" by
// compiler; one spelling keeps a name the same under every compiler.
inline std::string SpellAnonymous(std::string name)
{
    const std::string_view anon = "(anonymous namespace)";
    for (size_t at; (at = name.find(anon)) != std::string::npos;)
        name.replace(at, anon.size(), "{anonymous}");
    return name;
}
} // namespace detail

// The type's full name as the code spells it ("ZKSoundManager", "engine::Renderer").
// Object names and template data files use it, so it is fixed by the type itself.
template <class T> std::string TypeName()
{
    return detail::SpellAnonymous(std::string(detail::RawTypeName<T>()));
}

// The name without its namespaces.
template <class T> std::string SimpleTypeName()
{
    const std::string_view s = detail::RawTypeName<T>();
    const auto pos = s.rfind("::");
    return std::string(pos == std::string_view::npos ? s : s.substr(pos + 2));
}

} // namespace engine
