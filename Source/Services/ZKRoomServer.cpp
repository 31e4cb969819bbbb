/*
 * Runs the room service on one asio thread: each accepted socket becomes a session whose bytes are
 * framed, dispatched by "op" and answered through an outbox. Rooms hold the members, the cached
 * commands and the turns, and outlive a member's connection so that a rejoin can replay what was
 * missed. A connection must say hello first, and a turn's command is passed on only once the turn
 * is settled. Once the thread runs, sessions and rooms are touched only from its handlers, so they
 * need no lock; the counters are atomic and the running flag has its own mutex. A repeating timer
 * removes silent sessions, expired members and empty rooms.
 */
#include "ZKRoomServer.h"

#include "ZKRoomProtocol.h"

#include <asio.hpp>

#include <algorithm>
#include <array>
#include <atomic>
#include <condition_variable>
#include <cstdio>
#include <deque>
#include <map>
#include <mutex>
#include <optional>
#include <random>
#include <set>
#include <thread>
#include <utility>
#include <vector>

namespace
{
using Clock = std::chrono::steady_clock;
using json = nlohmann::json;
using namespace ZKRoomProtocol;

constexpr int32_t MaxPlayersPerRoom = 2;
// Counts the frames queued for one session, including the one being written.
constexpr size_t MaxOutboxBytes = 1u << 20;
constexpr size_t MaxPropertiesBytes = 4 * 1024;
constexpr size_t MaxVersionBytes = 32;
constexpr size_t MaxTokenBytes = 512;
constexpr size_t MaxLobbyKeys = 4;
constexpr int32_t MaxTurn = 1'000'000;
constexpr size_t MaxWaitingRequests = 8;

// A property table: at most MaxPropertiesBytes of JSON, keys of names.
bool IsPropertyTable(const json& props)
{
    // The size is that of the serialized text. Values must be scalars, so a table is flat; an
    // empty object passes.
    if (!props.is_object() || props.dump().size() > MaxPropertiesBytes)
        return false;
    for (const auto& [key, value] : props.items())
        if (key.empty() || key.size() > MaxNameBytes || value.is_object() || value.is_array())
            return false;
    return true;
}
} // namespace

struct ZKRoomServer::Impl
{
    struct Session;

    // A place in a room, separate from the connection that fills it. The account finds the place
    // again on a rejoin, and the actor number stays the same.
    struct Member
    {
        int32_t Actor = 0;
        std::string Account;
        std::string Nick;
        json Props = json::object();
        std::shared_ptr<Session> Link; // none while inactive
        // Means something only while Link is null; Sweep measures PlayerTtl from it.
        Clock::time_point InactiveSince{};
    };

    // What a joiner is sent to catch up. Entries are appended or have their content replaced, but
    // are not removed or moved, so the index in Turn::Cached stays right for the room's life.
    struct CachedEvent
    {
        int32_t Code = 0;
        int32_t Sender = 0;
        std::string Content;
    };

    // A request answered only once its outcome is known.
    struct LaterAck
    {
        // Weak, so that a waiting request does not keep a closed session alive; its answer is then
        // dropped.
        std::weak_ptr<Session> Link;
        int64_t Seq = 0;
    };

    // A turn is its actor's once the other member's play has opened it for
    // that actor too (or no other member is there to say otherwise): until
    // then the actor's command waits, neither passed on nor cached, so a
    // member who opens the other's turn for itself gets nothing through.
    struct Turn
    {
        int32_t Actor = 0;
        // Holds actor numbers rather than sessions, so an opening still counts after that member
        // reconnects.
        std::set<int32_t> OpenedBy;
        bool Disputed = false;        // the members opened it for different actors
        std::optional<size_t> Cached; // the command's place in the cache
        // The parsed form of the waiting or cached command, kept to recognise a resend.
        json Command;
        // Not set together with Cached: a command waits only while nothing is cached, and
        // PassWaiting moves it from one to the other.
        std::optional<std::string> Waiting; // the command's content while it waits
        std::vector<LaterAck> WaitingAcks;
    };

    struct Room
    {
        std::string Name;
        std::string Version;
        uint64_t Serial = 0;
        json Props = json::object();
        std::vector<std::string> LobbyKeys;
        int32_t MaxPlayers = MaxPlayersPerRoom;
        std::chrono::milliseconds PlayerTtl{0};
        std::chrono::milliseconds EmptyTtl{0};
        bool Open = true;
        bool Visible = true;
        std::vector<Member> Members; // actor order
        // Numbers are handed out once and not reused, so Turns and Gone can refer to an actor who
        // has left without meaning a newcomer.
        int32_t NextActor = 1;
        std::vector<CachedEvent> Cache;
        std::map<int32_t, Turn> Turns;
        // Set when the last active member goes and cleared by Enter; EmptyTtl runs from it.
        std::optional<Clock::time_point> EmptySince;
        // The actors of the accounts the room has let go, so a late rejoin
        // can be told which of its commands the room took.
        std::map<std::string, int32_t> Gone;

