#pragma once

class ZKLocalDataQuery;
class ZKUserDataRegistry;

// The album scene's services over the running game: the player data's album
// module and queries, the request sender, the popups, the goods bar, the
// input locker and the character.
namespace ZKAlbumBoot
{
struct Sources
{
    const ZKLocalDataQuery* (*Query)() = nullptr;
    ZKUserDataRegistry* (*Registry)() = nullptr;
};
void Register(Sources sources);
void Unregister();
} // namespace ZKAlbumBoot
