#include "service/ServiceTest.h"

#include <QTimer>

namespace ostrel {
namespace {

struct ServiceConnections : ServiceTest
{
    using ServiceTest::ServiceTest;

    /// Connected, and silent ever after.
    std::unique_ptr<QTcpSocket> Idle(const char* from = "127.0.0.1") const
    {
        auto socket = std::make_unique<QTcpSocket>();
        EXPECT_TRUE(socket->bind(QHostAddress(from)));
        socket->connectToHost("127.0.0.1", QUrl(service.Url()).port());
        EXPECT_TRUE(socket->waitForConnected());
        return socket;
    }

    /// Everything the service sends until it closes the connection.
    static QByteArray ReadUntilClosed(QSslSocket& socket)
    {
        QByteArray answers;
        while (socket.state() == QTcpSocket::ConnectedState && socket.waitForReadyRead())
            answers += socket.readAll();
        return answers + socket.readAll();
    }

    /// Through the handshake, and then the first bytes of a head that never ends.
    std::unique_ptr<QSslSocket> Slow() const
    {
        auto socket = Encrypted();
        socket->write("GET /scenarios?count=1 HTTP/1.1\r\nHost: loc");
        EXPECT_TRUE(socket->waitForBytesWritten());
        return socket;
    }

    HttpReply GetWithHeaders(qsizetype bytes) const
    {
        HttpRequest request = HttpRequest::Get(service.Url() + "/scenarios?count=1");
        for (int index = 0; index * 1024 < bytes; ++index)
            request.headers["X-Filler-" + QByteArray::number(index)] = QByteArray(1000, 'x');
        return Send(request);
    }
};

TEST_F(ServiceConnections, AnswerWhileMoreClientsThanWorkersStallTheirRequests)
{
    std::vector<std::unique_ptr<QTcpSocket>> idle;
    std::vector<std::unique_ptr<QSslSocket>> slow;
    for (int index = 0; index < 32; ++index) {
        idle.push_back(Idle());
        slow.push_back(Slow());
    }
    // A byte now and then, which would keep a worker waiting for the next one for ever.
    QTimer trickle;
    QObject::connect(&trickle, &QTimer::timeout, [&] {
        for (const auto& socket : slow)
            socket->write("x");
    });
    trickle.start(std::chrono::seconds(1));

    EXPECT_EQ(Get("/scenarios?count=1").status, 200);
    // Else the answer had to wait until the service gave up on some of them.
    const auto isConnected = [](const auto& socket) { return socket->state() == QTcpSocket::ConnectedState; };
    EXPECT_TRUE(std::ranges::all_of(idle, isConnected));
    EXPECT_TRUE(std::ranges::all_of(slow, isConnected));
}

TEST_F(ServiceConnections, DropTheOldestSilentClientsOfAnAddressThatTakesTooMany)
{
    std::vector<std::unique_ptr<QTcpSocket>> idle;
    idle.reserve(120);
    for (int index = 0; index < 120; ++index)
        idle.push_back(Idle());
    EXPECT_EQ(Get("/scenarios?count=1").status, 200);

    for (int index = 0; index < 16; ++index)
        EXPECT_TRUE(idle[index]->state() == QTcpSocket::UnconnectedState || idle[index]->waitForDisconnected())
            << index;
    EXPECT_EQ(idle.back()->state(), QTcpSocket::ConnectedState);
}

TEST_F(ServiceConnections, AnswerRequestsOneAfterAnotherOnOneConnectionUntilTheClientEndsIt)
{
    const auto socket = Encrypted();
    // The second is sent before the first is answered, and the third asks to close the connection.
    const QByteArray request = "GET /scenarios?count=1 HTTP/1.1\r\nHost: localhost\r\n";
    socket->write(request + "\r\n" + request + "\r\n");
    socket->write(request + "Connection: close\r\n\r\n");

    const QByteArray answers = ReadUntilClosed(*socket);
    EXPECT_EQ(answers.count("HTTP/1.1 200 OK"), 3);
    EXPECT_EQ(answers.count("Connection: keep-alive"), 2);
    EXPECT_TRUE(answers.endsWith(R"("scenarioMetaDataArray":[]})"));
}

TEST_F(ServiceConnections, SayWhichAnswerIsTheLastOfAConnection)
{
    const auto socket = Encrypted();
    for (int request = 0; request < 101; ++request)
        socket->write("GET /icon?id=0 HTTP/1.1\r\nHost: localhost\r\n\r\n");

    const QByteArray answers = ReadUntilClosed(*socket);
    // A client that was not told would send its next request into the closing connection.
    EXPECT_EQ(answers.count("HTTP/1.1 404"), 100);
    EXPECT_EQ(answers.count("Connection: keep-alive"), 99);
    EXPECT_EQ(answers.count("Connection: close"), 1);
}

TEST_F(ServiceConnections, RefuseAHeadBeyondItsLimitWithoutReadingIt)
{
    const struct
    {
        qsizetype headerBytes;
        int status;
    } cases[] = {{60 << 10, 200}, {70 << 10, 431}, {4 << 20, 431}};
    for (const auto& c : cases) {
        const HttpReply reply = GetWithHeaders(c.headerBytes);
        EXPECT_EQ(reply.status, c.status) << c.headerBytes;
        EXPECT_EQ(ErrorOf(reply).isEmpty(), c.status == 200) << c.headerBytes;
    }
    EXPECT_EQ(Get("/scenarios?count=1").status, 200);
}

struct ServiceBehindAProxy : ServiceConnections
{
    static constexpr const char* proxy = "127.0.0.2";
    static constexpr const char* stranger = "127.0.0.3";

