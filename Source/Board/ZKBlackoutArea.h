#pragma once

// A rectangle that goes dark and light once per turn; while dark its cells
// are out of play for hits.
struct ZKBlackoutArea
{
    int Id = -1;
    bool IsOn = false;
    int X = -1;
    int Y = -1;
    int Width = -1;
    int Height = -1;

    void Set(int id, bool isOn, int x, int y, int width, int height)
    {
        Id = id;
        IsOn = isOn;
        X = x;
        Y = y;
        Width = width;
        Height = height;
    }
    // Whether on or off.
    bool Contains(int x, int y) const { return X <= x && x < X + Width && Y <= y && y < Y + Height; }
    void Toggle() { IsOn = !IsOn; }
    int GetRight() const { return X + Width; }
    int GetBottom() const { return Y + Height; }
};
