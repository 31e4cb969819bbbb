/*
 * Runs one set of tests against a fake, an embedded and an HTTP environment, so that the three
 * keep the same promises to the game. The fixture builds the environment, makes a backend for a
 * device credential, and turns callbacks into return values by draining a queue until the answer
 * is there. No answer may arrive inside the call that asks for it; the sign-in, upload and
 * download helpers check this. A credential names an account, so making a second backend with the
 * same one stands for a restart or for another device.
 */
#include "ZKBackendEnvironments.h"
#include "ZKTestMainQueue.h"

#include <gtest/gtest.h>

#include <optional>

namespace
{
// Backends made with the same credential reach the same account until that key is retired.
const std::string kDeviceA = "device-credential-aaaaaaaaaaaa";
const std::string kDeviceB = "device-credential-bbbbbbbbbbbb";

using Factory = std::unique_ptr<ZKBackendEnvironment> (*)();

// Holds one answer; while it is empty, no answer has come, which differs from an answer of false.
// The callback keeps a pointer to this object, so it must stay in place until the answer is in.
struct Text
{
    std::optional<std::pair<bool, std::string>> answer;
    ZKUserAuthBackend::TextCallback Callback()
    {
        return [this](bool ok, const std::string& text) { answer.emplace(ok, text); };
    }
};
// The same for calls that answer with success alone. The member has the same name as in Text,
// which lets Wait take either.
struct Done
{
    std::optional<bool> answer;
    ZKUserAuthBackend::DoneCallback Callback()
    {
        return [this](bool ok) { answer = ok; };
    }
};

class BackendContract : public ::testing::TestWithParam<Factory>
{
protected:
    // The parameter is a function, not an environment, so each test builds its own.
    void SetUp() override { env = GetParam()(); }

    // Comes back initialized but signed out, so a test can look at that state before it calls
    // SignIn.
    std::unique_ptr<ZKUserAuthBackend> Device(const std::string& credential)
    {
        auto backend = env->Make(credential, queue.Poster());
        backend->Initialize();
        return backend;
    }
    // Drains the queue on the test's thread until the answer is in. The callbacks run here, so
    // they need no lock.
    template <class A> auto Wait(A& a)
    {
        EXPECT_TRUE(queue.RunUntil([&] { return a.answer.has_value(); }));
        return *a.answer;
    }
    std::string SignIn(ZKUserAuthBackend& backend)
    {
        Text t;
        backend.SignIn(t.Callback());
        // No race even with a fast backend: the answer reaches t only when this thread drains the
        // queue.
        EXPECT_FALSE(t.answer.has_value()); // never inside the call
        auto [ok, id] = Wait(t);
        EXPECT_TRUE(ok);
        return id;
    }
    bool Upload(ZKUserAuthBackend& backend, const std::string& text)
    {
        Done d;
        backend.UploadUserData(text, d.Callback());
        EXPECT_FALSE(d.answer.has_value());
        return Wait(d);
    }
    // The flag tells whether the read worked. True with an empty text means that the account has
    // no copy yet.
    std::pair<bool, std::string> Download(ZKUserAuthBackend& backend)
    {
        Text t;
        backend.DownloadUserData(t.Callback());
        EXPECT_FALSE(t.answer.has_value());
        return Wait(t);
    }
    // The lines of a season one device sees; none when the read failed.
    std::optional<std::vector<ZKBackendRankLine>> SeenLines(ZKUserAuthBackend& backend, const std::string& board,
                                                             int32_t season)
    {
        // Stays empty when the read fails; a season without lines from others gives an empty list
        // instead.
        std::optional<std::vector<ZKBackendRankLine>> lines;
        bool answered = false;
        backend.ReadRankLines(board, season,
                              [&](bool ok, const std::vector<ZKBackendRankLine>& l)
                              {
                                  answered = true;
                                  if (ok)
                                      lines = l;
                              });
        EXPECT_TRUE(queue.RunUntil([&] { return answered; }));
        return lines;
    }

