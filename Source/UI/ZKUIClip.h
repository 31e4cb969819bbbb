#pragma once

#include <string>

// A clip as templates name it: what it is called and how long it plays.
struct ZKUIClip
{
    std::string name;
    float length = 0;
};