        // The pointer goes into the Members vector, so it is good only until a member is added or
        // erased.
        Member* Find(int32_t actor)
        {
            for (Member& m : Members)
                if (m.Actor == actor)
                    return &m;
            return nullptr;
        }
        Member* FindAccount(const std::string& account)
        {
            for (Member& m : Members)
                if (m.Account == account)
                    return &m;
            return nullptr;
        }
        // The last turn whose command of the actor the room took, -1 for none.
        int32_t LastTakenTurn(int32_t actor) const
        {
            // Turns are ordered by number, so the walk starts at the highest. With turns 0 and 2
            // cached and turn 4 still waiting for the same actor, the answer is 2.
            for (auto it = Turns.rbegin(); it != Turns.rend(); ++it)
                if (it->second.Actor == actor && it->second.Cached)
                    return it->first;
            return -1;
        }
        // Must be called while the member still exists, before it is erased from Members. The
        // actor's turns stay in the room, as LastTakenTurn needs them for a late rejoin.
        void LetGo(const Member& m)
        {
            Gone[m.Account] = m.Actor;
            // Its waiting commands go with it: the room never took them.
            for (auto& [number, t] : Turns)
                if (t.Actor == m.Actor && t.Waiting)
                {
                    // Left in place, the command could be cached by a later PassWaiting, after a
                    // rejoin had been told that the room did not take it.
                    t.Waiting.reset();
                    t.WaitingAcks.clear();
                }
        }
        bool HasActive() const
        {
            return std::any_of(Members.begin(), Members.end(),
                               [](const Member& m) { return m.Link != nullptr; });
        }
    };

    // The pending socket handlers hold a shared pointer to the session, so it lives on after Close
    // has taken it out of Sessions until the last of them has run.
    struct Session : std::enable_shared_from_this<Session>
    {
        Session(Impl& owner, asio::ip::tcp::socket s) : Server(owner), Socket(std::move(s)) {}

        Impl& Server;
        asio::ip::tcp::socket Socket;
        FrameReader Reader;
        std::array<char, 4096> Buffer{};
        // The front frame stays here while it is written, as asio holds only a view of it. Adding
        // to the end of a deque leaves that frame where it is.
        std::deque<std::string> Outbox;
        size_t OutboxBytes = 0;
        bool Writing = false;
        bool Closed = false;
        bool CloseWhenWritten = false;
        // Starts at the moment of connecting, so a client that never sends a byte times out too.
        // It reads Server, which therefore has to be declared before it.
        Clock::time_point LastHeard = Server.Now();
        bool Welcomed = false;
        std::string Account;
        std::string Version;
        std::string Nick;
        json PlayerProps = json::object();
        std::string RoomName; // empty outside a room
        int32_t Actor = 0;
    };

    explicit Impl(ZKRoomServerOptions o) : Options(std::move(o)), Acceptor(Io), Sweeper(Io)
    {
        // After this Log can be called without a check. The length is passed along because a
        // string_view need not end in a zero byte.
        if (!Options.Log)
            Options.Log = [](std::string_view text)
            { std::fprintf(stderr, "zk-room-server: %.*s\n", static_cast<int>(text.size()), text.data()); };
    }

    ZKRoomServerOptions Options;
    asio::io_context Io;
    asio::ip::tcp::acceptor Acceptor;
    asio::steady_timer Sweeper;
    std::thread Thread;
    std::set<std::shared_ptr<Session>> Sessions;
    std::map<std::string, Room> Rooms;
    uint64_t NextSerial = 1;
    std::mt19937_64 Names{std::random_device{}()};
    // Atomic because Stats reads these from the caller's thread while the network thread changes
    // them.
    std::atomic<int32_t> ConnectionCount{0};
    std::atomic<int32_t> RoomCount{0};
    std::atomic<int64_t> RefusedCount{0};
    std::mutex StopMutex;
    std::condition_variable StopCv;
    bool Running = false;

    Clock::time_point Now() const { return ZKRoomProtocol::Now(Options.Clock); }

    // --- the connection ---

    void Accept()
    {
        // One accept is pending at a time, and its handler starts the next. Closing the acceptor
        // aborts it, which ends the chain; after another error accepting goes on.
        Acceptor.async_accept(
            [this](const asio::error_code& ec, asio::ip::tcp::socket socket)
            {
                if (ec)
                {
                    if (ec != asio::error::operation_aborted)
                        Accept();
                    return;
                }
                asio::error_code ignored;
                // Frames are small and often wait for an answer, so they are sent at once rather
                // than gathered. Failing to set this is not a reason to refuse the client.
                socket.set_option(asio::ip::tcp::no_delay(true), ignored);
                auto session = std::make_shared<Session>(*this, std::move(socket));
                Sessions.insert(session);
                ConnectionCount = static_cast<int32_t>(Sessions.size());
                Read(session);
                Accept();
            });
    }

    // Keeps one read pending per session. The next starts only after every whole frame in hand has
    // been dispatched, so a session's messages are handled in the order they came.
    void Read(const std::shared_ptr<Session>& s)
    {
        s->Socket.async_read_some(asio::buffer(s->Buffer),
                                  [this, s](const asio::error_code& ec, size_t n)
                                  {
                                      if (ec || s->Closed)
                                      {
                                          Close(s);
                                          return;
                                      }
                                      // Bytes of any kind count as a sign of life, not just pings.
                                      s->LastHeard = Now();
                                      s->Reader.Append(s->Buffer.data(), n);
                                      // One read may bring several frames or only part of one;
                                      // what is incomplete stays in the Reader for the next read.
                                      for (;;)
                                      {
                                          auto next = s->Reader.Next();
                                          if (!next.ok())
                                          {
                                              ++RefusedCount;
                                              Options.Log("closing a connection: " + next.error().message);
                                              Close(s);
                                              return;
                                          }
                                          if (!*next)
                                              break;
                                          Dispatch(s, **next);
                                          // The message may have ended the session, for example
                                          // one sent before hello; the frames behind it are then
                                          // left unread.
                                          if (s->Closed)
                                              return;
                                      }
                                      Read(s);
                                  });
    }

