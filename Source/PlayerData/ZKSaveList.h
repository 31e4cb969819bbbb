#pragma once

#include <cstddef>
#include <utility>
#include <vector>

// The list operations every collection section shares: elements keyed by
// one id member, searched from the front, ids kept unique by Add.
template <class Element, auto IdMember> class ZKSaveList final
{
public:
    using Id = std::remove_cvref_t<decltype(std::declval<Element>().*IdMember)>;

    static Element* GetAt(std::vector<Element>& list, int index)
    {
        return index >= 0 && static_cast<size_t>(index) < list.size() ? &list[static_cast<size_t>(index)]
                                                                      : nullptr;
    }
    static Element* Find(std::vector<Element>& list, Id id)
    {
        for (Element& element : list)
            if (element.*IdMember == id)
                return &element;
        return nullptr;
    }
    static bool Has(std::vector<Element>& list, Id id) { return Find(list, id) != nullptr; }
    // False, and nothing stored, when the id is present already.
    static bool Add(std::vector<Element>& list, Element element)
    {
        if (Has(list, element.*IdMember))
            return false;
        list.push_back(std::move(element));
        return true;
    }
    static bool Remove(std::vector<Element>& list, Id id)
    {
        for (auto it = list.begin(); it != list.end(); ++it)
            if ((*it).*IdMember == id)
            {
                list.erase(it);
                return true;
            }
        return false;
    }
};
