#include "service/ServiceTest.h"

#include <QSslSocket>
#include <QTimer>
#include <QUrl>

#include <memory>

namespace ostrel {
namespace {

struct ServiceConnections : ServiceTest
{
    /// Connected, and silent ever after.
    std::unique_ptr<QTcpSocket> Idle() const
    {
        auto socket = std::make_unique<QTcpSocket>();
        socket->connectToHost("127.0.0.1", QUrl(service.Url()).port());
        EXPECT_TRUE(socket->waitForConnected());
        return socket;
    }

    /// Through the handshake.
    std::unique_ptr<QSslSocket> Encrypted() const
    {
        auto socket = std::make_unique<QSslSocket>();
        socket->setPeerVerifyMode(QSslSocket::VerifyNone);
        socket->connectToHostEncrypted("127.0.0.1", QUrl(service.Url()).port());
        EXPECT_TRUE(socket->waitForEncrypted());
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

} // namespace
} // namespace ostrel
