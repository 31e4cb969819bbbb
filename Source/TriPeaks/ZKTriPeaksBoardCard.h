#pragma once

#include "ZKTriPeaksCardInfo.h"

#include <vector>

// One cell of the board grid: its card, depth, placement, links and flags.
class ZKTriPeaksBoardCard final
{
public:
    enum class SavedNumber : int32_t
    {
        None = 0,
        MagicHat = 14, // 1..13 are the numbers A..K
    };

    bool locked = false;
    bool onBoard = true;
    bool open = false;
    int32_t depth = -1; // -1: the cell holds no card; larger lies on top
    float offsetX = 0.0f;
    float offsetY = 0.0f;
    float rotation = 0.0f;
    ZKTriPeaksCardInfo info;
    std::vector<ZKTriPeaksBoardCard*> links; // rows above and below, not owned
    int32_t index = -1;
    SavedNumber savedNumber = SavedNumber::None;

    bool Init(int32_t cellIndex);
    bool IsEmpty() const { return depth == -1 || info.IsNone(); }
    bool HasNoCard() const { return depth == -1; }
    int32_t GetShownDepth() const { return !onBoard || IsEmpty() ? -1 : depth; }
    // Open when no linked card still on the board lies as high or higher.
    void RefreshOpen();
    void AddLink(ZKTriPeaksBoardCard* card) { links.push_back(card); }
    bool IsLinkedTo(const ZKTriPeaksBoardCard* card) const;
    void NumberUp();
    void NumberDown();
    bool CopyMagicHat(const ZKTriPeaksCardInfo* main);
    bool RestoreMagicHat();
    void SaveStartState();

    bool SetNumber(ZKTriPeaksCardNumber n) { info.Number = n; return true; }
    bool SetSuit(ZKTriPeaksCardSuit s) { info.Suit = s; return true; }
    bool SetType(ZKTriPeaksCardType t) { info.Type = t; return true; }
    ZKTriPeaksCardNumber GetNumber() const { return info.Number; }
    ZKTriPeaksCardSuit GetSuit() const { return info.Suit; }
    ZKTriPeaksCardType GetType() const { return info.Type; }
};