    // Declared before env and so destroyed after it: the posters given to backends hold this
    // queue's address.
    ZKTestMainQueue queue;
    std::unique_ptr<ZKBackendEnvironment> env;
};

// Signed out, a call still gets its answer, which is a failure; a caller waiting for the callback
// is not left hanging.
TEST_P(BackendContract, SignedOutEverythingFailsWithoutTouchingTheStore)
{
    auto device = Device(kDeviceA);
    EXPECT_FALSE(device->IsSignedIn());
    EXPECT_EQ(device->GetAuthID(), "");
    EXPECT_EQ(device->GetAuthType(), ZKAuthProviderKind::Editor);
    EXPECT_EQ(Download(*device), std::make_pair(false, std::string()));
    EXPECT_FALSE(Upload(*device, R"({"Level":1})"));
    Done rank;
    device->WriteRankScore("pvp", 1, 5, rank.Callback());
    EXPECT_FALSE(Wait(rank));
}

TEST_P(BackendContract, ANewAccountHoldsNoCopyUntilItUploads)
{
    auto device = Device(kDeviceA);
    const std::string id = SignIn(*device);
    EXPECT_FALSE(id.empty());
    EXPECT_TRUE(device->IsSignedIn());
    EXPECT_EQ(device->GetAuthID(), id);
    EXPECT_EQ(device->GetAuthType(), ZKAuthProviderKind::Editor);
    // Having no copy is a success with empty text, so a new account can be told from a failed
    // read.
    EXPECT_EQ(Download(*device), std::make_pair(true, std::string()));
    EXPECT_TRUE(Upload(*device, R"({"Level":3})"));
    EXPECT_EQ(Download(*device), std::make_pair(true, std::string(R"({"Level":3})")));
    EXPECT_TRUE(Upload(*device, R"({"Level":4})"));
    EXPECT_EQ(Download(*device), std::make_pair(true, std::string(R"({"Level":4})")));
    // What is not a copy is not stored.
    EXPECT_FALSE(Upload(*device, "not json"));
    // The refused upload leaves the earlier copy in place.
    EXPECT_EQ(Download(*device).second, R"({"Level":4})");
}

TEST_P(BackendContract, TheDeviceCredentialNamesTheAccountAndAccountsStayApart)
{
    auto a = Device(kDeviceA);
    auto b = Device(kDeviceB);
    const std::string idA = SignIn(*a);
    const std::string idB = SignIn(*b);
    EXPECT_NE(idA, idB);
    ASSERT_TRUE(Upload(*a, R"({"Level":10})"));
    ASSERT_TRUE(Upload(*b, R"({"Level":20})"));
    EXPECT_EQ(Download(*a).second, R"({"Level":10})");
    EXPECT_EQ(Download(*b).second, R"({"Level":20})");
    // The same device again, as after a restart.
    a.reset();
    // The new object knows nothing but the credential, so the id and the copy must come from what
    // the backend kept.
    auto again = Device(kDeviceA);
    EXPECT_EQ(SignIn(*again), idA);
    EXPECT_EQ(Download(*again).second, R"({"Level":10})");
}

TEST_P(BackendContract, SignOutIsAtOnceAndTheCopyStays)
{
    auto device = Device(kDeviceA);
    SignIn(*device);
    ASSERT_TRUE(Upload(*device, R"({"Level":5})"));
    device->SignOut();
    EXPECT_FALSE(device->IsSignedIn());
    EXPECT_EQ(device->GetAuthID(), "");
    EXPECT_EQ(Download(*device), std::make_pair(false, std::string()));
    SignIn(*device);
    EXPECT_EQ(Download(*device).second, R"({"Level":5})");
}

TEST_P(BackendContract, ASignInAnsweredAfterASignOutLeavesThePlayerSignedOut)
{
    auto device = Device(kDeviceA);
    Text t;
    device->SignIn(t.Callback());
    // Nothing has been drained yet, so the sign-in's answer is still to come. It must not sign the
    // player back in, and its callback must still run, with false.
    device->SignOut();
    auto [ok, text] = Wait(t);
    EXPECT_FALSE(ok);
    EXPECT_FALSE(device->IsSignedIn());
}

TEST_P(BackendContract, SwitchesAndOwnRankLines)
{
    auto device = Device(kDeviceA);
    SignIn(*device);
    std::optional<std::pair<bool, ZKRemoteSwitchValues>> switches;
    device->GetRemoteSwitches([&](bool ok, const ZKRemoteSwitchValues& v) { switches.emplace(ok, v); });
    ASSERT_TRUE(queue.RunUntil([&] { return switches.has_value(); }));
    EXPECT_TRUE(switches->first);
    // Nobody has set a switch, so the read succeeds with the default values.
    EXPECT_EQ(switches->second, ZKRemoteSwitchValues{});
    Done good, bad;
    device->WriteRankScore("mergematch", 0, 1200, good.Callback());
    // An unknown board is refused; the write before it shows that season 0 alone is no reason to
    // refuse.
    device->WriteRankScore("weekly", 0, 1, bad.Callback());
    EXPECT_TRUE(Wait(good));
    EXPECT_FALSE(Wait(bad));
}

// The operator's values are read by every signed-in player, and only then.
TEST_P(BackendContract, TheRemoteValuesAreReadBySignedInPlayersOnly)
{
    // Each value goes in as name=number text and is read back as a name and a number.
    env->PutValue("pvpris_r=600");
    env->PutValue("mmv=7");
    auto device = Device(kDeviceA);
    std::optional<std::pair<bool, ZKBackendValues>> values;
    const auto record = [&](bool ok, const ZKBackendValues& v) { values.emplace(ok, v); };
    device->GetRemoteValues(record);
    EXPECT_FALSE(values.has_value()) << "never inside the call";
    ASSERT_TRUE(queue.RunUntil([&] { return values.has_value(); }));
    EXPECT_FALSE(values->first) << "signed out";
    EXPECT_TRUE(values->second.empty());
    SignIn(*device);
    // Without this, the next RunUntil would return at once with the signed-out answer.
    values.reset();
    device->GetRemoteValues(record);
    ASSERT_TRUE(queue.RunUntil([&] { return values.has_value(); }));
    EXPECT_TRUE(values->first);
    EXPECT_EQ(values->second, (ZKBackendValues{{"mmv", 7}, {"pvpris_r", 600}}));
}

// Another device's lines of a season come back best first under an id that
// is not its account id; the reader's own line, other seasons and other
// boards do not.
TEST_P(BackendContract, OtherPlayersLinesOfASeasonComeBackBestFirstWithoutTheirAccountIds)
{
    const std::string kDeviceC = "device-credential-cccccccccccc";
    auto a = Device(kDeviceA);
    auto b = Device(kDeviceB);
    auto c = Device(kDeviceC);
    SignIn(*a);
    const std::string idB = SignIn(*b);
    const std::string idC = SignIn(*c);
    // Read by a in season 3, these leave two lines: c's 1200, then b's 950, which replaced the
    // 900. a's own 1500 stays out though it is the highest, and the season 4 and pvp rows must not
    // show up either.
    const struct
    {
        ZKUserAuthBackend* device;
        const char* board;
        int32_t season;
        int64_t score;
    } writes[] = {{a.get(), "mergematch", 3, 1500}, {b.get(), "mergematch", 3, 900}, {c.get(), "mergematch", 3, 1200},
                  {b.get(), "mergematch", 4, 50},   {c.get(), "pvp", 3, 7},          {b.get(), "mergematch", 3, 950}};
    // Each write is waited for before the next, so b's 950 surely comes after its 900.
    for (const auto& w : writes)
    {
        Done d;
        w.device->WriteRankScore(w.board, w.season, w.score, d.Callback());
        ASSERT_TRUE(Wait(d));
    }
    const auto read = [&](const char* board, int32_t season)
    {
        std::optional<std::pair<bool, std::vector<ZKBackendRankLine>>> answer;
        a->ReadRankLines(board, season, [&](bool ok, const std::vector<ZKBackendRankLine>& l) { answer.emplace(ok, l); });
        // A read is answered through the queue too, so nothing can be here before the drain.
        EXPECT_FALSE(answer.has_value()) << "answered on a later frame";
        EXPECT_TRUE(queue.RunUntil([&] { return answer.has_value(); }));
        return answer.value_or(std::make_pair(false, std::vector<ZKBackendRankLine>{}));
    };
    const auto [ok, lines] = read("mergematch", 3);
    ASSERT_TRUE(ok);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].Score, 1200);
    EXPECT_EQ(lines[1].Score, 950) << "a line is the latest score of its season";
    for (const ZKBackendRankLine& line : lines)
    {
        // The id has a fixed length of 32 characters and must not give away the account id of
        // either player.
        EXPECT_EQ(line.Id.size(), 32u);
        EXPECT_NE(line.Id, idB);
        EXPECT_NE(line.Id, idC);
    }
    EXPECT_NE(lines[0].Id, lines[1].Id);
    // Compares the whole list, so scores and order have to stay the same along with the ids.
    EXPECT_EQ(read("mergematch", 3).second, lines) << "the ids stay";
    const auto season4 = read("mergematch", 4).second;
    ASSERT_EQ(season4.size(), 1u);
    // Only b wrote in season 4, and lines[1] is b's line in season 3, so a player can be
    // recognised from one season to the next.
    EXPECT_EQ(season4[0].Id, lines[1].Id) << "one player, one id";
    EXPECT_EQ(read("pvp", 3).second.size(), 1u);
    // A season or board that does not exist fails the read instead of giving an empty list.
    EXPECT_FALSE(read("mergematch", 0).first) << "no season 0";
    EXPECT_FALSE(read("weekly", 3).first);
    a->SignOut();
    EXPECT_FALSE(read("mergematch", 3).first) << "signed out";
}

