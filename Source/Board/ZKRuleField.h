#pragma once

#include <cstdint>
#include <type_traits>

class ZKBlock;

// A block field that the match scan and the fall read. It reads as its value;
// a write that changes it tells the block, which marks its cell changed on the
// board, so no write of such a field can be missed.
//
// The field knows how far it lies from the start of its block (the block sets
// it once). A copy is a plain value: it belongs to no block and marks nothing.
template <class T> class ZKRuleField final
{
public:
    constexpr ZKRuleField(T value) : m_value(value) {}
    constexpr ZKRuleField(const ZKRuleField& other) : m_value(other.m_value) {}

    constexpr operator T() const { return m_value; }
    constexpr T Get() const { return m_value; }
    // A number field that holds an enumeration's value, as static_cast reads it.
    template <class E>
        requires(std::is_enum_v<E> && std::is_integral_v<T>)
    explicit constexpr operator E() const
    {
        return static_cast<E>(m_value);
    }
    // An enumeration field, as static_cast reads its number.
    template <class I>
        requires(std::is_integral_v<I> && std::is_enum_v<T>)
    explicit constexpr operator I() const
    {
        return static_cast<I>(m_value);
    }

    ZKRuleField& operator=(T value)
    {
        if (!(value == m_value))
        {
            m_value = value;
            Changed();
        }
        return *this;
    }
    ZKRuleField& operator=(const ZKRuleField& other) { return *this = other.m_value; }
    ZKRuleField& operator+=(T d) { return *this = static_cast<T>(m_value + d); }
    ZKRuleField& operator-=(T d) { return *this = static_cast<T>(m_value - d); }
    ZKRuleField& operator++() { return *this += T{1}; }
    ZKRuleField& operator--() { return *this -= T{1}; }

private:
    friend class ZKBlock;
    void Bind(const void* block)
    {
        m_offset = static_cast<uint16_t>(reinterpret_cast<const char*>(this) -
                                         static_cast<const char*>(block));
    }
    inline void Changed();

    T m_value;
    // 0: a copy of no block.
    uint16_t m_offset = 0;
};

template <class T> constexpr int32_t ZKToInt(const ZKRuleField<T>& field)
{
    return static_cast<int32_t>(field.Get());
}
