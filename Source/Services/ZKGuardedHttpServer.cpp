/*
 * Serves HTTP or TLS connections through httplib, bounding how many are open, how many one address
 * is served at once, and how long a wait may last. The accepting thread queues each connection in
 * a BoundedPool; a worker then runs process_and_close_socket, which takes an address slot, wraps
 * the socket in a GuardedStream and loops over its requests. Two thread-local variables carry what
 * httplib's calls have no parameter for: s_refuse marks a connection that is only to be closed,
 * and t_current lets HeadersRead find the stream its thread is serving.
 */
#include "ZKGuardedHttpServer.h"

#include "engine/Log.h"

#include <openssl/err.h>
#include <openssl/ssl.h>

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <bit>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <optional>
#include <string_view>
#include <thread>
#include <vector>

namespace
{
using Clock = std::chrono::steady_clock;

// A wait is cut into slices this long, so a stopping server is not held up.
constexpr std::chrono::milliseconds WaitSlice{100};

// Workers of a fixed number; a connection past the cap is handed back to the
// accepting thread to be closed unread, so a flood cannot queue without end.
class BoundedPool final : public httplib::TaskQueue
{
public:
    BoundedPool(int workers, int cap, std::shared_ptr<std::atomic<int>> open)
        : m_cap(cap), m_open(std::move(open))
    {
        for (int i = 0; i < workers; ++i)
            m_threads.emplace_back([this] { Work(); });
    }
    // Destroying a joinable std::thread terminates the process, so the workers are joined here
    // too; after an earlier shutdown none is joinable and this does nothing.
    ~BoundedPool() override { shutdown(); }

    // Workers only lower the count, so the check and the later increment need no common lock while
    // a single thread enqueues. With a cap of 512, a connection arriving at 511 is admitted and
    // the next one is refused.
    void enqueue(std::function<void()> fn) override
    {
        if (m_open->load() >= m_cap)
        {
            // The job owns the socket, so dropping it would leak the descriptor; it runs right
            // here instead, and process_and_close_socket sees the flag and closes.
            s_refuse = true;
            fn();
            s_refuse = false;
            return;
        }
        // Counted before the job becomes visible, or a quick worker could decrement first.
        ++*m_open;
        {
            std::lock_guard lock(m_mutex);
            m_jobs.push_back(std::move(fn));
        }
        m_wake.notify_one();
    }
    // Jobs still queued are run, not dropped, so that their sockets get closed; this returns once
    // every worker has finished.
    void shutdown() override
    {
        {
            std::lock_guard lock(m_mutex);
            m_stopping = true;
        }
        m_wake.notify_all();
        for (std::thread& t : m_threads)
            if (t.joinable())
                t.join();
    }

    // Set on the accepting thread while it closes a connection past the cap.
    static thread_local bool s_refuse;

private:
    void Work()
    {
        for (;;)
        {
            std::function<void()> job;
            {
                std::unique_lock lock(m_mutex);
                m_wake.wait(lock, [this] { return m_stopping || !m_jobs.empty(); });
                // Waking to an empty queue can only mean stopping; while jobs remain, even a
                // stopping pool goes on taking them.
                if (m_jobs.empty())
                    return;
                job = std::move(m_jobs.front());
                m_jobs.pop_front();
            }
            job();
            // Lowered only after the job has ended, so the count covers waiting and running
            // connections alike.
            --*m_open;
        }
    }

    const int m_cap;
    std::shared_ptr<std::atomic<int>> m_open;
    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::deque<std::function<void()>> m_jobs;
    bool m_stopping = false;
    std::vector<std::thread> m_threads;
};
thread_local bool BoundedPool::s_refuse = false;

class GuardedStream;
// Non-null only while this thread is inside the request loop of process_and_close_socket.
thread_local GuardedStream* t_current = nullptr;

// One connection: non-blocking, buffered, every wait bounded by the
// request's deadline; plain or over TLS.
class GuardedStream final : public httplib::Stream
{
public:
    // Limits and server socket are held by reference and must outlive the stream; the SSL object
    // is borrowed and freed by the caller.
    GuardedStream(socket_t sock, SSL* ssl, const ZKServerLimits& limits, const std::atomic<socket_t>& server)
        : m_sock(sock), m_ssl(ssl), m_limits(limits), m_server(server)
    {
    }

