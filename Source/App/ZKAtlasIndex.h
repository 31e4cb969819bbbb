#pragma once

#include "engine/Result.h"

#include <string>
#include <string_view>
#include <vector>

// Where each sprite of one atlas picture is. The text form sits beside the
// picture ("<Name>.atlas.txt" next to "<Name>.png") so an artist can replace
// both without touching code:
//   zk-atlas 1
//   picture <width> <height>
//   sprite <name> <x> <y> <width> <height> <left> <bottom> <right> <top>
// x and y are the sprite's top-left pixel; the last four are nine-slice borders.
// A name may be several words with single spaces between (a country's flag).
struct ZKAtlasSprite
{
    std::string name;
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    int left = 0;
    int bottom = 0;
    int right = 0;
    int top = 0;
};

class ZKAtlasIndex final
{
public:
    int width = 0;
    int height = 0;
    std::vector<ZKAtlasSprite> sprites;

    // Refuses an index whose sprites leave the picture, repeat a name or carry
    // borders wider than themselves: a bad file must not draw outside its picture.
    static engine::Result<ZKAtlasIndex> Parse(std::string_view text, const std::string& file = {});
    std::string Write() const;
};
