/*
 * Translates between the in-game flow's untyped requests, a kind with a list of integers, and the
 * typed records of the request sender. MakeRecord and MakeEntryRecord build a record, or null
 * where there is nothing to send; SendRecord turns that null, or an absent processor, into false
 * without running the callback. Otherwise the response goes through MakeResponse, and an entry's
 * own error code is laid over the result before the callback gets it. The sender must answer
 * before Send returns, since the callback is held by reference.
 */
#include "ZKIngameRequestBridge.h"

#include "ZKAppContext.h"

#include "ZKRequestRecords.h"
#include "ZKRequestSender.h"

#include <memory>
#include <optional>

namespace
{
// The flow's values by position; a value the flow did not send reads 0.
struct Values
{
    // Refers to the request's own vector, so a Values must not outlive the request it reads.
    const std::vector<int64_t>& v;
    int64_t operator[](size_t i) const { return i < v.size() ? v[i] : 0; }
    int32_t Int(size_t i) const { return static_cast<int32_t>((*this)[i]); }
    bool Flag(size_t i) const { return (*this)[i] != 0; }
    ZKStageType Type(size_t i) const { return static_cast<ZKStageType>(Int(i)); }
};

// Positions 0 to 6 are common to both normal-stage failures; the numbered-level one adds its play
// time at 7 in MakeRecord.
template <class R> void FillFailure(R& r, const Values& v)
{
    r.IsGiveUp = v.Flag(0);
    r.HasMoved = v.Flag(1);
    r.Level = v.Int(2);
    r.RemainMissionCount01 = v.Int(3);
    r.RemainMissionCount02 = v.Int(4);
    r.RemainMissionCount03 = v.Int(5);
    r.MoveLimit = v.Int(6);
}

// Unlike the failure layout, the stage type comes first here and the flag last.
template <class R> void FillRevival(R& r, const Values& v)
{
    r.StageType = v.Type(0);
    r.Level = v.Int(1);
    r.MoveLimit = v.Int(2);
    r.IsAds = v.Flag(3);
}

// 0 means either that the record is of another type or that its code is 0, so callers can try one
// type after another but cannot tell the two apart.
template <class R> int32_t ErrorOf(const ZKRequestRecord* record)
{
    const auto* r = ZKRecordAs<R>(record);
    return r ? static_cast<int32_t>(r->ErrorCode) : 0;
}
} // namespace

