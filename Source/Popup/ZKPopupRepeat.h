#pragma once

// Unscaled frame time counted towards a repeating refresh.
class ZKPopupRepeat final
{
public:
    explicit ZKPopupRepeat(float seconds) : m_seconds(seconds) {}
    void Reset() { m_since = 0; }
    // True once every `seconds`.
    bool Due();

private:
    float m_seconds;
    float m_since = 0;
};
