#pragma once

#include "ZKRemoteUserAuthBackend.h"

// The backend's own store inside the game, in a file of the data folder:
// the default when no backend address is configured.
class ZKEmbeddedUserAuthBackend final : public ZKRemoteUserAuthBackend
{
public:
    // A store that cannot be opened leaves the backend unavailable: every
    // call fails and nobody is signed in.
    ZKEmbeddedUserAuthBackend(const std::string& storePath, std::string deviceCredential, ZKPostToMain post);
};
