#pragma once
// An impostor on 127.0.0.1 that poses as the school's PostgreSQL server, to
// prove that no connection of the program gives it a password.
//
//   NoTls:      answers PostgreSQL's SSLRequest with 'N' and then asks for
//               the password in clear text (AuthenticationCleartextPassword);
//               a password message that arrives is recorded.
//   SelfSigned: answers 'S' and hands the connection to `openssl s_server`
//               with a certificate of its own making, which prints whatever
//               arrives once TLS stands.
//
// passwordSeen() tells whether anything of a password reached it; tried()
// how many connections it took. Everything ends with the object.

#include <QDir>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <cstring>
#include <thread>
#include <vector>

namespace quadrivo::testing {

class FakeServer {
public:
    enum class Kind { NoTls, SelfSigned };

    explicit FakeServer(Kind kind) : kind_(kind)
    {
        listener_ = listenOn(&port_);
        if (kind_ == Kind::SelfSigned)
            startTlsServer();
        thread_ = std::thread([this] { serve(); });
    }
    ~FakeServer()
    {
        stop_ = true;
        thread_.join();
        ::close(listener_);
        if (tls_.state() != QProcess::NotRunning) {
            tls_.kill();
            tls_.waitForFinished(5000);
        }
    }
    FakeServer(const FakeServer &) = delete;
    FakeServer &operator=(const FakeServer &) = delete;

    int port() const { return port_; }
    int tried() const { return tried_; }
    bool passwordSeen()
    {
        if (kind_ == Kind::SelfSigned && tls_.state() != QProcess::NotRunning)
            received_ += tls_.readAllStandardOutput();
        return passwordSeen_ || !received_.isEmpty();
    }
    // What `openssl s_server` received over TLS (nothing, as it should be).
    QByteArray received() const { return received_; }

private:
    static int listenOn(int *port)
    {
        const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t size = sizeof address;
        ::bind(fd, reinterpret_cast<sockaddr *>(&address), size);
        ::listen(fd, 16);
        ::getsockname(fd, reinterpret_cast<sockaddr *>(&address), &size);
        *port = ntohs(address.sin_port);
        return fd;
    }

    void startTlsServer()
    {
        const QString openssl = QStandardPaths::findExecutable(QStringLiteral("openssl"));
        const QString key = folder_.filePath(QStringLiteral("self.key")), cert = folder_.filePath(QStringLiteral("self.crt"));
        QProcess make;
        make.start(openssl, {QStringLiteral("req"), QStringLiteral("-x509"), QStringLiteral("-newkey"), QStringLiteral("ec"),
                             QStringLiteral("-pkeyopt"), QStringLiteral("ec_paramgen_curve:prime256v1"),
                             QStringLiteral("-nodes"), QStringLiteral("-keyout"), key, QStringLiteral("-out"), cert,
                             QStringLiteral("-days"), QStringLiteral("2"), QStringLiteral("-subj"),
                             QStringLiteral("/CN=127.0.0.1"), QStringLiteral("-addext"),
                             QStringLiteral("subjectAltName=DNS:localhost,IP:127.0.0.1")});
        make.waitForFinished(60000);
        // A port of its own, which only the relay below reaches.
        const int probe = listenOn(&tlsPort_);
        ::close(probe);
        tls_.start(openssl, {QStringLiteral("s_server"), QStringLiteral("-quiet"), QStringLiteral("-accept"),
                             QStringLiteral("127.0.0.1:%1").arg(tlsPort_), QStringLiteral("-cert"), cert,
                             QStringLiteral("-key"), key});
        tls_.waitForStarted(10000);
    }

    static bool readExactly(int fd, char *into, std::size_t n)
    {
        std::size_t got = 0;
        while (got < n) {
            pollfd p{fd, POLLIN, 0};
            if (::poll(&p, 1, 5000) != 1)
                return false;
            const ssize_t r = ::recv(fd, into + got, n - got, 0);
            if (r <= 0)
                return false;
            got += std::size_t(r);
        }
        return true;
    }

    // Shuttles bytes between the client and `openssl s_server` until one ends.
    void relay(int client)
    {
        int server = -1;
        for (int attempt = 0; attempt < 200 && server < 0 && !stop_; ++attempt) {
            server = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
            sockaddr_in address{};
            address.sin_family = AF_INET;
            address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
            address.sin_port = htons(std::uint16_t(tlsPort_));
            if (::connect(server, reinterpret_cast<sockaddr *>(&address), sizeof address) != 0) {
                ::close(server);
                server = -1;
                std::this_thread::sleep_for(std::chrono::milliseconds(50)); // s_server still starting
            }
        }
        if (server < 0)
            return;
        char buffer[4096];
        for (bool open = true; open && !stop_;) {
            pollfd p[2] = {{client, POLLIN, 0}, {server, POLLIN, 0}};
            if (::poll(p, 2, 200) <= 0)
                continue;
            for (int i = 0; i < 2 && open; ++i)
                if (p[i].revents) {
                    const ssize_t r = ::recv(p[i].fd, buffer, sizeof buffer, 0);
                    open = r > 0 && ::send(p[1 - i].fd, buffer, std::size_t(r), MSG_NOSIGNAL) == r;
                }
        }
        ::close(server);
    }

    void take(int client)
    {
        ++tried_;
        char request[8];
        if (!readExactly(client, request, sizeof request))
            return;
        const bool sslRequest = std::memcmp(request, "\0\0\0\x08\x04\xd2\x16\x2f", 8) == 0;
        if (sslRequest && kind_ == Kind::SelfSigned) {
            ::send(client, "S", 1, MSG_NOSIGNAL);
            relay(client);
            return;
        }
        char length[4];
        if (sslRequest) {
            ::send(client, "N", 1, MSG_NOSIGNAL);
            if (!readExactly(client, length, 4))
                return;
        } else {
            std::memcpy(length, request, 4);
        }
        // The rest of the startup packet, then: the password in clear, please.
        const std::uint32_t size = ntohl(*reinterpret_cast<std::uint32_t *>(length));
        std::vector<char> rest(size > 8 ? size - (sslRequest ? 4 : 8) : 0);
        if (!rest.empty() && !readExactly(client, rest.data(), rest.size()))
            return;
        const char ask[] = {'R', 0, 0, 0, 8, 0, 0, 0, 3};
        ::send(client, ask, sizeof ask, MSG_NOSIGNAL);
        char type = 0;
        if (readExactly(client, &type, 1) && type == 'p')
            passwordSeen_ = true;
    }

    void serve()
    {
        while (!stop_) {
            pollfd p{listener_, POLLIN, 0};
            if (::poll(&p, 1, 100) != 1)
                continue;
            const int client = ::accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC);
            if (client < 0)
                continue;
            take(client);
            ::close(client);
        }
    }

    Kind kind_;
    QTemporaryDir folder_;
    QProcess tls_;
    int tlsPort_ = 0;
    int listener_ = -1;
    int port_ = 0;
    std::atomic<int> tried_{0};
    std::atomic<bool> passwordSeen_{false};
    std::atomic<bool> stop_{false};
    QByteArray received_;
    std::thread thread_;
};

} // namespace quadrivo::testing
