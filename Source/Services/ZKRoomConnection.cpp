/*
 * Runs message links to a room service on one network thread, while the owner talks to them
 * through Open, Send, Close, Drop and Poll. The owner's calls post work to that thread, which
 * alone drives the socket, timer and outbox, so these need no lock. Messages come back through the
 * inbox, the one part both sides use during a link's life, guarded by its mutex. Each Open makes a
 * fresh Link, kept alive by the handlers that capture it, so an old link can finish sending after
 * its owner has let go.
 */
#include "ZKRoomConnection.h"

#include "ZKRoomProtocol.h"

#include <asio.hpp>

#include <array>
#include <deque>
#include <mutex>
#include <thread>

using json = nlohmann::json;

struct ZKRoomNetwork::Impl
{
    asio::io_context Io;
    // Without this guard run() would return as soon as no handler was pending, and later posts
    // would never be run.
    asio::executor_work_guard<asio::io_context::executor_type> Work = asio::make_work_guard(Io);
    // Must stay the last member: the thread starts during construction and uses Io at once.
    std::thread Thread{[this] { Io.run(); }};
};

ZKRoomNetwork::ZKRoomNetwork() : m_impl(std::make_unique<Impl>()) {}

ZKRoomNetwork::~ZKRoomNetwork()
{
    m_impl->Work.reset();
    m_impl->Io.stop();
    // stop() leaves handlers that have not run yet unrun; the join makes sure none is still
    // running when Io is destroyed.
    m_impl->Thread.join();
}

// One Open's link: lives while the network thread holds handlers for it.
struct ZKRoomConnection::Link : std::enable_shared_from_this<Link>
{
    Link(asio::io_context& io, ZKRoomConnectionOptions o)
        : Io(io), Options(std::move(o)), Socket(io), Resolver(io), Heartbeat(io)
    {
    }

    asio::io_context& Io;
    ZKRoomConnectionOptions Options;
    asio::ip::tcp::socket Socket;
    asio::ip::tcp::resolver Resolver;
    asio::steady_timer Heartbeat;
    ZKRoomProtocol::FrameReader Reader;
    std::array<char, 4096> Buffer{};
    std::deque<std::string> Outbox;
    bool Writing = false;
    bool Connected = false;
    bool Ended = false;
    bool EndWhenWritten = false;
    std::string Greeting;
    std::chrono::steady_clock::time_point LastHeard = Now();

    std::mutex InboxMutex;
    std::vector<json> Inbox;

    std::chrono::steady_clock::time_point Now() const { return ZKRoomProtocol::Now(Options.Clock); }

    void Deliver(json message)
    {
        std::lock_guard lock(InboxMutex);
        Inbox.push_back(std::move(message));
    }

    void Start()
    {
        // Every handler captures this pointer, which keeps the link alive until the operation
        // completes.
        auto self = shared_from_this();
        Resolver.async_resolve(Options.Host, std::to_string(Options.Port),
                               [self](const asio::error_code& ec, const asio::ip::tcp::resolver::results_type& found)
                               {
                                   if (ec)
                                       return self->End("cannot find " + self->Options.Host + ": " + ec.message());
                                   asio::async_connect(self->Socket, found,
                                                       [self](const asio::error_code& e, const asio::ip::tcp::endpoint&)
                                                       { self->OnConnected(e); });
                               });
    }

    void OnConnected(const asio::error_code& ec)
    {
        // The owner may have closed or dropped the link while the connect was under way.
        if (Ended)
            return;
        if (ec)
            return End("cannot connect: " + ec.message());
        asio::error_code ignored;
        Socket.set_option(asio::ip::tcp::no_delay(true), ignored);
        Connected = true;
        LastHeard = Now();
        Deliver({{"op", "connected"}});
        // The service closes a link whose first word is not its hello.
        if (!Greeting.empty())
            Outbox.push_front(std::move(Greeting));
        // Messages sent before the connection was up have been waiting in the outbox, now behind
        // the greeting; Write starts them off.
        Read();
        Beat();
        Write();
    }

    void Read()
    {
        auto self = shared_from_this();
        Socket.async_read_some(asio::buffer(Buffer),
                               [self](const asio::error_code& ec, size_t n)
                               {
                                   if (self->Ended)
                                       return;
                                   if (ec)
                                       return self->End("the connection was lost: " + ec.message());
                                   self->LastHeard = self->Now();
                                   self->Reader.Append(self->Buffer.data(), n);
                                   // One read may bring several messages or only part of one, so
                                   // all complete ones are taken before reading again.
                                   for (;;)
                                   {
                                       auto next = self->Reader.Next();
                                       if (!next.ok())
                                           return self->End("the service sent " + next.error().message);
                                       if (!*next)
                                           break;
                                       // A pong is not passed on; its arrival has already
                                       // refreshed LastHeard, as any bytes do.
                                       if ((**next)["op"] != "pong")
                                           self->Deliver(std::move(**next));
                                   }
                                   self->Read();
                               });
    }

