#pragma once

#include <string_view>

// The object names that the creating code passes for each manager kind,
// exact texts (the checker's name is spelled as it has always been stored).
// X(kind, variant, object name).
#define ZK_SINGLETON_OBJECT_NAMES(X)                                                                         \
    X(ZKUnbiasedTime, CreateObject, "UnbiasedTime")                                                          \
    X(ZKPvpNetworkManager, CreateObject, "PvpNetworkManager")                                                \
    X(ZKIAPManager, CreateObject, "IAPManager")                                                              \
    X(ZKAdsManager, CreateObject, "AdsManager")                                                              \
    X(ZKInputHelper, CreateOnNamedObject, "InputHelper")                                                     \
    X(ZKGamePropertyData, CreateOnNamedObject, "GamePropertyData")                                           \
    X(ZKUILetterBox, CreateOnNamedObject, "LetterBox")                                                       \
    X(ZKUIGlobalTextureLight, CreateOnNamedObject, "GlobalTextureLight")                                     \
    X(ZKAddressableAssetManager, CreateOnNamedObject, "AddressableAssetMgr")                                 \
    X(ZKLongTimeNoSeeChecker, CreateOnNamedObject, "NongTimeNoSeeChecker")                                   \
    X(ZKMergeMatchContentsManager, CreateOnNamedObject, "MergeMatchManager")                                 \
    X(ZKPvpContentsManager, CreateOnNamedObject, "PvpManager")                                               \
    X(ZKSkillPropertyData, CreateOnNamedObject, "SkillPropertyData")                                         \
    X(ZKBlockPropertyData, CreateOnNamedObject, "BlockPropertyData")                                         \
    X(ZKSoundManager, CreateOnNamedObject, "SoundManager")                                                   \
    X(ZKInputLocker, CreateOnNamedObject, "InputLocker")                                                     \
    X(ZKAlbumUIManager, CreateOnNamedObject, "AlbumManager")                                                 \
    X(ZKCharacterRenderManager, CreateOnNamedObject, "CharacterRenderManager")                               \
    X(ZKUIItemIconProperty, CreateOnNamedObject, "ItemIconProperty")                                         \
    X(ZKUICharacterRenderBlur, CreateOnNamedObject, "RenderTextureBlur")                                     \
    X(ZKResolutionChanger, CreateOnNamedObject, "ResolutionChanger")

// The names as constants, one per kind: ZKSingletonObjectName::ZKSoundManager.
namespace ZKSingletonObjectName
{
#define ZK_SINGLETON_NAME_CONSTANT(kind, variant, name) inline constexpr std::string_view kind = name;
ZK_SINGLETON_OBJECT_NAMES(ZK_SINGLETON_NAME_CONSTANT)
#undef ZK_SINGLETON_NAME_CONSTANT

// The object the entry object makes before the scene framework manager takes
// it over and renames it to its type name.
inline constexpr std::string_view SceneFrameworkManagerSeed = "SceneFrameworkManager";
} // namespace ZKSingletonObjectName
