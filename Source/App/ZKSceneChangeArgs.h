#pragma once

#include "ZKSceneType.h"

// What a scene change hands the new framework. Frameworks read the kind they
// expect with dynamic_cast and treat any other as none.
class ZKSceneChangeArgs
{
public:
    virtual ~ZKSceneChangeArgs() = default;
};

class ZKFieldSceneArgs final : public ZKSceneChangeArgs
{
public:
    bool ReturnFromPlay = false;
    bool IsMyWin = false;
    ZKFieldContentsType StartTab = ZKFieldContentsType::Home;
};

// A restart of the game through the intro.
class ZKIntroSceneParam final : public ZKSceneChangeArgs
{
};