    // Queues the message and returns without waiting for the network. It may close the session, so
    // a caller that goes on using it should look at Closed. On a closed session the message is
    // dropped.
    void Send(const std::shared_ptr<Session>& s, const json& message)
    {
        if (s->Closed)
            return;
        std::string frame = EncodeFrame(message);
        s->OutboxBytes += frame.size();
        s->Outbox.push_back(std::move(frame));
        // A client that reads nothing is not kept at the cost of the rest.
        if (s->OutboxBytes > MaxOutboxBytes)
        {
            Options.Log("closing a connection that reads nothing");
            Close(s);
            return;
        }
        Write(s);
    }

    void Write(const std::shared_ptr<Session>& s)
    {
        // One write at a time: two overlapping async_write calls on a socket could mix the bytes
        // of their frames. The completion handler calls Write again, which drains the queue in
        // order.
        if (s->Writing || s->Outbox.empty() || s->Closed)
            return;
        s->Writing = true;
        asio::async_write(s->Socket, asio::buffer(s->Outbox.front()),
                          [this, s](const asio::error_code& ec, size_t)
                          {
                              s->Writing = false;
                              if (ec)
                              {
                                  Close(s);
                                  return;
                              }
                              // Only now may the frame go, since the write was reading from it
                              // until this point.
                              s->OutboxBytes -= s->Outbox.front().size();
                              s->Outbox.pop_front();
                              // The close waits for the whole queue, not just for the frame that
                              // was last when the flag was set.
                              if (s->Outbox.empty() && s->CloseWhenWritten)
                                  Close(s);
                              else
                                  Write(s);
                          });
    }

    void Close(const std::shared_ptr<Session>& s)
    {
        if (s->Closed)
            return;
        // Set before anything else, so that a nested Close returns at once and the broadcast made
        // by LeaveRoom sends nothing to this session.
        s->Closed = true;
        asio::error_code ignored;
        s->Socket.shutdown(asio::ip::tcp::socket::shutdown_both, ignored);
        s->Socket.close(ignored);
        // A dropped connection keeps its place as inactive, as a rejoin needs.
        LeaveRoom(s, true);
        Sessions.erase(s);
        ConnectionCount = static_cast<int32_t>(Sessions.size());
    }

    // A missing, negative or mistyped number becomes 0, so a request without one is still
    // answered, under 0.
    static int64_t SeqOf(const json& message) { return IntField(message, "seq", 0, INT64_MAX).value_or(0); }

    void Ack(const std::shared_ptr<Session>& s, const json& message, const std::string& error = {})
    {
        AckSeq(s, SeqOf(message), error);
    }

    // An empty error means success. A refusal is counted here, so callers that answer through an
    // ack must not count it again.
    void AckSeq(const std::shared_ptr<Session>& s, int64_t seq, const std::string& error = {})
    {
        json ack = {{"op", "ack"}, {"seq", seq}, {"ok", error.empty()}};
        if (!error.empty())
        {
            ack["error"] = error;
            ++RefusedCount;
        }
        Send(s, ack);
    }

    // --- the messages ---

    // A member of the wrong type throws in the reading; the message is
    // refused and the service goes on.
    void Dispatch(const std::shared_ptr<Session>& s, const json& m)
    {
        try
        {
            // For instance {"op": "leave", "inactive": "yes"} throws while the flag is read,
            // before LeaveRoom runs, so the member keeps its place and gets a failed ack.
            Handle(s, m);
        }
        catch (const json::exception& e)
        {
            Options.Log(std::string("a malformed message: ") + e.what());
            Ack(s, m, "a malformed message");
        }
    }

    void Handle(const std::shared_ptr<Session>& s, const json& m)
    {
        // FrameReader lets through only objects with a text "op". That matters because indexing a
        // const json by a missing key is undefined.
        const std::string op = m["op"].get<std::string>();
        // After a refused hello the socket stays open just until the refusal is written; what
        // arrives meanwhile is ignored.
        if (s->CloseWhenWritten)
            return;
        // Nothing but hello is taken before the welcome. Afterwards hello counts as an unknown
        // message, so a connection keeps one account and version for its whole life.
        if (!s->Welcomed)
        {
            if (op == "hello")
                Hello(s, m);
            else
            {
                ++RefusedCount;
                Close(s);
            }
            return;
        }
        if (op == "ping")
            Send(s, {{"op", "pong"}});
        else if (op == "props")
            SetProps(s, m);
        else if (op == "join")
            Join(s, m);
        else if (op == "rejoin")
            Rejoin(s, m);
        else if (op == "leave")
        {
            LeaveRoom(s, m.value("inactive", false) == true);
            Ack(s, m);
        }
        else if (op == "options")
            SetOptions(s, m);
        else if (op == "turn")
            OpenTurn(s, m);
        else if (op == "raise")
            Raise(s, m);
        else
            Ack(s, m, "unknown message");
    }

