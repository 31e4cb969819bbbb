#pragma once

#include "ZKRemoteUserAuthBackend.h"

// Where a zk-backend answers. The device credential and the tokens travel
// in every request, so beyond loopback only over TLS.
struct ZKBackendEndpoint
{
    std::string Host;
    int Port = 0;
    bool Tls = false;
    // PEM certificates to trust instead of the system's (a private server).
    std::string CaFile;
    // "https://host:port" or "http://host:port".
    std::string Origin() const;
};

// The backend reached over HTTP(S): a zk-backend on this machine or another.
class ZKHttpUserAuthBackend final : public ZKRemoteUserAuthBackend
{
public:
    // Time-outs of each request, so an unreachable service answers a failure.
    static constexpr int ConnectTimeoutSec = 5;
    static constexpr int ReadTimeoutSec = 10;
    // The most of an answer read but the copy's (which has its own bound).
    static constexpr size_t MaxAnswerBytes = 64 * 1024;

    // Plain HTTP on loopback, TLS to any other host.
    ZKHttpUserAuthBackend(std::string host, int port, std::string deviceCredential, ZKPostToMain post);
    // Plain HTTP to a host beyond loopback is refused: every call fails.
    ZKHttpUserAuthBackend(ZKBackendEndpoint endpoint, std::string deviceCredential, ZKPostToMain post);
};
