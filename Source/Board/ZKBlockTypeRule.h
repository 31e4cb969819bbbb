#pragma once

#include "ZKBoardTypes.h"

#include <vector>

class ZKBlock;
class ZKBoardModel;

// Rules about pattern kinds, block types and pairs of blocks that matching,
// the block process, the generator, the board and the AI share.
class ZKBlockTypeRule final
{
public:
    ZKBlockTypeRule() = delete;

    static bool IsSpecialMakingKind(ZKMatchPatternKind kind);
    static bool IsShapeMatch(ZKMatchPatternKind kind);
    static bool IsBasicShapeKind(ZKMatchPatternKind kind);
    static bool IsMoveSearchKind(ZKMatchPatternKind kind);
    // Move hints are ordered by it; 0 for a value outside the kinds.
    static int GetKindPriority(ZKMatchPatternKind kind);

    // The unordered pairs {a1, a2} and {b1, b2} are equal.
    static bool IsSamePair(int a1, int a2, int b1, int b2);
    static bool IsSamePair(ZKBlockType a1, ZKBlockType a2, ZKBlockType b1, ZKBlockType b2)
    {
        return IsSamePair(ZKToInt(a1), ZKToInt(a2), ZKToInt(b1), ZKToInt(b2));
    }
    // A candy rainbow swapped with a plain or colour-carrying block (not with
    // another special: that is a merge).
    static bool IsCandyRainbowCombo(ZKBlockColor color1, ZKBlockColor color2, ZKBlockType type1,
                                    ZKBlockType type2);

    // Appends the blocks of one colour from (x, y) on in steps of (dx, dy);
    // a joker takes the colour of the first real colour after it. Stops at
    // the board's edge even when the step is (0, 0).
    static void CollectRun(const ZKBoardModel* board, int x, int y, int dx, int dy, ZKBlockColor color,
                           std::vector<ZKBlock*>& out);
    static void AddMissing(std::vector<ZKBlock*>* target, const std::vector<ZKBlock*>* source);
    static int AddMergeLevel(int level, int step);

    static bool IsBubble(ZKBlockOverlay overlay) { return overlay == ZKBlockOverlay::Bubble; }
    static bool IsHighHp(int hp) { return hp > 5; }
    static bool IsDropGimmick(ZKBlockType type);
    static bool IsCollectedDropGimmick(ZKBlockType type);
    static bool IsDuckType(ZKBlockType type)
    {
        return type == ZKBlockType::G_Duck1x1 || type == ZKBlockType::G_Duck2x2;
    }
};