    // The fields are checked before CheckToken is called, so a malformed hello costs no token
    // check. The session takes its identity only when everything has passed; without a CheckToken
    // every sign-in is refused.
    void Hello(const std::shared_ptr<Session>& s, const json& m)
    {
        const auto token = TextField(m, "token", MaxTokenBytes);
        const auto version = TextField(m, "version", MaxVersionBytes);
        const auto nick = TextField(m, "nick", MaxNameBytes);
        const json props = m.value("props", json::object());
        std::string error;
        if (!token || !version || version->empty() || !nick || !IsPropertyTable(props))
            error = "a malformed hello";
        else if (!Options.CheckToken)
            error = "no sign-in can be checked";
        else if (auto account = Options.CheckToken(*token); !account.ok())
            error = "the sign-in was refused";
        else
        {
            s->Welcomed = true;
            s->Account = *account;
            s->Version = *version;
            s->Nick = *nick;
            s->PlayerProps = props;
            Send(s, {{"op", "welcome"}});
            return;
        }
        ++RefusedCount;
        // The write completes in a later handler, even if it is quick, so the flag set below is in
        // place before the completion looks at it.
        Send(s, {{"op", "refused"}, {"error", error}});
        // The refusal still goes out: the socket closes once it is written.
        s->CloseWhenWritten = true;
    }

    // A session remembers its room by name, so a room that has been erased is simply not found.
    // Map entries do not move, so the pointer holds until that room itself is erased.
    Room* RoomOf(const std::shared_ptr<Session>& s)
    {
        if (s->RoomName.empty())
            return nullptr;
        auto it = Rooms.find(s->RoomName);
        return it == Rooms.end() ? nullptr : &it->second;
    }

    void SetProps(const std::shared_ptr<Session>& s, const json& m)
    {
        Room* room = RoomOf(s);
        if (m.contains("player"))
        {
            // The change is merged into a copy and stored only if the result still fits the
            // limits. Sent keys overwrite and the rest stay: {"a": 1, "b": 2} with {"b": 3} gives
            // {"a": 1, "b": 3}. A null is stored as a value and does not delete its key.
            json merged = s->PlayerProps;
            if (m["player"].is_object())
                merged.update(m["player"]);
            if (!IsPropertyTable(m["player"]) || !IsPropertyTable(merged))
                return Ack(s, m, "bad player properties");
            // The session keeps its own copy, so properties set outside a room are there for the
            // next join.
            s->PlayerProps = merged;
            if (room != nullptr)
                if (Member* me = room->Find(s->Actor))
                    me->Props = merged;
        }
        if (m.contains("room"))
        {
            if (room == nullptr)
                return Ack(s, m, "not in a room");
            json merged = room->Props;
            if (m["room"].is_object())
                merged.update(m["room"]);
            if (!IsPropertyTable(m["room"]) || !IsPropertyTable(merged))
                return Ack(s, m, "bad room properties");
            room->Props = merged;
        }
        Ack(s, m);
        if (room != nullptr)
            Broadcast(*room);
    }

    // A value out of range is not clamped but becomes 0: with a maximum of 60000 ms, a request for
    // 90000 gives no time to live at all.
    std::chrono::milliseconds Ttl(const json& options, std::string_view key) const
    {
        const auto ms = IntField(options, key, 0, Options.MaxTimeToLive.count());
        return std::chrono::milliseconds(ms.value_or(0));
    }

    // A key must be one the room lists for the lobby, even if the room has the property. An empty
    // filter matches any room.
    static bool Matches(const Room& room, const json& filter)
    {
        for (const auto& [key, value] : filter.items())
        {
            if (std::find(room.LobbyKeys.begin(), room.LobbyKeys.end(), key) == room.LobbyKeys.end())
                return false;
            const auto it = room.Props.find(key);
            if (it == room.Props.end() || *it != value)
                return false;
        }
        return true;
    }