    void Beat()
    {
        auto self = shared_from_this();
        Heartbeat.expires_after(Options.HeartbeatInterval);
        Heartbeat.async_wait(
            [self](const asio::error_code& ec)
            {
                if (ec || self->Ended)
                    return;
                // Silence is checked only at each beat: with an interval of 10 s and a timeout of
                // 25 s, a link last heard at 0 ends at the 30 s beat.
                if (self->Now() - self->LastHeard > self->Options.HeartbeatTimeout)
                    return self->End("the service went silent");
                self->Queue(ZKRoomProtocol::EncodeFrame({{"op", "ping"}}));
                self->Beat();
            });
    }

    void Queue(std::string frame)
    {
        if (Ended)
            return;
        Outbox.push_back(std::move(frame));
        Write();
    }

    // Only one write runs at a time, as overlapping ones could mix their bytes. The front frame
    // stays in the outbox until its write completes because asio only refers to its memory;
    // appending to a deque does not move it.
    void Write()
    {
        if (!Connected || Writing || Outbox.empty() || Ended)
            return;
        Writing = true;
        auto self = shared_from_this();
        asio::async_write(Socket, asio::buffer(Outbox.front()),
                          [self](const asio::error_code& ec, size_t)
                          {
                              self->Writing = false;
                              if (self->Ended)
                                  return;
                              if (ec)
                                  return self->End("the connection was lost: " + ec.message());
                              self->Outbox.pop_front();
                              if (self->Outbox.empty() && self->EndWhenWritten)
                                  self->End({});
                              else
                                  self->Write();
                          });
    }

    // What was sent before still goes out, as a leave must.
    void Finish()
    {
        EndWhenWritten = true;
        // A link not yet connected ends at once and loses its queue. Otherwise the handler of the
        // last write ends it.
        if (!Connected || (!Writing && Outbox.empty()))
            End({});
    }

    // Ends the link; `why` empty when the owner closed it.
    void End(const std::string& why)
    {
        // Only the first end counts, so at most one "closed" message is delivered, carrying the
        // first reason.
        if (Ended)
            return;
        Ended = true;
        asio::error_code ignored;
        Resolver.cancel();
        Heartbeat.cancel();
        Socket.shutdown(asio::ip::tcp::socket::shutdown_both, ignored);
        Socket.close(ignored);
        if (!why.empty())
            Deliver({{"op", "closed"}, {"error", why}});
    }
};

ZKRoomConnection::ZKRoomConnection(std::shared_ptr<ZKRoomNetwork> network, ZKRoomConnectionOptions options)
    : m_network(std::move(network)), m_options(std::move(options))
{
}

// Does not wait: the link finishes on the network thread.
ZKRoomConnection::~ZKRoomConnection()
{
    Close();
}

// A previous link is closed first, and its messages not yet polled are lost. The greeting is set
// before the post, while no other thread knows the link.
void ZKRoomConnection::Open(const json& greeting)
{
    Close();
    m_link = std::make_shared<Link>(m_network->Inner().Io, m_options);
    if (!greeting.is_null())
        m_link->Greeting = ZKRoomProtocol::EncodeFrame(greeting);
    asio::post(m_network->Inner().Io, [link = m_link] { link->Start(); });
}

// Without a link the message is dropped. Encoding happens on the caller's thread, and posting
// keeps the order of sends.
void ZKRoomConnection::Send(const json& message)
{
    if (!m_link)
        return;
    asio::post(m_network->Inner().Io,
               [link = m_link, frame = ZKRoomProtocol::EncodeFrame(message)]() mutable { link->Queue(std::move(frame)); });
}

void ZKRoomConnection::Close()
{
    if (!m_link)
        return;
    asio::post(m_network->Inner().Io, [link = m_link] { link->Finish(); });
    // The posted handler holds its own reference, so pending output can still go out, but Poll no
    // longer sees this link.
    m_link.reset();
}

void ZKRoomConnection::Drop()
{
    // Unlike Close, this keeps m_link, so Poll can still fetch the "closed" message; frames still
    // queued are not sent.
    if (m_link)
        asio::post(m_network->Inner().Io, [link = m_link] { link->End("the connection was dropped"); });
}

std::vector<json> ZKRoomConnection::Poll()
{
    std::vector<json> out;
    if (!m_link)
        return out;
    std::lock_guard lock(m_link->InboxMutex);
    // Swapping takes everything at once and holds the lock only briefly, so the network thread is
    // hardly delayed.
    out.swap(m_link->Inbox);
    return out;
}
