#pragma once

#include "ZKBackendStore.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

enum class ZKAuthProviderKind
{
    Editor = 0,
    Google = 1,
    Apple = 2,
};
const char* ZKAuthProviderKindName(ZKAuthProviderKind kind);

// Hands work to the main thread; it runs on a later frame, never inside the
// call that posted it (the game passes the dispatch queue's Post).
using ZKPostToMain = std::function<void(std::function<void()>)>;

// An upload's outcome. Stale: the backend holds a copy this device has not
// read (another device wrote it since), so nothing was stored; reading it
// again lets the next upload through. Reads as "stored" where only that matters.
struct ZKUploadAnswer
{
    bool Stored = false;
    bool Stale = false;
    operator bool() const { return Stored; }
};

// What the save sync needs of a backend. Every callback runs exactly once,
// on the main thread through the post function, never inside the call that
// started it.
class ZKUserAuthBackend
{
public:
    using TextCallback = std::function<void(bool ok, const std::string& text)>;
    using DoneCallback = std::function<void(bool ok)>;
    using UploadCallback = std::function<void(ZKUploadAnswer answer)>;
    using SwitchCallback = std::function<void(bool ok, const ZKRemoteSwitchValues& values)>;
    using RankLinesCallback = std::function<void(bool ok, const std::vector<ZKBackendRankLine>& lines)>;
    using ValuesCallback = std::function<void(bool ok, const ZKBackendValues& values)>;

    virtual ~ZKUserAuthBackend() = default;

    // (true, text) when a copy exists, (true, "") when the account holds
    // none, (false, "") when it cannot be read (not signed in, unreachable,
    // refused).
    virtual void DownloadUserData(TextCallback done) = 0;
    virtual void Release() = 0;
    virtual void Initialize() = 0;
    virtual ZKAuthProviderKind GetAuthType() const = 0;
    virtual void SignOut() = 0;
    // Signs out of every device of the account: its sessions end and the
    // device credential is replaced (kept by this device), so one that leaked
    // no longer signs in. False when the backend did not do it.
    virtual void SignOutEverywhere(DoneCallback done) = 0;
    // (true, the account id) or (false, a short text for the player).
    virtual void SignIn(TextCallback done) = 0;
    // Replaces the account's copy, but only the one this backend last read
    // or wrote (none before either): not stored when another device replaced
    // it since (Stale), nor when not signed in, unreachable or refused.
    virtual void UploadUserData(const std::string& text, UploadCallback done) = 0;
    virtual bool IsSignedIn() const = 0;
    // Empty when nobody is signed in.
    virtual std::string GetAuthID() const = 0;
    // The session's sign-in token, which the room service checks; empty when
    // nobody is signed in (or the backend has none to show).
    virtual std::string GetSignInToken() const { return {}; }
    virtual void GetRemoteSwitches(SwitchCallback done) = 0;
    // The remote values and the modes' configuration versions, by name.
    virtual void GetRemoteValues(ValuesCallback done) = 0;
    // Boards "pvp" and "mergematch"; the signed-in account's own line only,
    // also as its line of the season when that is above 0, with what the
    // line shows of the player.
    virtual void WriteRankLine(const std::string& board, int32_t season, int64_t score, const ZKBackendRankLook& look,
                               DoneCallback done) = 0;
    void WriteRankScore(const std::string& board, int32_t season, int64_t score, DoneCallback done)
    {
        WriteRankLine(board, season, score, {}, std::move(done));
    }
    // The other players' best lines of a board's season (1 and above).
    virtual void ReadRankLines(const std::string& board, int32_t season, RankLinesCallback done) = 0;
};