    // Looks for a suitable room, creates one if none fits and the message allows it, and reports
    // join_failed otherwise. The ack only says that the request was understood; the outcome
    // follows in its own message.
    void Join(const std::shared_ptr<Session>& s, const json& m)
    {
        const json filter = m.value("filter", json::object());
        if (!s->RoomName.empty())
            return Ack(s, m, "already in a room");
        if (!IsPropertyTable(filter) || filter.size() > MaxLobbyKeys)
            return Ack(s, m, "a malformed filter");
        // Rooms first filled: the fullest, then the oldest.
        Room* best = nullptr;
        for (auto& [name, room] : Rooms)
        {
            // A room without an active member is left to those who may rejoin it. One where this
            // account still holds a place is skipped as well, or the account would be in it twice;
            // Rejoin is the way back.
            if (room.Version != s->Version || !room.Open || !room.Visible ||
                static_cast<int32_t>(room.Members.size()) >= room.MaxPlayers || !room.HasActive() ||
                room.FindAccount(s->Account) != nullptr || !Matches(room, filter))
                continue;
            // The map is sorted by name, where "room-10-" comes before "room-9-", so age has to be
            // read from Serial. Of two rooms with one member each, serials 9 and 10, room 9 is
            // chosen.
            if (best == nullptr || room.Members.size() > best->Members.size() ||
                (room.Members.size() == best->Members.size() && room.Serial < best->Serial))
                best = &room;
        }
        if (best == nullptr && m.contains("create") && m["create"].is_object())
        {
            const json& create = m["create"];
            const json props = create.value("props", json::object());
            const json lobby = create.value("lobby", json::array());
            if (!IsPropertyTable(props) || !lobby.is_array() || lobby.size() > MaxLobbyKeys)
                return Ack(s, m, "malformed room options");
            Room room;
            room.Serial = NextSerial++;
            // The serial alone keeps names apart within this server. The result stays well under
            // MaxNameBytes, which Rejoin applies to the name it is sent.
            room.Name = "room-" + std::to_string(room.Serial) + "-" + std::to_string(Names() % 1000000007ull);
            room.Version = s->Version;
            room.Props = props;
            // Keys that are not text or are too long are skipped without failing the request.
            for (const json& key : lobby)
                if (key.is_string() && key.get<std::string>().size() <= MaxNameBytes)
                    room.LobbyKeys.push_back(key.get<std::string>());
            // Out of range means the default: a request for 5 players gives 2, and so does 0.
            room.MaxPlayers = static_cast<int32_t>(
                IntField(create, "maxPlayers", 1, MaxPlayersPerRoom).value_or(MaxPlayersPerRoom));
            room.PlayerTtl = Ttl(create, "playerTtlMs");
            room.EmptyTtl = Ttl(create, "emptyTtlMs");
            const std::string name = room.Name;
            // The entry keeps its address in the map, so best stays good after the insertion.
            best = &Rooms.emplace(name, std::move(room)).first->second;
            RoomCount = static_cast<int32_t>(Rooms.size());
        }
        if (best == nullptr)
        {
            Ack(s, m);
            Send(s, {{"op", "join_failed"}, {"random", true}});
            return;
        }
        Member me;
        me.Actor = best->NextActor++;
        me.Account = s->Account;
        me.Nick = s->Nick;
        me.Props = s->PlayerProps;
        me.Link = s;
        best->Members.push_back(std::move(me));
        // Sent before Enter, so a join gives the ack first, then "joined", the room's state and
        // the cached events. Rejoin does it the other way round.
        Ack(s, m);
        Enter(s, *best, best->Members.back().Actor);
    }

    void Rejoin(const std::shared_ptr<Session>& s, const json& m)
    {
        const auto name = TextField(m, "room", MaxNameBytes);
        auto it = name ? Rooms.find(*name) : Rooms.end();
        // A place is found only if the room exists, the versions agree, this session is in no room
        // and the account is still a member. The room's Open and Visible flags are not asked.
        Member* me = it != Rooms.end() && it->second.Version == s->Version && s->RoomName.empty()
                         ? it->second.FindAccount(s->Account)
                         : nullptr;
        if (me == nullptr)
        {
            Ack(s, m);
            json failed = {{"op", "join_failed"}, {"random", false}};
            // A player let go may have made a move the room never answered:
            // whether the room took it decides who won.
            if (it != Rooms.end() && it->second.Version == s->Version)
                if (const auto gone = it->second.Gone.find(s->Account); gone != it->second.Gone.end())
                    failed["lastTurn"] = it->second.LastTakenTurn(gone->second);
            // "lastTurn" is there only if the room still exists and has let this account go; -1
            // then says that it took none of its commands.
            Send(s, failed);
            return;
        }
        // The account's older connection, if it still hangs on, gives its place up.
        if (me->Link && me->Link != s)
        {
            // With the link moved out and the room name cleared, Close finds no room to leave.
            // Otherwise it would mark the place inactive, or erase it when PlayerTtl is 0, just as
            // it is being taken over.
            std::shared_ptr<Session> old = std::move(me->Link);
            old->RoomName.clear();
            Close(old);
        }
        me->Link = s;
        me->Nick = s->Nick;
        me->Props = s->PlayerProps;
        Enter(s, it->second, me->Actor);
        // Answered after the replay, so the client knows what the room holds
        // before it sends again what it has no answer for.
        Ack(s, m);
    }

    // The member must already be in the room and linked to s, since Broadcast sends to linked
    // members only. The joiner learns its actor number first, then the players, then the events
    // that refer to them.
    void Enter(const std::shared_ptr<Session>& s, Room& room, int32_t actor)
    {
        s->RoomName = room.Name;
        s->Actor = actor;
        // Stops the countdown to the room's removal.
        room.EmptySince.reset();
        Send(s, {{"op", "joined"}, {"room", room.Name}, {"actor", actor}});
        Broadcast(room);
        // The cache in the order it was raised: the joiner catches up.
        for (const CachedEvent& e : room.Cache)
            Send(s, {{"op", "event"}, {"code", e.Code}, {"sender", e.Sender}, {"content", e.Content}});
    }