// A line shows its player's name and best block number to the others; a
// name or number past the bounds is refused and keeps the line as it was.
TEST_P(BackendContract, ALineCarriesItsPlayersNameAndBestNumber)
{
    auto a = Device(kDeviceA);
    auto b = Device(kDeviceB);
    SignIn(*a);
    SignIn(*b);
    // The good row comes first, so each refused row has a line it could damage. The two limits are
    // tried at one past the bound.
    const struct
    {
        const char* name;
        ZKBackendRankLook look;
        bool ok;
    } writes[] = {
        {"named", {"Moon Rabbit", 7}, true},
        {"a control character", {"Moon\nRabbit", 7}, false},
        {"a name too long", {std::string(ZKBackendStore::MaxRankNameBytes + 1, 'x'), 7}, false},
        {"a best number too high", {"Moon Rabbit", ZKBackendStore::MaxRankBest + 1}, false},
    };
    for (const auto& w : writes)
    {
        Done d;
        // Refused rows send 900 and the good one 800, so a score of 800 at the end shows that no
        // refused write got through, not even in part.
        b->WriteRankLine("mergematch", 5, w.ok ? 800 : 900, w.look, d.Callback());
        EXPECT_EQ(Wait(d), w.ok) << w.name;
    }
    const auto lines = SeenLines(*a, "mergematch", 5);
    ASSERT_TRUE(lines.has_value());
    ASSERT_EQ(lines->size(), 1u);
    EXPECT_EQ((*lines)[0].Score, 800);
    EXPECT_EQ((*lines)[0].Name, "Moon Rabbit");
    EXPECT_EQ((*lines)[0].Best, 7);
}