    ServiceBehindAProxy() : ServiceConnections({"--trusted-proxies", QString("::1, ") + proxy}) {}

    /// The status of a request for a reset mail to a new address, sent on a connection and naming a client.
    int AskForMail(QSslSocket& socket, const QByteArray& forwarded)
    {
        socket.write("GET /account/forgot?email=nobody" + QByteArray::number(++mails) +
                     "%40example.org HTTP/1.1\r\nHost: localhost\r\nX-Forwarded-For: " + forwarded +
                     "\r\nConnection: close\r\n\r\n");
        return ReadUntilClosed(socket).split(' ').value(1).toInt();
    }
    int AskForMail(const char* from, const QByteArray& forwarded) { return AskForMail(*Encrypted(from), forwarded); }

    int mails = 0;
};

TEST_F(ServiceBehindAProxy, CountEachClientOfATrustedProxyAloneAndAStrangerAsItself)
{
    // Each address may ask for 30 mails an hour. The proxy appends the address it was reached from to whatever the
    // client sent.
    for (int request = 0; request < 30; ++request)
        EXPECT_EQ(AskForMail(proxy, "198.51.100.9, 198.51.100.1"), 200) << request;
    EXPECT_EQ(AskForMail(proxy, "198.51.100.1"), 429);
    EXPECT_EQ(AskForMail(proxy, "198.51.100.2"), 200);

    for (int request = 0; request < 30; ++request)
        EXPECT_EQ(AskForMail(stranger, "198.51.100." + QByteArray::number(10 + request)), 200) << request;
    EXPECT_EQ(AskForMail(stranger, "198.51.100.3"), 429);
    EXPECT_EQ(AskForMail(proxy, "198.51.100.3"), 200);
}

TEST_F(ServiceBehindAProxy, LetATrustedProxyHoldTheConnectionsOfManyClients)
{
    const auto first = Encrypted(proxy);
    std::vector<std::unique_ptr<QTcpSocket>> idle;
    idle.reserve(120);
    for (int index = 0; index < 120; ++index)
        idle.push_back(Idle(proxy));
    // From any other address, the oldest silent connections would have been dropped by now.
    EXPECT_EQ(AskForMail(*first, "198.51.100.1"), 200);
}

struct ServiceWithAShortHeadDeadline : ServiceConnections
{
    ServiceWithAShortHeadDeadline() : ServiceConnections({"--head-deadline", "1"}) {}
};

TEST_F(ServiceWithAShortHeadDeadline, CloseAConnectionWhoseHeadTakesLongerThanTheDeadline)
{
    const auto slow = Slow();
    QTimer trickle;
    QObject::connect(&trickle, &QTimer::timeout, [&] { slow->write("x"); });
    trickle.start(std::chrono::milliseconds(100));
    // The usual deadline is ten seconds, so it would still be open.
    EXPECT_TRUE(slow->waitForDisconnected(5'000));
    EXPECT_EQ(Get("/scenarios?count=1").status, 200);
}

} // namespace
} // namespace ostrel
