#pragma once

// The per-device facts about play kept in the stored preferences, with
// their numbers, entry classes and the version text that is part of each
// stored key (written exactly so, a blank after each point). The kind
// enumeration, the names and the entry factory expand from this one list.
//
//   X(Name, Number, EntryClass, Version)
#define ZK_INGAME_LOCAL_KINDS(X)                                                                             \
    X(ItemExplain1, 0, ZKIngameLocalFlag, "1. 0. 0. 1")                                                      \
    X(ItemExplain2, 1, ZKIngameLocalFlag, "1. 0. 0. 1")                                                      \
    X(ItemExplain3, 2, ZKIngameLocalFlag, "1. 0. 0. 1")                                                      \
    X(StageInfo, 3, ZKIngameStageInfoEntry, "1. 0. 0. 5")                                                    \
    X(MakeSpecialBlock, 4, ZKIngameExplainShownEntry, "1. 0. 0. 1")                                          \
    X(IgnoreSubRandomSeed, 5, ZKIngameSeedHistoryEntry, "1. 0. 0. 1")