namespace
{
// Builds a look with a fixed name. The same arguments give the same look, so the test can compare
// what it wrote with what it reads in one step.
ZKBackendRankLook PvpLook(std::string region, uint32_t portrait, int32_t wins, int32_t losses)
{
    ZKBackendRankLook look("Duelist");
    look.Region = std::move(region);
    look.Portrait = portrait;
    look.Wins = wins;
    look.Losses = losses;
    return look;
}
} // namespace

// A PvP line shows its player's region, portrait, wins and losses to the
// others; a region that is no short code of letters, or counts out of
// bounds, are refused and keep the line as it was.
TEST_P(BackendContract, APvpLineCarriesItsRegionPortraitAndCounts)
{
    auto a = Device(kDeviceA);
    auto b = Device(kDeviceB);
    SignIn(*a);
    SignIn(*b);
    // Each refused row differs from the first in a single field, so that field alone must be what
    // gets it refused.
    const struct
    {
        const char* name;
        ZKBackendRankLook look;
        bool ok;
    } writes[] = {
        {"kr, portrait 2003, 12 and 3", PvpLook("kr", 2003, 12, 3), true},
        {"a region with digits", PvpLook("k1", 2003, 12, 3), false},
        {"a region too long", PvpLook("abcdefghi", 2003, 12, 3), false},
        {"a region with a quote", PvpLook("k'", 2003, 12, 3), false},
        {"negative wins", PvpLook("kr", 2003, -1, 3), false},
        {"too many losses", PvpLook("kr", 2003, 12, ZKBackendStore::MaxRankGames + 1), false},
    };
    for (const auto& w : writes)
    {
        Done d;
        // As with the names: a refused write that got through would show as 1400.
        b->WriteRankLine("pvp", 5, w.ok ? 1300 : 1400, w.look, d.Callback());
        EXPECT_EQ(Wait(d), w.ok) << w.name;
    }
    const auto lines = SeenLines(*a, "pvp", 5);
    ASSERT_TRUE(lines.has_value());
    ASSERT_EQ(lines->size(), 1u);
    EXPECT_EQ((*lines)[0].Score, 1300);
    EXPECT_EQ((*lines)[0].Look(), PvpLook("kr", 2003, 12, 3));
}

