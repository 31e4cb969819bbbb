#pragma once

#include "ZKRemoteUserAuthBackend.h"

// The backend reached over HTTP: a zk-backend on this machine or another.
class ZKHttpUserAuthBackend final : public ZKRemoteUserAuthBackend
{
public:
    // Time-outs of each request, so an unreachable service answers a failure.
    static constexpr int ConnectTimeoutSec = 5;
    static constexpr int ReadTimeoutSec = 10;

    ZKHttpUserAuthBackend(std::string host, int port, std::string deviceCredential, ZKPostToMain post);
};