    // Used for a requested leave and for a lost connection. It does nothing outside a room, so it
    // may be called on any session.
    void LeaveRoom(const std::shared_ptr<Session>& s, bool inactive)
    {
        Room* room = RoomOf(s);
        // The name is cleared after RoomOf has used it and before the broadcasts, so the session
        // already counts as outside while the others are told.
        s->RoomName.clear();
        if (room == nullptr)
            return;
        // Looked up by link rather than by actor, so a session cannot remove a place that another
        // connection has taken over.
        auto it = std::find_if(room->Members.begin(), room->Members.end(),
                               [&](const Member& m) { return m.Link == s; });
        if (it == room->Members.end())
            return;
        // Without a PlayerTtl there is no inactive state: the member is let go at once, even when
        // its connection merely dropped.
        if (inactive && room->PlayerTtl.count() > 0)
        {
            it->Link.reset();
            it->InactiveSince = Now();
        }
        else
        {
            room->LetGo(*it);
            room->Members.erase(it);
        }
        if (!room->HasActive())
            room->EmptySince = Now();
        Broadcast(*room);
        // Whoever had still to open a waiting turn is gone: the turn's actor
        // is the only one left to say.
        for (auto& [number, t] : room->Turns)
            if (t.Waiting && IsSettled(*room, t))
                PassWaiting(*room, t);
    }

    void SetOptions(const std::shared_ptr<Session>& s, const json& m)
    {
        Room* room = RoomOf(s);
        if (room == nullptr)
            return Ack(s, m, "not in a room");
        // Open and Visible matter only to Join's search; members already inside and rejoins are
        // not affected. An absent field leaves its setting alone.
        if (m.contains("open"))
            room->Open = m.value("open", true) == true;
        if (m.contains("visible"))
            room->Visible = m.value("visible", true) == true;
        if (m.contains("emptyTtlMs"))
            room->EmptyTtl = Ttl(m, "emptyTtlMs");
        Ack(s, m);
    }

    void OpenTurn(const std::shared_ptr<Session>& s, const json& m)
    {
        Room* room = RoomOf(s);
        const auto turn = IntField(m, "turn", 0, MaxTurn);
        const auto actor = IntField(m, "actor", 1, INT32_MAX);
        if (room == nullptr)
            return Ack(s, m, "not in a room");
        // The turn's actor has to hold a place in the room, but it may be inactive.
        if (!turn || !actor || room->Find(static_cast<int32_t>(*actor)) == nullptr)
            return Ack(s, m, "a malformed turn");
        // Whoever opens a turn first fixes its actor; a later opening has to agree.
        auto [slot, added] = room->Turns.try_emplace(static_cast<int32_t>(*turn));
        Turn& t = slot->second;
        if (added)
            t.Actor = static_cast<int32_t>(*actor);
        else if (t.Actor != *actor)
        {
            const std::string error = "turn " + std::to_string(*turn) + " is actor " +
                                      std::to_string(t.Actor) + "'s, not actor " + std::to_string(*actor) +
                                      "'s: the plays disagree";
            // Nothing clears this again. If one member opens turn 3 for actor 1 and another for
            // actor 2, actor 1's commands for turn 3 are refused from then on.
            t.Disputed = true;
            if (t.Waiting)
            {
                Options.Log("room " + room->Name + ": turn " + std::to_string(*turn) + " of actor " +
                            std::to_string(t.Actor) + " is disputed; its waiting command is refused");
                AnswerWaiting(t, error);
            }
            return Ack(s, m, error);
        }
        t.OpenedBy.insert(s->Actor);
        // This opening may be the one a waiting command needed. The command is then passed on
        // before the opener gets its own ack.
        if (t.Waiting && IsSettled(*room, t))
            PassWaiting(*room, t);
        Ack(s, m);
    }

    // Whether the turn's actor may have its command passed on.
    static bool IsSettled(const Room& room, const Turn& t)
    {
        // With actors 1 and 2 connected, actor 1's turn opened only by 1 is not settled; it is
        // once 2 opens it. If 2 is inactive or gone, it is settled straight away. The actor's own
        // opening is not required.
        if (t.Disputed)
            return false;
        for (const Member& m : room.Members)
            if (m.Actor != t.Actor && m.Link && !t.OpenedBy.contains(m.Actor))
                return false;
        return true;
    }

    // The request is answered when the turn is settled; a sender that keeps
    // sending meanwhile is not kept at the cost of the rest.
    void Wait(const std::shared_ptr<Session>& s, const json& m, Turn& t)
    {
        // Requests of sessions that no longer exist are cleared first, so that a player who
        // reconnects often does not fill the limit with dead entries.
        std::erase_if(t.WaitingAcks, [](const LaterAck& later) { return later.Link.expired(); });
        if (t.WaitingAcks.size() >= MaxWaitingRequests)
            return Ack(s, m, "too many requests for a waiting turn");
        t.WaitingAcks.push_back(LaterAck{s, SeqOf(m)});
    }

    void AnswerWaiting(Turn& t, const std::string& error)
    {
        // The list is taken out of the turn before the answers go, so the loop does not walk a
        // list that the turn still holds. An empty error accepts every waiting request, any other
        // text refuses them all.
        for (const LaterAck& later : std::exchange(t.WaitingAcks, {}))
            if (const auto link = later.Link.lock())
                AckSeq(link, later.Seq, error);
        t.Waiting.reset();
    }

    // Needs a command in Waiting. The place is noted before the append: with 3 events cached, the
    // new one gets index 3. The others receive the command before its sender gets the ack, and
    // Waiting is cleared last because its text is used until then.
    void PassWaiting(Room& room, Turn& t)
    {
        t.Cached = room.Cache.size();
        room.Cache.push_back(CachedEvent{EventCommand, t.Actor, *t.Waiting});
        Pass(room, t.Actor, EventCommand, *t.Waiting);
        AnswerWaiting(t, {});
    }

