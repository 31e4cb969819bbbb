#pragma once

// The gimmicks that react when a hit empties them, each with the process
// operation that carries it out (ZKBlockHitProcessor::React_<Name>). The
// declarations and the dispatch switch expand from this one list, so a new
// reaction is one entry here and one function.
//
//   X(Type, Name)  ->  case ZKBlockType::Type: React_Name(...)
#define ZK_GIMMICK_REACTIONS(X)                                                                              \
    X(G_RainbowBomb, RainbowBomb)                                                                            \
    X(G_RainbowBombMatch, RainbowBombMatch)                                                                  \
    X(G_Firecracker, Firecracker)                                                                            \
    X(G_Clock, Clock)                                                                                        \
    X(G_Oven, Oven)                                                                                          \
    X(G_Key, Key)                                                                                            \
    X(G_LockKey, LockKey)
