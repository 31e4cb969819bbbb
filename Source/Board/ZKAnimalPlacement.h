#pragma once

#include "ZKBoardTypes.h"

// One hidden picture under the blocks, as the stage places it.
class ZKAnimalPlacement final
{
public:
    void Set(int x, int y, ZKAnimalSize size)
    {
        m_x = x;
        m_y = y;
        m_size = size;
    }
    int GetX() const { return m_x; }
    void SetX(int x) { m_x = x; }
    int GetY() const { return m_y; }
    ZKAnimalSize GetSize() const { return m_size; }
    void SetSize(ZKAnimalSize size) { m_size = size; }

private:
    int m_x = 0;
    int m_y = 0;
    ZKAnimalSize m_size = ZKAnimalSize::None;
};
