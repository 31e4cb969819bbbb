/*
 * Puts a recorder in place of the analytics sink while a test runs and hands the former sink back
 * afterwards, so a test can look up what was sent by event name and then by parameter key.
 */
#pragma once

#include "ZKAnalytics.h"
#include "ZKDispatchQueue.h"
#include "ZKPlatformSwitches.h"

#include <gtest/gtest.h>

#include <memory>

// Every platform test starts with the switches at their defaults, an empty
// dispatch queue and the analytics kept in memory.
class ZKPlatformTest : public ::testing::Test
{
protected:
    ZKPlatformTest()
    {
        ZKPlatformSwitches::Reset();
        ZKDispatchQueue::Clear();
        m_previousSink = ZKAnalytics::SetSink(events);
    }
    ~ZKPlatformTest() override
    {
        ZKAnalytics::SetSink(m_previousSink);
        ZKDispatchQueue::Clear();
        ZKPlatformSwitches::Reset();
    }
    std::string Param(const ZKAnalytics::Event& e, const std::string& key) const
    {
        for (const auto& [k, v] : e.parameters)
            if (k == key)
                return v;
        // Keeps a missing key apart from a parameter that was sent with an empty value.
        return "<none>";
    }
    // Searches from the newest event back, so a repeated name yields its latest one; null when
    // none matches.
    const ZKAnalytics::Event* Last(const std::string& name) const
    {
        const auto& all = events->GetEvents();
        for (auto it = all.rbegin(); it != all.rend(); ++it)
            if (it->name == name)
                return &*it;
        return nullptr;
    }

    std::shared_ptr<ZKAnalytics::Recorder> events = std::make_shared<ZKAnalytics::Recorder>();

private:
    std::shared_ptr<ZKAnalytics::Sink> m_previousSink;
};
