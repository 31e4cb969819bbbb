#pragma once

#include "ZKRequestFrame.h"
#include "ZKRequestKindTable.h"
#include "ZKRequestReceiver.h"

#include <functional>

class ZKLocalDataManager;
class ZKIRewardGrantRules;

// The game server on the device. Every request reaches Dispatch, which hands
// it to the handler of its kind as that kind's own class. A handler either
// refuses (the caller is answered at once and nothing changed), or changes
// the account save in memory and marks it dirty; then the processor starts
// the backend sync for the kinds that sync and passes the response to the
// receiver, which calls the caller back. All of it runs inside Dispatch; a
// request sent from a callback is handled at once, nested. The save file is
// written on the local data manager's next update, so several requests in
// one frame cost one write.
class ZKLocalRequestProcessor final
{
public:
    using Handlers = ZKRequestKindTable<ZKRequestFrame>;

    struct Services
    {
        ZKLocalDataManager& Data;
        ZKRequestReceiver& Receiver;
        // The backend sync entry; empty while there is no backend (nobody
        // signed in), when it does nothing.
        std::function<void()> Sync;
        // The contents rules a grant changes the save through.
        ZKIRewardGrantRules* Grants = nullptr;
    };

    // Requests nested deeper than this inside callbacks are refused: a ring
    // of callbacks that send each other would otherwise never end.
    static constexpr int MaxNestingDepth = 16;

    explicit ZKLocalRequestProcessor(Services services) : m_services(std::move(services)) {}

    // A null request or a value outside the kinds is dropped without an
    // answer. A kind without a handler is refused ("not built yet").
    void Dispatch(const ZKRequestRecordPtr& request, const ZKRequestCallback& callback);

    // False (and logged) when the kind has its handler already.
    template <ZKRequestKind K, class F>
    requires Handlers::Accepts<K, F>
    bool Register(F&& handler)
    {
        if (m_handlers.Set<K>(std::forward<F>(handler)))
            return true;
        LogTaken(K);
        return false;
    }
    const Handlers& GetHandlers() const { return m_handlers; }

    // Grants a rolled reward into the save and says what it gave: goods,
    // then items, then mail items, each group marking the save dirty. With
    // countGold the gold counts toward the gold achievement; with
    // premiumMail the mail items are premium continue-ticket mails. A null
    // summary gives an empty result.
    ZKRewardResultPtr GrantRewardSummary(const ZKRewardSummary* summary, bool countGold, bool premiumMail);
    // Rolls the drop and grants it as above.
    ZKRewardResultPtr GrantRewardDrop(uint32_t dropID, bool countGold, bool premiumMail);

    ZKLocalDataManager& Data() { return m_services.Data; }
    ZKRequestReceiver& Receiver() { return m_services.Receiver; }
    int NestingDepth() const { return m_depth; }

private:
    template <ZKRequestKind K> void Handle(const ZKRequestRecord& record, const ZKRequestCallback& callback);
    static void LogTaken(ZKRequestKind kind);

    Services m_services;
    Handlers m_handlers;
    int m_depth = 0;
};
