#pragma once

#include "ZKPopupTypeList.h"

#include <cstdint>
#include <string_view>

enum class ZKPopupType : int32_t
{
    None = 0,
#define ZK_POPUP_TYPE_MEMBER_(name, value, folder) name = value,
    ZK_POPUP_TYPES(ZK_POPUP_TYPE_MEMBER_)
#undef ZK_POPUP_TYPE_MEMBER_
    // Closes the list, and stands for no popup.
    MaxCount = 73,
};

// The member name; empty for None, MaxCount and values outside the list.
std::string_view ZKPopupTypeName(ZKPopupType type);