    // Checks run from the envelope to the packet inside it, then to the turn. A command that
    // passes them ends in one of three ways: it waits for the turn to settle, it is acknowledged
    // as a resend, or it is cached and passed on.
    void Raise(const std::shared_ptr<Session>& s, const json& m)
    {
        Room* room = RoomOf(s);
        if (room == nullptr)
            return Ack(s, m, "not in a room");
        const auto code = IntField(m, "code", 1, 255);
        const auto content = TextField(m, "content", MaxContentBytes);
        if (!code || !content)
            return Ack(s, m, "a malformed event");
        // Parsed without exceptions: bad text gives a discarded value, which is not an object and
        // is refused below.
        const json packet = json::parse(*content, nullptr, false);
        const auto actorId = IntField(packet, "ActorID", INT32_MIN, INT32_MAX);
        if (!packet.is_object() || !actorId)
            return Ack(s, m, "a malformed event");
        // The sender is this connection's player, whatever the packet says.
        if (*actorId != s->Actor)
            return Ack(s, m,
                       "actor " + std::to_string(s->Actor) + " sent in the name of actor " +
                           std::to_string(*actorId));
        const int32_t sender = s->Actor;
        // Emotions need no turn and are not cached, so a player who joins or returns later does
        // not see them.
        if (*code == EventEmotion)
        {
            Ack(s, m);
            return Pass(*room, sender, *code, *content);
        }
        if (*code != EventCommand)
            return Ack(s, m, "an unknown event");
        const auto turn = IntField(packet, "Turn", 0, MaxTurn);
        const auto type = IntField(packet, "Type", 1, 4);
        const auto crc = IntField(packet, "BoardCrc", 0, UINT32_MAX);
        if (!turn || !type || !crc)
            return Ack(s, m, "a malformed command");
        auto slot = room->Turns.find(static_cast<int32_t>(*turn));
        // A turn has to be opened before its command is raised; a turn nobody has opened is
        // refused like somebody else's.
        if (slot == room->Turns.end() || slot->second.Actor != sender)
            return Ack(s, m,
                       "turn " + std::to_string(*turn) + " is not actor " + std::to_string(sender) + "'s");
        Turn& t = slot->second;
        if (t.Disputed)
            return Ack(s, m, "turn " + std::to_string(*turn) + ": the plays disagree");
        // Only Type and BoardCrc are compared, so other differences in the packet still count as a
        // resend. Before the first command Command is null and nothing matches. The unsigned
        // default lets a BoardCrc above INT32_MAX be read in full.
        const bool same = t.Command.is_object() && t.Command.value("Type", 0) == *type &&
                          t.Command.value("BoardCrc", 0u) == *crc;
        if (t.Waiting)
        {
            // Sent again (after a reconnect, say): the answer goes to the
            // latest request, and a different command replaces the waiting one.
            if (!same)
            {
                Options.Log("room " + room->Name + ": turn " + std::to_string(*turn) + " of actor " +
                            std::to_string(sender) + " replaced while it waits: was " + t.Command.dump() +
                            ", now " + *content);
                t.Waiting = *content;
                t.Command = packet;
            }
            return Wait(s, m, t);
        }
        // Only a turn's first command can wait. Once one is cached the room has taken it, and
        // later ones skip this test even if a newcomer has not opened the turn.
        if (!t.Cached && !IsSettled(*room, t))
        {
            t.Waiting = *content;
            t.Command = packet;
            return Wait(s, m, t);
        }
        if (t.Cached)
        {
            // The same command again (a resend) changes nothing; another one
            // of the rightful sender replaces it, and is logged.
            if (same)
                return Ack(s, m);
            Options.Log("room " + room->Name + ": turn " + std::to_string(*turn) + " of actor " +
                        std::to_string(sender) + " replaced: was " + t.Command.dump() + ", now " + *content);
            // Replaced in place, so a replay keeps its order and holds one command for this turn.
            room->Cache[*t.Cached].Content = *content;
        }
        else
        {
            t.Cached = room->Cache.size();
            room->Cache.push_back(CachedEvent{EventCommand, sender, *content});
        }
        t.Command = packet;
        Ack(s, m);
        // Reached by a first command and by a replacement, so the others also hear of a change to
        // something they have already been sent.
        Pass(*room, sender, static_cast<int32_t>(*code), *content);
    }

    // To the room's other active members; never back to the sender.
    void Pass(Room& room, int32_t sender, int64_t code, const std::string& content)
    {
        const json event = {{"op", "event"}, {"code", code}, {"sender", sender}, {"content", content}};
        for (const Member& m : room.Members)
            if (m.Link && m.Actor != sender)
                Send(m.Link, event);
    }

    // Sends the whole state instead of a change, so a client can replace what it had. Inactive
    // members are listed and marked, and the member who caused the change gets the state too.
    void Broadcast(Room& room)
    {
        json players = json::array();
        for (const Member& m : room.Members)
            players.push_back(
                {{"actor", m.Actor}, {"nick", m.Nick}, {"props", m.Props}, {"inactive", m.Link == nullptr}});
        const json state = {{"op", "room"}, {"name", room.Name}, {"props", room.Props}, {"players", players}};
        for (const Member& m : room.Members)
            if (m.Link)
                Send(m.Link, state);
    }

