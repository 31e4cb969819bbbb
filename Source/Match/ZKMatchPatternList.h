#pragma once

// The eleven match patterns in kind order: the enumeration's values, the
// factory and the tests that visit every pattern all come from this list.
#define ZK_MATCH_PATTERNS(X)                                                                                 \
    X(Active_Self, ZKMatchPatternFinder_ActiveSelf)                                                          \
    X(Active_Swap, ZKMatchPatternFinder_ActiveSwap)                                                          \
    X(Line2_Merge, ZKMatchPatternFinder_Line2Merge)                                                          \
    X(Line2_Swap, ZKMatchPatternFinder_Line2Swap)                                                            \
    X(Line5, ZKMatchPatternFinder_Line5)                                                                     \
    X(Cross5, ZKMatchPatternFinder_Cross5)                                                                   \
    X(Tree5, ZKMatchPatternFinder_Tree5)                                                                     \
    X(RightAngle5, ZKMatchPatternFinder_RightAngle5)                                                         \
    X(Line4, ZKMatchPatternFinder_Line4)                                                                     \
    X(Line2x2, ZKMatchPatternFinder_Line2x2)                                                                 \
    X(Line3, ZKMatchPatternFinder_Line3)
