/*
 * Plays one stage frame by frame: step the clock, update the system and, when the play rests in
 * InputIdle with nothing busy, ask the player for a choice and send it. The loop ends when the
 * outside reports the end of the stage, when a test play is stuck, or at maxFrames. The result is
 * then read from the board.
 */
#include "ZKTriPeaksHeadlessPlay.h"

#include "ZKTimeUtil.h"
#include "ZKTriPeaksBoardDigest.h"

ZKTriPeaksHeadlessPlay::ZKTriPeaksHeadlessPlay(const ZKTriPeaksTables& tables, ZKInventoryState* inventory)
    : m_outside(inventory)
{
    m_system.Initialize(&m_views, &m_outside, tables, inventory);
}

ZKTriPeaksHeadlessPlay::~ZKTriPeaksHeadlessPlay()
{
    m_system.Release();
}

ZKTriPeaksHeadlessPlay::Result ZKTriPeaksHeadlessPlay::Run(const ZKTriPeaksStageStartInfo& startInfo,
                                                          ZKTriPeaksSimplePlayer player,
                                                          std::optional<int32_t> deckSeed, int32_t maxFrames,
                                                          bool keepDigests)
{
    Result r;
    // The clock is set through a static call, so both ways out of Run put it back to null;
    // otherwise it could point at m_clock after this object is gone.
    ZKTimeUtil::SetEngineClock(&m_clock);
    // Left over from an earlier run, a set flag would stop the loop before its first frame.
    m_outside.ended = false;
    m_outside.endedCleared = false;
    if (!m_system.SetupStage(startInfo, deckSeed))
    {
        ZKTimeUtil::SetEngineClock(nullptr);
        return r;
    }
    r.started = true;
    r.deckSeed = m_system.GetDeckSeed();
    m_system.StartGame();
    bool waitingDigest = false;
    bool exited = false;
    for (; r.frames < maxFrames && !m_outside.ended; ++r.frames)
    {
        m_clock.Step(FrameSeconds);
        m_system.Update();
        ZKTriPeaksProcessMachine* machine = m_system.GetMachine();
        if (machine == nullptr || machine->GetCurrentKind() != ZKTriPeaksProcessKind::InputIdle)
            continue;
        // The machine can be idle while the render or the info is still busy; taps and digests
        // wait for both.
        if (m_system.GetRender().IsBusy() || m_system.GetInfo().IsBusy())
            continue;
        if (waitingDigest)
        {
            r.digests.push_back(ZKTriPeaksBoardDigest::Text(m_system.GetBoard()));
            waitingDigest = false;
        }
        // After the exit the frames still run so that the end of the stage can come through, but
        // no more choices are asked for.
        if (exited)
            continue;
        const auto choice = player.Choose(m_system.GetBoard(), m_system.GetInfo());
        if (!choice)
        {
            // Stuck: the exit button (a failure, then the retry offer).
            r.stuck = true;
            exited = true;
            m_system.EndByExit();
            if (startInfo.testPlay)
                break;
            continue;
        }
        r.taps.push_back(*choice);
        waitingDigest = keepDigests;
        ZKTriPeaksRequestSender& sender = m_system.GetSender();
        switch (choice->kind)
        {
        case ZKTriPeaksChoice::Kind::Board:
            sender.SelectBoardCard(choice->cardIndex);
            break;
        case ZKTriPeaksChoice::Kind::Slot:
            sender.SelectSlotCard();
            break;
        case ZKTriPeaksChoice::Kind::Item:
            sender.SelectConsumeItem(choice->itemUID);
            break;
        }
    }
    // The last tap may end the play before it rests again. Its digest is taken here, so digests
    // and taps match one to one when digests are kept.
    if (waitingDigest)
        r.digests.push_back(ZKTriPeaksBoardDigest::Text(m_system.GetBoard()));
    r.cleared = m_system.GetBoard().IsCleared();
    r.ended = m_outside.ended;
    r.gold = m_system.GetBoard().GetGold();
    r.deckRemain = m_system.GetBoard().GetDeckRemainCount();
    r.boardRemain = m_system.GetBoard().GetBoardCardCount();
    ZKTimeUtil::SetEngineClock(nullptr);
    return r;
}
