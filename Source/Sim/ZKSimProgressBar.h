#pragma once

#include <cstddef>
#include <ostream>

// One line on a terminal, redrawn in place; it writes only when what it
// shows changes, so ten thousand quick plays cost a hundred redraws.
class ZKSimProgressBar final
{
public:
    explicit ZKSimProgressBar(std::ostream& out, int width = 40) : m_out(out), m_width(width) {}

    void Update(size_t done, size_t total);
    // Wipes the line so the report starts on a clean one.
    void Finish();

private:
    std::ostream& m_out;
    int m_width;
    int m_shownPercent = -1;
    bool m_drawn = false;
};
