#pragma once

// Fills the boot's UI steps: the letter box with the global texture light, the
// input locker, the UI root and the popup manager under the root's popup parent.
class ZKUIBootSteps final
{
public:
    static void Register();
};
