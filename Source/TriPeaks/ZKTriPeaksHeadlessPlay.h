#pragma once

#include "ZKManualEngineClock.h"
#include "ZKTriPeaksHeadlessOutside.h"
#include "ZKTriPeaksHeadlessViews.h"
#include "ZKTriPeaksIngameSystem.h"
#include "ZKTriPeaksSimplePlayer.h"

#include <optional>
#include <string>
#include <vector>

// One whole play without a window: the in-game system over the headless
// screen and outside, on a clock of its own that steps 1/60 s a frame, with
// the simple player tapping whenever the play waits for input. Requests go to
// whatever processor the request sender has.
class ZKTriPeaksHeadlessPlay final
{
public:
    struct Result
    {
        bool started = false;
        bool cleared = false; // the board was cleared
        bool ended = false;   // the play left for the field
        bool stuck = false;   // no move was left
        int32_t frames = 0;
        int32_t gold = 0;
        int32_t deckSeed = 0;
        int32_t deckRemain = 0;
        int32_t boardRemain = 0;
        std::vector<ZKTriPeaksChoice> taps;
        // After each tap: the board's digest once the play rested again.
        std::vector<std::string> digests;
    };

    explicit ZKTriPeaksHeadlessPlay(const ZKTriPeaksTables& tables, ZKInventoryState* inventory = nullptr);
    ~ZKTriPeaksHeadlessPlay();
    ZKTriPeaksHeadlessPlay(const ZKTriPeaksHeadlessPlay&) = delete;
    ZKTriPeaksHeadlessPlay& operator=(const ZKTriPeaksHeadlessPlay&) = delete;

    Result Run(const ZKTriPeaksStageStartInfo& startInfo, ZKTriPeaksSimplePlayer player,
               std::optional<int32_t> deckSeed = std::nullopt, int32_t maxFrames = 200000,
               bool keepDigests = false);

    ZKTriPeaksIngameSystem& GetSystem() { return m_system; }
    ZKTriPeaksHeadlessViews& GetViews() { return m_views; }
    ZKTriPeaksHeadlessOutside& GetOutside() { return m_outside; }
    ZKManualEngineClock& GetClock() { return m_clock; }

    static constexpr float FrameSeconds = 1.0f / 60.0f;

private:
    ZKManualEngineClock m_clock;
    ZKTriPeaksHeadlessViews m_views;
    ZKTriPeaksHeadlessOutside m_outside;
    ZKTriPeaksIngameSystem m_system;
};