    // Leaves m_closeAfter alone: once set, it holds for the rest of the connection.
    void StartRequest()
    {
        m_deadline = Clock::now() + m_limits.HeaderDeadline;
        m_answering = false;
    }
    // The request could not be read whole (its deadline passed, or it was
    // malformed): its answer closes the connection, so what the client sends
    // after it is never read as another request.
    bool CloseAfterAnswer() const { return m_closeAfter; }
    // The body's time counts from now, not from the request's start: headers that took 9 s still
    // leave a body limit of 30 s the full 30.
    void HeadersRead() { m_deadline = Clock::now() + m_limits.BodyDeadline; }
    // Between requests: data already buffered (sent back to back) counts.
    bool AwaitNextRequest()
    {
        // poll() sees only the socket, not bytes OpenSSL has already decrypted; without this test
        // a request held there would sit until the idle timeout.
        if (m_begin < m_end || (m_ssl && SSL_pending(m_ssl) > 0))
            return true;
        return Wait(POLLIN, Clock::now() + m_limits.IdleTimeout);
    }
    bool Handshake()
    {
        m_deadline = Clock::now() + m_limits.HeaderDeadline;
        for (;;)
        {
            const int rc = SSL_accept(m_ssl);
            if (rc == 1)
                return true;
            const int error = SSL_get_error(m_ssl, rc);
            // TLS may need either direction next, so the wait follows what OpenSSL asked for; any
            // other error, or a wait that runs out, fails the handshake.
            if (error == SSL_ERROR_WANT_READ ? !Wait(POLLIN, m_deadline)
                : error == SSL_ERROR_WANT_WRITE ? !Wait(POLLOUT, m_deadline)
                                                : true)
                return false;
        }
    }

