#pragma once

#include <filesystem>
#include <functional>
#include <string>

class ZKTestStore;
struct ZKCashItemGrant;
struct ZKCashItemResult;

// Puts the platform stand-ins into the boot: the analytics file and the
// catalogue's sources, the game service, the reminders, the test store with
// the purchase manager and the ads manager, one per-frame step for them, and
// the reminders scheduled whenever the game goes to the background or quits.
namespace ZKPlatformBoot
{
void Register();
// The per-frame step.
void Update(float delta);
// Where a granted purchase's goods come from (the game's request sender);
// set before the boot's purchase step.
using Grant = std::function<void(const ZKCashItemGrant&, std::function<void(const ZKCashItemResult&)>)>;
void SetGrant(Grant grant);
// What plays the fake advert (the game's house advert popup): it runs
// `watched` once the advert played out, and answers false when it did not
// open. Unset, the house advert window plays it.
using FakeAds = std::function<bool(std::function<void()> watched)>;
void SetFakeAds(FakeAds open);
// Who shows an advert notice by its text id (the game's fixed toasts); it
// answers false for a text it does not know. Unset, the notice is only logged.
using Notice = std::function<bool(uint32_t textId)>;
void SetNotice(Notice show);
ZKTestStore* Store();
// The background and the return, as the window's pause reports them.
void OnBackground();
void OnForeground();
// The offline advert's retry question: the words, a blank line, then the
// client's failure in brackets ("{0}\n\n[{1} : {2}]").
std::string AdsRetryMessage(const std::string& failure);
} // namespace ZKPlatformBoot
