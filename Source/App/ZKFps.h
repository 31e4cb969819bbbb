#pragma once

#include "engine/Component.h"
#include "engine/DrawList.h"

#include <string>

// Debug frame-rate display: the rate over the last ten frames and the
// vertical-sync setting, on a button-sized box at the top left.
class ZKFPS final : public engine::Component
{
public:
    static constexpr int Window = 10;
    void SetVSyncCount(int count) { m_vsync = count; }
    // Adds one frame; the text changes every ten.
    void AddFrame(float deltaSeconds);
    const std::string& GetText() const { return m_text; }
    void Draw(engine::DrawList& list) const;

protected:
    void Update() override;

private:
    float m_sum = 0.0f;
    int m_frames = 0;
    int m_vsync = 0;
    std::string m_text;
};

// Debug frame counter: frames in each second, in red at the top centre.
class ZKFpsChecker final : public engine::Component
{
public:
    void AddFrame(float deltaSeconds);
    const std::string& GetText() const { return m_text; }
    void Draw(engine::DrawList& list, int screenWidth) const;

protected:
    void Update() override;

private:
    float m_sum = 0.0f;
    int m_frames = 0;
    std::string m_text;
};
