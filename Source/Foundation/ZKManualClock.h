#pragma once

// A clock that moves only when told to: the default time source of a bus that
// nobody has wired to the engine yet, and the clock of the tests.
class ZKManualClock final
{
public:
    double Now() const { return m_now; }
    void Set(double seconds) { m_now = seconds; }
    void Advance(double seconds) { m_now += seconds; }

private:
    double m_now = 0.0;
};