    // May block until the request's deadline. The interface is const, yet finding out means
    // reading bytes into the buffer, hence the cast.
    bool is_readable() const override { return m_begin < m_end || const_cast<GuardedStream*>(this)->Fill(); }
    bool is_writable() const override { return Wait(POLLOUT, Clock::now() + WriteTimeout()); }
    // Hands out at most what is buffered, so a short count is normal. A closed peer and a passed
    // deadline both give -1.
    ssize_t read(char* ptr, size_t size) override
    {
        if (m_begin == m_end && !Fill())
            return -1;
        const size_t n = std::min(size, m_end - m_begin);
        std::copy_n(m_buffer + m_begin, n, ptr);
        m_begin += n;
        return static_cast<ssize_t>(n);
    }
    ssize_t write(const char* ptr, size_t size) override
    {
        // The status line and headers of an answer come in one piece.
        std::string head;
        if (!m_answering)
        {
            // Only the first write after StartRequest is looked at as a head; later ones are body
            // and pass through unchanged.
            m_answering = true;
            head = CloseIfUnread(std::string_view(ptr, size));
            // The caller counts what it handed over, not the rewritten text.
            if (m_closeAfter && !head.empty())
                return WriteAll(head.data(), head.size()) == static_cast<ssize_t>(head.size())
                           ? static_cast<ssize_t>(size)
                           : -1;
        }
        return WriteAll(ptr, size);
    }
    // One time limit covers the whole call, however many pieces it takes. On failure the count
    // sent so far is returned, or -1 if nothing went out.
    ssize_t WriteAll(const char* ptr, size_t size)
    {
        const auto until = Clock::now() + WriteTimeout();
        size_t done = 0;
        while (done < size)
        {
            // After a wait the same pointer and length are passed again, which OpenSSL by default
            // requires when a write is retried.
            const ssize_t n = Send(ptr + done, size - done);
            if (n > 0)
            {
                done += static_cast<size_t>(n);
                continue;
            }
            if (n == 0 || !Wait(m_wantRead ? POLLIN : POLLOUT, until))
                return done > 0 ? static_cast<ssize_t>(done) : -1;
        }
        return static_cast<ssize_t>(done);
    }
    void get_remote_ip_and_port(std::string& ip, int& port) const override { Address(false, ip, port); }
    void get_local_ip_and_port(std::string& ip, int& port) const override { Address(true, ip, port); }
    socket_t socket() const override { return m_sock; }

private:
    // An answer to a request that was not read whole says the connection closes.
    std::string CloseIfUnread(std::string_view head)
    {
        // Returns the text to send in place of `head`, or nothing when the original can go out as
        // it is.
        constexpr std::string_view Line = "HTTP/1.1 ";
        if (head.substr(0, Line.size()) != Line)
            return {};
        const std::string_view code = head.substr(Line.size(), 3);
        // The flag may already be set by a read that failed. Otherwise the status decides:
        // "HTTP/1.1 413 ..." yields "413", an answer given with the body possibly still on its
        // way.
        m_closeAfter = m_closeAfter || code == "400" || code == "408" || code == "413" || code == "414" ||
                       code == "431";
        if (!m_closeAfter)
            return {};
        std::string text(head);
        constexpr std::string_view KeepAlive = "\r\nKeep-Alive: ";
        // Turns "\r\nKeep-Alive: timeout=5, max=100" into "\r\nConnection: close", keeping the
        // line end that follows. Without such a header the text is returned unchanged, and the
        // connection still closes.
        if (const size_t at = text.find(KeepAlive); at != std::string::npos)
        {
            const size_t end = text.find("\r\n", at + KeepAlive.size());
            if (end != std::string::npos)
                text.replace(at, end - at, "\r\nConnection: close");
        }
        return text;
    }
    static std::chrono::milliseconds WriteTimeout() { return std::chrono::milliseconds(5'000); }

    // Waits for the socket until `until`, in slices, giving up when the server stops.
    bool Wait(short events, Clock::time_point until) const
    {
        for (;;)
        {
            // Looked at before every slice, so a stop is noticed within about 100 ms even in a
            // long wait.
            if (m_server.load() == INVALID_SOCKET)
                return false;
            // The cast drops fractions, so less than 1 ms left counts as expired instead of
            // polling with a zero timeout.
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(until - Clock::now());
            if (left.count() <= 0)
                return false;
            pollfd p{m_sock, events, 0};
            // With 250 ms left the slices are 100, 100 and about 50 ms. A positive result can also
            // mean an error or hang-up, which the next read or write then reports.
            const int rc = ::poll(&p, 1, static_cast<int>(std::min(left, WaitSlice).count()));
            if (rc > 0)
                return true;
            if (rc < 0 && errno != EINTR)
                return false;
        }
    }
    // More bytes into the empty buffer, before the request's deadline.
    bool Fill()
    {
        // To be called only with the buffer used up, since resetting the indexes discards anything
        // unread.
        m_begin = m_end = 0;
        for (;;)
        {
            const ssize_t n = Receive(m_buffer, sizeof m_buffer);
            if (n > 0)
            {
                m_end = static_cast<size_t>(n);
                return true;
            }
            // A TLS read can be held up by a pending write, so the wait may be for writability.
            if (n == 0 || !Wait(m_wantWrite ? POLLOUT : POLLIN, m_deadline))
            {
                // The request is now incomplete; this makes any answer to it announce the close
                // and ends the request loop afterwards.
                m_closeAfter = true;
                return false;
            }
        }
    }
    // > 0 bytes moved; 0 the peer closed or failed; < 0 try again after a wait.
    ssize_t Receive(char* ptr, size_t size)
    {
        m_wantWrite = false;
        if (m_ssl)
        {
            const int n = SSL_read(m_ssl, ptr, static_cast<int>(size));
            if (n > 0)
                return n;
            const int error = SSL_get_error(m_ssl, n);
            m_wantWrite = error == SSL_ERROR_WANT_WRITE;
            return error == SSL_ERROR_WANT_READ || m_wantWrite ? -1 : 0;
        }
        const ssize_t n = ::recv(m_sock, ptr, size, 0);
        if (n >= 0)
            return n;
        return errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR ? -1 : 0;
    }
    ssize_t Send(const char* ptr, size_t size)
    {
        m_wantRead = false;
        if (m_ssl)
        {
            const int n = SSL_write(m_ssl, ptr, static_cast<int>(size));
            if (n > 0)
                return n;
            const int error = SSL_get_error(m_ssl, n);
            m_wantRead = error == SSL_ERROR_WANT_READ;
            return error == SSL_ERROR_WANT_WRITE || m_wantRead ? -1 : 0;
        }
        // Without MSG_NOSIGNAL, sending to a peer that has closed would raise SIGPIPE, which by
        // default kills the process; this way it is an ordinary error.
        const ssize_t n = ::send(m_sock, ptr, size, MSG_NOSIGNAL);
        if (n >= 0)
            return n;
        return errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR ? -1 : 0;
    }
    // On failure, or for another address family, the address stays empty and the port 0.
    void Address(bool local, std::string& ip, int& port) const
    {
        sockaddr_storage addr{};
        socklen_t len = sizeof addr;
        ip.clear();
        port = 0;
        if ((local ? getsockname(m_sock, reinterpret_cast<sockaddr*>(&addr), &len)
                   : getpeername(m_sock, reinterpret_cast<sockaddr*>(&addr), &len)) != 0)
            return;
        char text[INET6_ADDRSTRLEN] = {};
        if (addr.ss_family == AF_INET)
        {
            const auto* in = reinterpret_cast<const sockaddr_in*>(&addr);
            inet_ntop(AF_INET, &in->sin_addr, text, sizeof text);
            port = ntohs(in->sin_port);
        }
        else if (addr.ss_family == AF_INET6)
        {
            const auto* in = reinterpret_cast<const sockaddr_in6*>(&addr);
            inet_ntop(AF_INET6, &in->sin6_addr, text, sizeof text);
            port = ntohs(in->sin6_port);
        }
        ip = text;
    }

    socket_t m_sock;
    SSL* m_ssl;
    const ZKServerLimits& m_limits;
    const std::atomic<socket_t>& m_server;
    Clock::time_point m_deadline = Clock::now();
    char m_buffer[16 * 1024];
    // Unread bytes lie in [m_begin, m_end) of the buffer; equal indexes mean it is empty.
    size_t m_begin = 0;
    size_t m_end = 0;
    // What the last Send or Receive was held up by when TLS needed the opposite direction; each
    // call clears its own flag first.
    bool m_wantRead = false;
    bool m_wantWrite = false;
    bool m_answering = false;
    bool m_closeAfter = false;
};
} // namespace

ZKGuardedHttpServer::ZKGuardedHttpServer(const ZKServerLimits& limits) : m_limits(limits)
{
    // Runs when httplib starts listening, and httplib owns the pool it returns. The counter is
    // shared, so it lives as long as either the pool or the server needs it.
    new_task_queue = [this] { return new BoundedPool(m_limits.Workers, m_limits.MaxConnections, m_open); };
    set_keep_alive_max_count(static_cast<size_t>(std::max(1, m_limits.MaxRequestsPerConnection)));
}

ZKGuardedHttpServer::~ZKGuardedHttpServer()
{
    SSL_CTX_free(m_tls);
}

// The new context is completed before it replaces the old one, so a failure leaves the present
// setup as it was.
engine::Status ZKGuardedHttpServer::UseTls(const std::string& certificateFile, const std::string& keyFile)
{
    SSL_CTX* ctx = SSL_CTX_new(TLS_server_method());
    if (!ctx)
        return engine::MakeError("no TLS context");
    SSL_CTX_set_min_proto_version(ctx, TLS1_2_VERSION);
    // Renegotiation would let a client demand costly handshakes over and over, and compression can
    // reveal content through its length.
    SSL_CTX_set_options(ctx, SSL_OP_NO_COMPRESSION | SSL_OP_NO_RENEGOTIATION);
    if (SSL_CTX_use_certificate_chain_file(ctx, certificateFile.c_str()) != 1 ||
        SSL_CTX_use_PrivateKey_file(ctx, keyFile.c_str(), SSL_FILETYPE_PEM) != 1 ||
        SSL_CTX_check_private_key(ctx) != 1)
    {
        // OpenSSL keeps errors in a per-thread queue, where leftovers could mislead a later
        // SSL_get_error on this thread.
        ERR_clear_error();
        SSL_CTX_free(ctx);
        return engine::MakeError("the certificate or its key cannot be used", certificateFile);
    }
    // Each SSL object holds its own reference to its context, so connections already running keep
    // the old one.
    SSL_CTX_free(m_tls);
    m_tls = ctx;
    return {};
}

void ZKGuardedHttpServer::HeadersRead()
{
    if (t_current)
        t_current->HeadersRead();
}

// Counts the connection under its peer's address, or returns nullopt when that address is at its
// limit. The slot gives the place back in its destructor.
std::optional<ZKGuardedHttpServer::AddressSlot> ZKGuardedHttpServer::TakeAddressSlot(socket_t sock)
{
    sockaddr_storage addr{};
    socklen_t len = sizeof addr;
    std::string key;
    if (getpeername(sock, reinterpret_cast<sockaddr*>(&addr), &len) == 0)
    {
        if (addr.ss_family == AF_INET)
        {
            const auto* in = reinterpret_cast<const sockaddr_in*>(&addr);
            // The raw address bytes, 4 here and 16 for IPv6, without the port, since a client's
            // connections each come from a different one.
            key.assign(reinterpret_cast<const char*>(&in->sin_addr), sizeof in->sin_addr);
        }
        else if (addr.ss_family == AF_INET6)
        {
            const auto* in = reinterpret_cast<const sockaddr_in6*>(&addr);
            key.assign(reinterpret_cast<const char*>(&in->sin6_addr), sizeof in->sin6_addr);
        }
    }
    std::lock_guard lock(m_addressMutex);
    int& open = m_perAddress[key];
    // With a limit of 16, the sixteenth connection finds 15 and gets in; the seventeenth finds 16
    // and is refused.
    if (open >= std::max(1, m_limits.MaxConnectionsPerAddress))
    {
        if (open == 0)
            m_perAddress.erase(key);
        // Logs only when the total is a power of two (1, 2, 4, 8 and so on), so a flood of
        // refusals cannot flood the log.
        if (const uint64_t n = ++m_refusedPerAddress; std::has_single_bit(n))
            engine::Log::Warning("backend: a connection past the " + std::to_string(m_limits.MaxConnectionsPerAddress) +
                                 " open from one address was closed unread (" + std::to_string(n) + " so far)");
        return std::nullopt;
    }
    ++open;
    return AddressSlot(this, std::move(key));
}

void ZKGuardedHttpServer::ReleaseAddressSlot(const std::string& key)
{
    std::lock_guard lock(m_addressMutex);
    // Erasing at zero keeps the table down to addresses that hold a slot.
    if (auto it = m_perAddress.find(key); it != m_perAddress.end() && --it->second <= 0)
        m_perAddress.erase(it);
}

bool ZKGuardedHttpServer::process_and_close_socket(socket_t sock)
{
    // Here the accepting thread is running the job, so nothing may block: no handshake, no read,
    // no answer.
    if (BoundedPool::s_refuse)
    {
        if (const uint64_t n = ++m_refused; std::has_single_bit(n))
            engine::Log::Warning("backend: a connection past the " + std::to_string(m_limits.MaxConnections) +
                                 " open was closed unread (" + std::to_string(n) + " so far)");
        ::shutdown(sock, SHUT_RDWR);
        ::close(sock);
        return false;
    }
    // Declared outside the inner scope, so the place is given back only after the socket has been
    // closed.
    const std::optional<AddressSlot> slot = TakeAddressSlot(sock);
    if (!slot)
    {
        ::shutdown(sock, SHUT_RDWR);
        ::close(sock);
        return false;
    }
    ::fcntl(sock, F_SETFL, ::fcntl(sock, F_GETFL, 0) | O_NONBLOCK);
    SSL* ssl = nullptr;
    if (m_tls)
    {
        ssl = SSL_new(m_tls);
        if (ssl)
            SSL_set_fd(ssl, sock);
    }
    bool ok = false;
    {
        // The scope ends the stream before SSL_free, as it keeps a bare pointer to the SSL object.
        GuardedStream stream(sock, ssl, m_limits, svr_sock_);
        // If SSL_new failed, ssl is null although TLS is on; the connection is then closed, never
        // served in plain text.
        if (!m_tls || (ssl && stream.Handshake()))
        {
            t_current = &stream;
            for (int served = 0; served < m_limits.MaxRequestsPerConnection && svr_sock_ != INVALID_SOCKET;
                 ++served)
            {
                if (!stream.AwaitNextRequest())
                    break;
                stream.StartRequest();
                bool closed = false;
                // The second argument marks the last request allowed: with a limit of 100 it is
                // true when served is 99, so the answer can announce the close.
                ok = process_request(stream, served + 1 == m_limits.MaxRequestsPerConnection, closed, nullptr);
                if (!ok || closed || stream.CloseAfterAnswer())
                    break;
            }
            // The worker goes on to other connections, and the pointer would otherwise dangle once
            // the stream is gone.
            t_current = nullptr;
        }
    }
    if (ssl)
    {
        // Called once, this sends the closing notice without waiting for the peer's.
        SSL_shutdown(ssl);
        SSL_free(ssl);
    }
    ::shutdown(sock, SHUT_RDWR);
    ::close(sock);
    return ok;
}