    // --- time ---

    void Sweep()
    {
        // The timer fires once, so the handler sets it again at its end. Cancelling it in Stop
        // gives the handler an error, which ends the chain.
        Sweeper.expires_after(Options.SweepInterval);
        Sweeper.async_wait(
            [this](const asio::error_code& ec)
            {
                if (ec)
                    return;
                const auto now = Now();
                std::vector<std::shared_ptr<Session>> silent;
                // Collected first and closed afterwards, because Close erases from Sessions and
                // would break this loop.
                for (const auto& s : Sessions)
                    if (now - s->LastHeard > Options.HeartbeatTimeout)
                        silent.push_back(s);
                for (const auto& s : silent)
                    Close(s);
                for (auto it = Rooms.begin(); it != Rooms.end();)
                {
                    Room& room = it->second;
                    const size_t before = room.Members.size();
                    std::erase_if(room.Members,
                                  [&](const Member& m)
                                  {
                                      // A place is held for PlayerTtl after the link was lost, and
                                      // a sweep at or after that moment frees it.
                                      const bool expired = !m.Link && now - m.InactiveSince >= room.PlayerTtl;
                                      if (expired)
                                          room.LetGo(m);
                                      return expired;
                                  });
                    if (room.Members.size() != before)
                        Broadcast(room);
                    // Inactive members hold the room even past EmptyTtl. With PlayerTtl 10 s and
                    // EmptyTtl 5 s, a last player lost at 0 keeps it until the first sweep from 10
                    // s on, which then removes both, as EmptySince has been running from 0.
                    const bool gone = !room.HasActive() && room.Members.empty() &&
                                      (!room.EmptySince || now - *room.EmptySince >= room.EmptyTtl);
                    it = gone ? Rooms.erase(it) : std::next(it);
                }
                RoomCount = static_cast<int32_t>(Rooms.size());
                Sweep();
            });
    }
};

ZKRoomServer::ZKRoomServer(ZKRoomServerOptions options) : m_impl(std::make_unique<Impl>(std::move(options)))
{
}

ZKRoomServer::~ZKRoomServer()
{
    // The handlers use a plain pointer to Impl, so the thread has to be finished before Impl is
    // destroyed.
    Stop();
}

engine::Result<int> ZKRoomServer::Start(int port)
{
    Impl& d = *m_impl;
    if (d.Thread.joinable())
        return engine::MakeError("the room service is already running");
    asio::error_code ec;
    const asio::ip::address address = asio::ip::make_address(d.Options.Host, ec);
    if (ec)
        return engine::MakeError("not an address: " + d.Options.Host);
    const asio::ip::tcp::endpoint endpoint(address, static_cast<unsigned short>(port));
    d.Acceptor.open(endpoint.protocol(), ec);
    // Each step runs only if those before it worked, so ec still holds the first failure. Reusing
    // the address lets a restarted service bind while old connections are still winding down.
    if (!ec)
        d.Acceptor.set_option(asio::ip::tcp::acceptor::reuse_address(true), ec);
    if (!ec)
        d.Acceptor.bind(endpoint, ec);
    if (!ec)
        d.Acceptor.listen(asio::socket_base::max_listen_connections, ec);
    if (ec)
        return engine::MakeError("cannot listen on " + d.Options.Host + ":" + std::to_string(port) + ": " +
                                 ec.message());
    // Read back from the socket because port 0 leaves the choice to the system.
    const int bound = d.Acceptor.local_endpoint().port();
    // The first accept and the timer are queued before the thread starts, as run() returns at once
    // when it has no work.
    d.Accept();
    d.Sweep();
    {
        std::lock_guard lock(d.StopMutex);
        // Set before the thread starts, so a Wait that follows Start does block.
        d.Running = true;
    }
    d.Thread = std::thread([&d] { d.Io.run(); });
    return bound;
}

// Must not be called from the network thread, for example from within Log or CheckToken, since it
// joins that thread. A second call finds nothing to join and only wakes the waiters again.
void ZKRoomServer::Stop()
{
    Impl& d = *m_impl;
    if (d.Thread.joinable())
    {
        // The teardown is posted so that sessions and rooms are still touched by their own thread
        // alone. Close erases from Sessions, so the loop there walks a copy.
        asio::post(d.Io,
                   [&d]
                   {
                       asio::error_code ignored;
                       d.Acceptor.close(ignored);
                       d.Sweeper.cancel();
                       for (const auto& s : std::vector(d.Sessions.begin(), d.Sessions.end()))
                           d.Close(s);
                       d.Rooms.clear();
                       d.Io.stop();
                   });
        d.Thread.join();
    }
    std::lock_guard lock(d.StopMutex);
    d.Running = false;
    d.StopCv.notify_all();
}

void ZKRoomServer::Wait()
{
    Impl& d = *m_impl;
    std::unique_lock lock(d.StopMutex);
    // The condition covers wakeups without a cause and returns at once if the service is not
    // running.
    d.StopCv.wait(lock, [&d] { return !d.Running; });
}

ZKRoomServerStats ZKRoomServer::Stats() const
{
    // Three separate reads, so the numbers may come from slightly different moments.
    return {m_impl->ConnectionCount.load(), m_impl->RoomCount.load(), m_impl->RefusedCount.load()};
}
