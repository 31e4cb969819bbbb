#pragma once

class ZKBlockGenerator;
class ZKBoardModel;
class ZKIRenderSink;
class ZKIngameInfoData;

// What the skill demonstration's small play sees of its view: the render
// sink its logic queues records in, whether they still play, and the board
// view it shows its board on. It stands in for the in-game screen, so the
// demonstration has no HUD.
class ZKISkillExplainView
{
public:
    virtual ~ZKISkillExplainView() = default;

    virtual ZKIRenderSink& GetRenderSink() = 0;
    virtual bool HasQueuedPresentation() const = 0;
    // The frame's presentation: records, then render blocks.
    virtual void UpdatePresentation(float delta) = 0;
    // Drops every record and render block of the previous build, and turns
    // skipping off so the records of the next build play.
    virtual void ResetPresentation() = 0;
    virtual void ClearRenderBlocks() = 0;
    // The board of a new build: its views and render blocks.
    virtual void ShowBoard(ZKBoardModel& board, ZKIngameInfoData& info, ZKBlockGenerator& generator) = 0;
};