TEST_P(BackendContract, AReleasedBackendAnswersNothingMore)
{
    auto device = Device(kDeviceA);
    SignIn(*device);
    Done d;
    device->UploadUserData(R"({"Level":1})", d.Callback());
    device->Release();
    EXPECT_FALSE(device->IsSignedIn());
    // One drain runs whatever has been posted by now. RunUntil would not fit, since the answer is
    // meant never to come.
    queue.Drain();
    EXPECT_FALSE(d.answer.has_value());
}

// A leaked device key stops working: signing out everywhere ends every
// session and only the device's new key opens the account.
TEST_P(BackendContract, SigningOutEverywhereRetiresTheKeyOnEveryDevice)
{
    auto phone = Device(kDeviceA);
    // Both hold the same key, so they share an account but have a session each.
    auto tablet = Device(kDeviceA); // today a second device holds a copy of the key
    const std::string account = SignIn(*phone);
    ASSERT_EQ(SignIn(*tablet), account);
    std::string kept;
    // The callback is handed the new key to store. static_cast checks nothing at run time, so
    // every environment has to make backends derived from ZKRemoteUserAuthBackend.
    static_cast<ZKRemoteUserAuthBackend&>(*phone).SetKeepCredential(
        [&kept](const std::string& credential)
        {
            kept = credential;
            return engine::Status{};
        });
    Done d;
    phone->SignOutEverywhere(d.Callback());
    // Signed out at once, before the backend has answered.
    EXPECT_FALSE(phone->IsSignedIn());
    EXPECT_TRUE(Wait(d));
    // The new key has 64 characters, and it has been handed over by the time the answer is in.
    EXPECT_EQ(kept.size(), 64u);
    if (!dynamic_cast<ZKFakeEnvironment*>(env.get())) // the fake keeps no sessions
    {
        EXPECT_FALSE(Upload(*tablet, R"({"Level":2})")) << "the tablet's session ended, and its key opens no more";
    }
    // The same object signs in without being given the new key again, so it has switched to it by
    // itself.
    EXPECT_EQ(SignIn(*phone), account) << "the phone's new key";
    // The retired key is not refused: it signs in like a credential never seen before and opens a
    // different account.
    auto copy = Device(kDeviceA);
    EXPECT_NE(SignIn(*copy), account) << "the old key";
}

// The three factories are plain functions, so the suite can take them as pointers and tell them
// apart by address.
std::unique_ptr<ZKBackendEnvironment> Fake()
{
    return std::make_unique<ZKFakeEnvironment>();
}
std::unique_ptr<ZKBackendEnvironment> Embedded()
{
    return std::make_unique<ZKEmbeddedEnvironment>();
}
std::unique_ptr<ZKBackendEnvironment> Http()
{
    return std::make_unique<ZKHttpEnvironment>();
}

// Every BackendContract test runs once for each factory listed here.
INSTANTIATE_TEST_SUITE_P(AllBackends, BackendContract, ::testing::Values(&Fake, &Embedded, &Http),
                         [](const ::testing::TestParamInfo<Factory>& param)
                         {
                             const Factory f = param.param;
                             // Becomes the end of the test's name, and those names must be unique.
                             // A further factory needs its own branch, or it would also be called
                             // Http.
                             return f == &Fake ? "Fake" : f == &Embedded ? "Embedded" : "Http";
                         });
} // namespace
