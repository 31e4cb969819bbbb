#pragma once

// The headless host with the hooks a test drives itself: a tutorial of the
// test's own, the consume item shop.
#include "ZKIngamePlayFixture.h"
#include "ZKTutorialData.h"

#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace ZKIngamePlayTest
{
struct HookHost final : ZKIIngameHost
{
    ZKHeadlessIngameHost& base;
    const ZKTutorialData* due = nullptr;
    bool holding = false;
    std::vector<std::pair<uint32_t, bool>> starts;

    explicit HookHost(ZKHeadlessIngameHost& b) : base(b) {}
    void SendRequest(const ZKIngameRequest& r, ResponseCallback cb) override { base.SendRequest(r, std::move(cb)); }
    void SendEndStage(const ZKEndStageMessage& m) override { base.SendEndStage(m); }
    void ReenterStage(bool retry) override { base.ReenterStage(retry); }
    void ShowClearPopup(Callback c) override { base.ShowClearPopup(std::move(c)); }
    void ShowFailPopup(int32_t t, Callback r, Callback g) override { base.ShowFailPopup(t, std::move(r), std::move(g)); }
    void ShowPuzzleFailPopup(int32_t n, Callback r, Callback l) override
    {
        base.ShowPuzzleFailPopup(n, std::move(r), std::move(l));
    }
    void ShowPvpResultPopup(bool c, int64_t s, Callback cb) override
    {
        base.ShowPvpResultPopup(c, s, std::move(cb));
    }
    void ShowConfirm(int32_t t, int32_t m, Callback ok, Callback no) override
    {
        base.ShowConfirm(t, m, std::move(ok), std::move(no));
    }
    engine::Status SaveLastStage(ZKIngameGameKind k, int32_t l, const std::vector<uint8_t>& r) override
    {
        return base.SaveLastStage(k, l, r);
    }
    void ClearLastStage() override { base.ClearLastStage(); }
    int32_t GetAppBuildNumber() const override { return base.GetAppBuildNumber(); }
    int32_t GetRevivalMoveTurn() const override { return base.GetRevivalMoveTurn(); }
    ZKIngameAppIdentity GetAppIdentity() const override { return base.GetAppIdentity(); }
    void LogEvent(std::string_view n, const ZKAnalytics::Parameters& p) override { base.LogEvent(n, p); }
    // A step shows that lets the turn go on (holding: one that holds it).
    bool running = false;
    bool IsTutorialStepRunning() const override { return holding || running; }
    bool IsTutorialHoldingTurn() const override { return holding; }
    // The running step asks for a full skill gauge.
    bool skillFull = false;
    bool IsTutorialSkillFull() const override { return skillFull; }
    // The operation the test's running step waits for, and what the play reported.
    std::optional<ZKTutorialCompleteType> waitingFor;
    std::vector<ZKTutorialCompleteType> reports;
    bool IsTutorialWaitingFor(ZKTutorialCompleteType op) const override { return waitingFor == op; }
    void OnTutorialOperation(ZKTutorialCompleteType op, uint32_t, uint32_t) override { reports.push_back(op); }
    // Each time the board waited for the player: whether its effects were over.
    std::vector<bool> inputReady;
    void OnTutorialInputReady(bool effectsIdle) override { inputReady.push_back(effectsIdle); }
    // The shop's openings; answer one with its callback.
    std::vector<std::pair<uint32_t, std::function<void(int32_t)>>> shops;
    void OpenConsumeItemShop(uint32_t itemUid, bool, std::function<void(int32_t)> onBought) override
    {
        shops.emplace_back(itemUid, std::move(onBought));
    }
    // The explanations opened: item, slot flag, and the use button's callback.
    struct Explain
    {
        uint32_t itemUid = 0;
        ZKIngameLocalKind flag = ZKIngameLocalKind::MaxCount;
        Callback onUse;
    };
    std::vector<Explain> explains;
    void OpenConsumeItemExplain(uint32_t itemUid, ZKIngameLocalKind flag, Callback onUse) override
    {
        explains.push_back({itemUid, flag, std::move(onUse)});
    }
    const ZKTutorialData* OnTutorialStageStart(uint32_t stageUid, bool resumed) override
    {
        starts.emplace_back(stageUid, resumed);
        return due;
    }
};

struct HookPlay
{
    std::unique_ptr<HookHost> host;
    std::unique_ptr<Play> play;

    explicit HookPlay(const ZKIStartInfoSource* stages = &Tables::Get().Source)
    {
        play = std::make_unique<Play>(
            [this](ZKIngameContext::Services& s)
            {
                host = std::make_unique<HookHost>(*static_cast<ZKHeadlessIngameHost*>(s.Host));
                s.Host = host.get();
            },
            stages);
    }
    ZKActor& Me() { return *play->context.GetActors().FindActorById(1); }
};

} // namespace ZKIngamePlayTest
