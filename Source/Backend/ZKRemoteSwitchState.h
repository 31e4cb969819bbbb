#pragma once

#include "ZKContentsContext.h"
#include "ZKUserAuthBackend.h"

// The backend's three remote switches as the contents rules read them:
// fetched from the signed-in backend, kept until the next fetch. Until one
// succeeds every switch reads on, so a backend out of reach never closes a
// mode that the level and season rules open.
class ZKRemoteSwitchState final : public ZKIRemoteSwitches
{
public:
    explicit ZKRemoteSwitchState(ZKUserAuthBackend& backend) : m_backend(backend) {}
    ~ZKRemoteSwitchState() override { *m_alive = false; }

    // Asks the backend again; a failed fetch keeps the values known.
    void Refresh();
    bool IsPvpOn() const override { return m_values.Pvp; }
    bool IsMergeMatchOn() const override { return m_values.MergeMatch; }
    bool IsPeriodEventOn() const override { return m_values.PeriodEvent; }
    bool HasFetched() const { return m_fetched; }
    bool IsFetching() const { return m_fetching; }

private:
    ZKUserAuthBackend& m_backend;
    ZKRemoteSwitchValues m_values;
    bool m_fetched = false;
    bool m_fetching = false;
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
};
