/*
 * Builds the kind-to-name lookup from the shared popup list, one switch case per entry, so a kind
 * added to the list gets its name here without an edit.
 */
#include "ZKPopupType.h"

std::string_view ZKPopupTypeName(ZKPopupType type)
{
    switch (type)
    {
#define ZK_POPUP_TYPE_NAME_(name, value, folder)                                                             \
    case ZKPopupType::name:                                                                                  \
        return #name;
        ZK_POPUP_TYPES(ZK_POPUP_TYPE_NAME_)
#undef ZK_POPUP_TYPE_NAME_
    case ZKPopupType::None:
    case ZKPopupType::MaxCount:
        break;
    }
    return {};
}