// The index given to each field is the contract with the flow: the order differs between kinds, so
// Level is value 1 in a numbered clear but value 0 in an endless one. A kind without a case gives
// null, which SendRecord reports as not sent.
ZKRequestRecordPtr ZKIngameRequestBridge::MakeRecord(const ZKIngameRequest& request)
{
    const Values v{request.Values};
    switch (request.Kind)
    {
    case ZKIngameRequestKind::ClearNormalStage_Level:
    {
        auto r = std::make_shared<ZKClearNormalStageLevelRequest>();
        r->IsCleanClear = v.Flag(0);
        r->Level = v.Int(1);
        r->StageType = v.Type(2);
        r->RemainMoveCount = v.Int(3);
        r->MoveLimit = v.Int(4);
        r->Gold = v.Int(5);
        // The value is a 64-bit integer, so the time arrives without a fraction and only its type
        // changes here.
        r->PlayTimeSec = static_cast<float>(v[6]);
        r->PlayStats = request.PlayStats;
        return r;
    }
    case ZKIngameRequestKind::ClearNormalStage_Infinite:
    {
        auto r = std::make_shared<ZKClearNormalStageInfiniteRequest>();
        r->Level = v.Int(0);
        r->RemainMoveCount = v.Int(1);
        r->MoveLimit = v.Int(2);
        r->Gold = v.Int(3);
        r->StageType = v.Type(4);
        r->PlayStats = request.PlayStats;
        return r;
    }
    case ZKIngameRequestKind::FailedNormalStage_Level:
    {
        auto r = std::make_shared<ZKFailedNormalStageLevelRequest>();
        FillFailure(*r, v);
        r->PlayTimeSec = static_cast<float>(v[7]);
        return r;
    }
    case ZKIngameRequestKind::FailedNormalStage_Infinite:
    {
        auto r = std::make_shared<ZKFailedNormalStageInfiniteRequest>();
        FillFailure(*r, v);
        return r;
    }
    case ZKIngameRequestKind::RevivalNormalStage_Level:
    {
        auto r = std::make_shared<ZKRevivalNormalStageLevelRequest>();
        FillRevival(*r, v);
        return r;
    }
    case ZKIngameRequestKind::RevivalNormalStage_Infinite:
    {
        auto r = std::make_shared<ZKRevivalNormalStageInfiniteRequest>();
        FillRevival(*r, v);
        return r;
    }
    case ZKIngameRequestKind::ClearPuzzleStage_Level:
    {
        auto r = std::make_shared<ZKClearPuzzleStageLevelRequest>();
        r->Level = v.Int(0);
        r->PlayTimeSec = static_cast<float>(v[1]);
        return r;
    }
    case ZKIngameRequestKind::FailedPuzzleStage_Level:
    {
        auto r = std::make_shared<ZKFailedPuzzleStageLevelRequest>();
        r->IsGiveUp = v.Flag(0);
        r->HasMoved = v.Flag(1);
        r->Level = v.Int(2);
        r->RemainBlockCount = v.Int(3);
        r->PlayTimeSec = static_cast<float>(v[4]);
        return r;
    }
    case ZKIngameRequestKind::ClearMergeMatch:
    {
        auto r = std::make_shared<ZKClearMergeMatchRequest>();
        r->Level = v.Int(0);
        r->BestNumber = v.Int(1);
        // Read without Int, so the score is not cut to 32 bits on the way.
        r->Score = v[2];
        r->Gold = v.Int(3);
        r->PlayTimeSec = static_cast<float>(v[4]);
        return r;
    }
    case ZKIngameRequestKind::FailedMergeMatch:
    {
        auto r = std::make_shared<ZKFailedMergeMatchRequest>();
        r->IsTimeOut = v.Flag(0);
        r->IsGiveUp = v.Flag(1);
        r->HasMoved = v.Flag(2);
        r->Level = v.Int(3);
        r->PlayTimeSec = static_cast<float>(v[4]);
        return r;
    }
    case ZKIngameRequestKind::UseConsumeItem:
    {
        auto r = std::make_shared<ZKUseConsumeItemRequest>();
        r->ConsumeItemUID = static_cast<uint32_t>(v[0]);
        return r;
    }
    case ZKIngameRequestKind::ResultPvp:
    {
        // Checked as 64 bits before the cast: narrowed first, 4294967296 would become 0 and pass
        // for a valid result. Out of range gives no record.
        const int64_t result = v[2];
        if (result < 0 || result > static_cast<int64_t>(ZKPvpResult::Draw))
            return nullptr;
        auto r = std::make_shared<ZKResultPvpRequest>();
        r->StageMapUID = static_cast<uint32_t>(v[0]);
        r->IsAI = v.Flag(1);
        r->Result = static_cast<ZKPvpResult>(result);
        return r;
    }
    }
    return nullptr;
}

// A null response counts as a failure with code 0. ErrorCode is filled here from the two revival
// responses; a failure of another type leaves with 0, and SendRecord then adds the entry codes.
ZKIngameResponse ZKIngameRequestBridge::MakeResponse(const ZKRequestRecord* response)
{
    if (!response)
        return {false, 0};
    int32_t error = ErrorOf<ZKRevivalNormalStageLevelResponse>(response);
    if (error == 0)
        error = ErrorOf<ZKRevivalNormalStageInfiniteResponse>(response);
    // A success reports 0 whatever code its record carries.
    ZKIngameResponse answer{response->IsSuccess, response->IsSuccess ? 0 : error};
    if (const auto* pvp = ZKRecordAs<ZKResultPvpResponse>(response); pvp && pvp->IsSuccess)
        answer.ScoreChange = pvp->ScoreChange;
    return answer;
}

