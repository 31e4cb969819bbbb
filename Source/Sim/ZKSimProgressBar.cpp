/*
 * Draws a bar on one terminal line by returning to its start with \r, and remembers the last
 * percentage drawn.
 */
#include "ZKSimProgressBar.h"

#include <string>

void ZKSimProgressBar::Update(size_t done, size_t total)
{
    if (total == 0)
        return;
    const int percent = static_cast<int>(done * 100 / total);
    if (percent == m_shownPercent)
        return;
    m_shownPercent = percent;
    // Rounds down: 1 of 3 at width 40 fills 13 cells.
    const int filled = static_cast<int>(done * static_cast<size_t>(m_width) / total);
    m_out << "\r[" << std::string(static_cast<size_t>(filled), '#')
          << std::string(static_cast<size_t>(m_width - filled), '.') << "] " << percent << "% " << done << "/"
          << total << std::flush;
    m_drawn = true;
}

void ZKSimProgressBar::Finish()
{
    if (m_drawn)
        m_out << "\r\x1b[2K" << std::flush;
    m_drawn = false;
    // No real percentage is -1, so the next Update draws.
    m_shownPercent = -1;
}
