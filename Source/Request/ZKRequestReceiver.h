#pragma once

#include "ZKRequestKindTable.h"
#include "ZKRequestRecords.h"

template <ZKRequestKind K> using ZKConstResponseOfKind = const ZKResponseOfKind<K>;

// Brings the running game up to date with a successful response (runtime
// modules, events, UI messages) and then calls the caller back, so a callback
// that reads the modules sees the new state. It never touches the save.
// Each kind's steps are registered by its family; a kind without steps
// applies nothing and still calls back.
class ZKRequestReceiver final
{
public:
    using Table = ZKRequestKindTable<ZKConstResponseOfKind>;

    void ApplyResponse(const ZKRequestRecordPtr& response, const ZKRequestCallback& callback);

    // False (and logged) when the kind has its steps already.
    template <ZKRequestKind K, class F>
    requires Table::Accepts<K, F>
    bool Register(F&& steps)
    {
        if (m_steps.Set<K>(std::forward<F>(steps)))
            return true;
        LogTaken(K);
        return false;
    }
    const Table& GetTable() const { return m_steps; }

private:
    template <ZKRequestKind K> void Apply(const ZKRequestRecord& record);
    static void LogTaken(ZKRequestKind kind);

    Table m_steps;
};
