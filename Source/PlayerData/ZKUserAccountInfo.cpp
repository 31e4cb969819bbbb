/*
 * Maps each play place to a fixed name, with string literals that stay valid for the whole run.
 */
#include "ZKUserAccountInfo.h"

const char* ZKPlayPlaceName(ZKPlayPlace place)
{
    switch (place)
    {
    case ZKPlayPlace::None:
        return "None";
    case ZKPlayPlace::Lobby:
        return "Lobby";
    case ZKPlayPlace::NormalStage:
        return "NormalStage";
    case ZKPlayPlace::InfiniteStage:
        return "InfiniteStage";
    case ZKPlayPlace::PuzzleStage:
        return "PuzzleStage";
    case ZKPlayPlace::TriPeaksStage:
        return "TriPeaksStage";
    case ZKPlayPlace::MergeMatchStage:
        return "MergeMatchStage";
    case ZKPlayPlace::Pvp:
        return "Pvp";
    }
    // Reached only by a value outside the enum, such as a number cast to it.
    return "None";
}
