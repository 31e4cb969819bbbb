#pragma once

// The mail, feed and list popups' view of the booted game's player data.
namespace ZKGameSocialServices
{
void Fill();
}