namespace
{
// Nothing means the response is of another type, while 0 may be a success or the first refusal
// reason; the caller needs that difference to know whether to replace the code.
template <class R> std::optional<int32_t> EntryErrorOf(const ZKRequestRecord* response)
{
    if (const auto* entry = ZKRecordAs<R>(response))
        return entry->IsSuccess ? 0 : static_cast<int32_t>(entry->ErrorCode);
    return std::nullopt;
}

// Tries the three entry responses in turn and stops at the first whose type matches, even when its
// code is 0.
std::optional<int32_t> EntryError(const ZKRequestRecord* response)
{
    if (auto error = EntryErrorOf<ZKEnterNormalStageLevelResponse>(response))
        return error;
    if (auto error = EntryErrorOf<ZKEnterPuzzleStageLevelResponse>(response))
        return error;
    return EntryErrorOf<ZKEnterMergeMatchResponse>(response);
}

bool SendRecord(const ZKRequestRecordPtr& record, const ZKIIngameHost::ResponseCallback& onResponse)
{
    // False means the callback has not run and will not, so the caller has to go on without an
    // answer.
    if (!ZKRequestSender::GetProcessor() || !record)
        return false;
    // The lambda keeps a reference to the caller's callback. A processor that answered after Send
    // returned would reach a dead object.
    ZKRequestSender::Send(record,
                          [&onResponse](const ZKRequestRecordPtr& response)
                          {
                              if (!onResponse)
                                  return;
                              ZKIngameResponse answer = ZKIngameRequestBridge::MakeResponse(response.get());
                              // An entry's first refusal reason is 0, so its code is passed as it is.
                              if (const std::optional<int32_t> error = EntryError(response.get()))
                                  answer.ErrorCode = *error;
                              onResponse(answer);
                          });
    return true;
}
} // namespace

bool ZKIngameRequestBridge::Send(const ZKIngameRequest& request, const ZKIIngameHost::ResponseCallback& onResponse)
{
    // The processor is asked for first, so no record is built when there is nobody to take it.
    return ZKRequestSender::GetProcessor() && SendRecord(MakeRecord(request), onResponse);
}

namespace
{
// The puzzle and Merge Match entries name the same three fields.
template <class R> ZKRequestRecordPtr SideModeEntry(int32_t level, bool isRetry, bool ignoreLevelLock)
{
    auto r = std::make_shared<R>();
    r->Level = level;
    r->IsRetry = isRetry;
    r->IgnoreLevelLock = ignoreLevelLock;
    return r;
}
} // namespace

ZKRequestRecordPtr ZKIngameRequestBridge::MakeEntryRecord(const ZKIngameStartInfo& start, bool isRetry,
                                                         const EntryBoosts& boosts)
{
    // A resumed play was entered before the app ended; the Merge Match
    // tutorial is no season play and costs no ticket.
    if (start.FieldLevel <= 0 || start.LoadType != ZKIngameLoadType::None || start.IsMergeMatchTutorial)
        return nullptr;
    // The setting that opens all stages travels inside the record, so the processor decides on the
    // lock and not this code.
    const bool ignoreLevelLock = ZKAppContext::Get().OpenEveryStage;
    switch (start.GameKind)
    {
    case ZKIngameGameKind::Normal:
    {
        // The endless entry draws its own level, which need not be the one
        // this start info plays.
        if (start.IsInfinite)
            return nullptr;
        auto r = std::make_shared<ZKEnterNormalStageLevelRequest>();
        r->Level = start.FieldLevel;
        r->UseHeart = true;
        r->IsRetry = isRetry;
        r->IgnoreLevelLock = ignoreLevelLock;
        // The record keeps its own default when no boosters were chosen.
        if (!boosts.BoostIDList.empty())
            r->BoostIDList = boosts.BoostIDList;
        r->FreeBoostID = boosts.FreeBoostID;
        return r;
    }
    case ZKIngameGameKind::Puzzle:
        return SideModeEntry<ZKEnterPuzzleStageLevelRequest>(start.FieldLevel, isRetry, ignoreLevelLock);
    case ZKIngameGameKind::MergeMatch:
        return SideModeEntry<ZKEnterMergeMatchRequest>(start.FieldLevel, isRetry, ignoreLevelLock);
    case ZKIngameGameKind::PVP:
        return nullptr;
    }
    return nullptr;
}

bool ZKIngameRequestBridge::SendEntry(const ZKIngameStartInfo& start, bool isRetry,
                                      const ZKIIngameHost::ResponseCallback& onResponse, const EntryBoosts& boosts)
{
    // A start with no entry to pay gives a null record and so false, the same answer as without a
    // processor.
    return ZKRequestSender::GetProcessor() && SendRecord(MakeEntryRecord(start, isRetry, boosts), onResponse);
}
