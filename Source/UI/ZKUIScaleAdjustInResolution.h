#pragma once

#include "engine/Component.h"

// Scale limits kept in templates; no code of the game reads them yet.
class ZKUIScaleAdjustInResolution final : public engine::Component
{
public:
    int m_MinScaleHeight = 1280;
    int m_MaxScaleHeight = 1380;
    float m_MinScale = 0.65f;
    float m_MinScaleForSmallBoard = 0.57f;
    float m_MaxScale = 0.75f;
    float m_MaxScaleForSmallBoard = 0.75f;

private:
    [[maybe_unused]] int m_step = 10;
};
