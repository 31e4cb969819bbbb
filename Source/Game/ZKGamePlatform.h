#pragma once

// The platform stand-ins joined to the booted game: the store's grants go
// through the BuyCashItem request, the bridge sits on the game's backend,
// the store starts once the field is up, the game service signs in at the
// login's answer, and the field
// carries the two buttons that use them until the shops and reward buttons
// exist: "Watch an advert" (+50 gold) and "Gold pack" (the first in-app
// gold item, bought through the test store's sheet).
struct ZKCashItemGrant;
struct ZKCashItemResult;
class ZKRequestRecord;

namespace ZKGamePlatform
{
inline constexpr int AdvertGold = 50;
void Register();
void Update();
// The field's buttons (tests press them).
void PressAdvertButton();
void PressGoldPackButton();
// The in-app item the gold-pack button buys; 0 when the tables have none.
unsigned GoldPackItem();
// The grant request's answer for the purchase manager; no answer reads as
// the network's failure, so the purchase is tried again.
ZKCashItemResult GrantResultOf(const ZKCashItemGrant& grant, const ZKRequestRecord* record);
} // namespace ZKGamePlatform
