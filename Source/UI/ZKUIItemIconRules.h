#pragma once

#include <cstdint>
#include <string>

class ZKItemData;

enum class ZKItemIconPropertyKind : int32_t
{
    Gold = 0,
    Choco,
    Heart,
    Consume,
    Booster,
    AdsSkipTicket,
    Guitar_Sit,
    Guitar_Stand,
    Costum_Sit,
    Costum_Stand,
    Acc_Sit,
    Acc_Stand,
    Music,
    PuzzleTicket,
    TriPeaksConsume,
    Watermelone,
    ContinueTicket,
    HalloweenCandy,
    Weapon,
    Portrait,
    Emotion,
    None,
};

// How an item's icon is laid out and counted: the icon template kind that
// places, scales and turns it, and the text of its count label.
class ZKUIItemIconRules final
{
public:
    // None for no item and for kinds drawn without a template.
    static ZKItemIconPropertyKind KindOf(const ZKItemData* item);

    struct CountText
    {
        std::string text;
        bool shown = false;
    };
    // An infinite-heart event item counts its time ("+" and the hours or
    // minutes); any other item its count, shown above 1 or when forced.
    static CountText CountOf(const ZKItemData* item, int32_t count, bool forceShow);
};
