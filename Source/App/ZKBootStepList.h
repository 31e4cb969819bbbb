#pragma once

// Every step of the boot, in the order it runs. Sync steps run while the
// entry wakes; Prepare runs just before the first load; Load steps are load
// functions, one per frame behind the first loading screen (the table load
// adds its own two in Release loading, right after Version).
#define ZK_BOOT_STEPS(X)                                                                                     \
    X(Sync, SaveKeys, "the save cipher's key table")                                                         \
    X(Sync, Resources, "the resource loaders and the resource cache")                                        \
    X(Sync, MessageBus, "the message bus")                                                                   \
    X(Sync, InputHelper, "the back-key chain")                                                               \
    X(Sync, TagTables, "the data-table manager")                                                             \
    X(Sync, GameProperty, "the game properties")                                                             \
    X(Sync, LanguageFont, "the font of the current language")                                                \
    X(Sync, LetterBox, "the letter box and the global texture light")                                        \
    X(Sync, Analytics, "the analytics front end and the tracker")                                            \
    X(Sync, SignIn, "the game-service sign-in and the authentication proxy")                                 \
    X(Sync, Addressable, "the downloaded-stage manager")                                                     \
    X(Sync, LocalPush, "the local notifications")                                                            \
    X(Sync, UnbiasedTime, "the unbiased clock")                                                              \
    X(Prepare, LocalData, "the local data manager")                                                          \
    X(Load, Version, "the version data and the download folder")                                             \
    X(Load, Purchases, "the purchase manager")                                                               \
    X(Load, ContentsManagers, "the contents, PvP and property managers")                                     \
    X(Load, InputAndAds, "the input locker and the ads manager")                                             \
    X(Load, OptionsAndSound, "the options and the sound manager")                                            \
    X(Load, PlayerLogic, "the in-game local data and the user-data registry")                                \
    X(Load, UIRoot, "the UI root, item icons and the render blur")                                           \
    X(Load, Popups, "the popup manager")                                                                     \
    X(Load, GoodsDisplay, "the currency display")                                                            \
    X(Load, AlbumAndCharacter, "the album and character managers")                                           \
    X(Load, Music, "the music playlist")                                                                     \
    X(Load, EffectPool, "the effect pool")                                                                   \
    X(Load, BlockViews, "the block view pool")                                                               \
    X(Load, BlockRecords, "512 pooled block records")                                                        \
    X(Load, MatchResults, "128 pooled match results")
