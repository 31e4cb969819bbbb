#pragma once

namespace engine
{

// Where a voice is in its clip, from the times it started and was paused:
// a mixer does not report positions, so our layer keeps them itself.
class AudioVoiceTiming final
{
public:
    void Start(double now)
    {
        m_start = now;
        m_pausedAt = 0.0;
        m_paused = false;
    }
    void Pause(double now)
    {
        if (m_paused)
            return;
        m_paused = true;
        m_pausedAt = now;
    }
    void Resume(double now)
    {
        if (!m_paused)
            return;
        m_paused = false;
        m_start += now - m_pausedAt;
    }
    bool IsPaused() const { return m_paused; }
    // Seconds played, frozen while paused.
    double Elapsed(double now) const { return (m_paused ? m_pausedAt : now) - m_start; }
    // A clip that does not loop has ended once its length is played.
    bool HasEnded(double now, double length, bool loop) const { return !loop && Elapsed(now) >= length; }
    double Position(double now, double length, bool loop) const
    {
        const double e = Elapsed(now);
        if (length <= 0.0)
            return 0.0;
        if (!loop)
            return e < length ? e : length;
        const double wraps = static_cast<double>(static_cast<long long>(e / length));
        return e - wraps * length;
    }

private:
    double m_start = 0.0;
    double m_pausedAt = 0.0;
    bool m_paused = false;
};

} // namespace engine
