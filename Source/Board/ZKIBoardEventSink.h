#pragma once

#include <string>
#include <string_view>

// What the board dynamics report outward: analytics events (a run that did
// not settle) for the platform layer to forward. The board owns the
// interface; the analytics front end implements it.
class ZKIBoardEventSink
{
public:
    virtual ~ZKIBoardEventSink() = default;
    virtual void LogEvent(std::string_view name, std::string_view parameter, const std::string& value) = 0;
};
