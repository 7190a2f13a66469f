#include "foundation/io/ZipManager.h"
#include "online/ClientTest.h"
#include "robustness/fuzzing/Fuzz.h"
#include "robustness/fuzzing/RawClient.h"
#include "support/Files.h"
#include "support/online/RunningService.h"

#include <QUrl>

namespace ostrel::server {
namespace {

/// Stands for the session, which differs from run to run.
constexpr auto sessionMark = "SESSION";
/// An input holds several requests, which are sent at once, each on a connection of its own.
constexpr auto requestSeparator = "\n-- next request --\n";
constexpr int connections = 4;

struct SampleRequest
{
    QByteArray method;
    QByteArray target;
    QByteArray contentType;
    QByteArray body;
    /// For a file, which travels in a multipart body.
    bool isUpload = false;
};

constexpr auto formType = "application/x-www-form-urlencoded";

std::vector<SampleRequest> UsualRequests(const QByteArray& archive)
{
    const QByteArray record = R"("title":"Dam","description":"d","tags":["English","War"],"visibility":0}]})";
    const QByteArray multipart = "multipart/form-data; boundary=cut";
    return {
        {"GET", "/scenarios?count=2&from=0&search=a&uid=1&tab=new&category=English&language=English"},
        {"GET", "/icon?id=1"},
        {"GET", "/archive?id=1&expires=99999999999&signature=00"},
        {"GET", "/account/confirm?token=00"},
        {"GET", "/account/reset?token=00"},
        {"GET", "/account/forgot?email=second%40example.org"},
        {"POST", "/account/reconfirm?email=first%40example.org"},
        {"POST", "/account/logout?sid=00"},
        {"POST", "/account/erasure/confirm?token=00"},
        {"POST", "/account/login?token=SESSION"},
        {"POST", "/scenarios_download?sid=SESSION", formType, "id=1"},
        {"POST", "/scenarios?sid=SESSION", "application/json", R"({"scenarioMetaDataArray":[{"uniqId":1,)" + record},
        {"POST", "/scenarios?sid=SESSION&type=icon&id=1", multipart, Png(2), true},
        {"POST", "/scenarios?sid=SESSION&type=data&id=1", multipart, archive, true},
        {"POST", "/scenarios?sid=SESSION&type=data&id=1", multipart, ZipOf({{"a", "b"}, {"c/", ""}, {"d", ""}}), true},
    };
}

/// These hash a password, which is slow by design, or add to what the service keeps, or take from it.
const std::vector<SampleRequest> rareRequests{
    {"POST", "/account/register", formType, "email=third%40example.org&username=third&password=correct+horse"},
    {"POST", "/account/login", formType, "email=first%40example.org&password=correct+horse"},
    {"POST", "/account/reset?token=00", formType, "password=correct+horse"},
    {"POST", "/account/erasure/erase?sid=SESSION"},
    {"POST", "/scenarios?sid=SESSION", "application/json", R"({"scenarioMetaDataArray":[{"title":"New"}]})"},
    {"DELETE", "/scenarios?sid=SESSION&id=2&steamId"},
};

const QByteArrayList sampleHeaders{"Range: bytes=0-9", "Range: bytes=2-5, 7-, -3", "Accept-Encoding: gzip, br",
                                   "Expect: 100-continue", "Connection: keep-alive"};

QByteArray AsFormFile(const QByteArray& content)
{
    return "--cut\r\nContent-Disposition: form-data; name=\"data\"; filename=\"a\"\r\nContent-Type: a/b\r\n\r\n" +
           content + "\r\n--cut--\r\n";
}

/// Most keep a true length, or the service would never look at their bodies.
QByteArray Damaged(SampleRequest request, Mutator& mutator)
{
    enum Place { Target, Header, Wire, Body, Content };
    const auto place =
        Place(request.body.isEmpty() ? mutator.Below(Body) : std::min(mutator.Below(8), qsizetype(Content)));

    if (place == Content)
        request.body = request.isUpload ? mutator.Binary(request.body) : mutator.Text(request.body);
    if (request.isUpload)
        request.body = AsFormFile(request.body);
    if (place == Body)
        request.body = mutator.Text(request.body);
    if (place == Target)
        request.target = mutator.Text(request.target).toPercentEncoding("/?&=%");

    QByteArray head = request.method + ' ' + request.target + " HTTP/1.1\r\nContent-Type: " + request.contentType +
                      "\r\nContent-Length: " + QByteArray::number(request.body.size()) + "\r\n";
    if (place == Header)
        head += mutator.Text(mutator.Pick(sampleHeaders)) + "\r\n";
    return (place == Wire ? mutator.Text(head) : head) + "\r\n" + request.body;
}

TEST(FuzzedRequest, NeverMakesTheServiceFail)
{
    RunningService service(RunningService::Confirmation::None);
    service.AddAccount("first@example.org", "first", "correct horse");
    Client client;
    ASSERT_FALSE(client.Login("first@example.org", "correct horse").HasError());
    const QString folder = MakeFolder();
    ASSERT_TRUE(client.Publish(folder).HasValue());
    ASSERT_TRUE(ZipManager::CreateZipArchive(folder, folder + ".zip", ZipManager::Entries::AtTop));
    const std::vector<SampleRequest> usualRequests = UsualRequests(ReadFile(folder + ".zip"));
    const QByteArray session = client.user.SessionId().toLatin1();
    RawClient stranger(QUrl(service.Url()).port());

    const auto make = [&](Mutator& mutator) {
        QByteArrayList requests;
        while (requests.size() < connections)
            requests << Damaged(mutator.Pick(mutator.OneIn(200) ? rareRequests : usualRequests), mutator);
        return requests.join(requestSeparator);
    };
    const auto read = [&](const QByteArray& input) {
        QByteArrayList requests;
        for (const QString& request : QString::fromLatin1(input).split(requestSeparator))
            requests << request.toLatin1().replace(sessionMark, session);
        const std::optional<QByteArrayList> replies = stranger.Exchange(requests);
        EXPECT_TRUE(replies) << "The service is gone, by this input or the one before.";

        bool hasAnyWorked = false;
        for (const QByteArray& reply : replies.value_or(QByteArrayList())) {
            EXPECT_FALSE(reply.startsWith("HTTP/1.1 5")) << reply.toStdString();
            hasAnyWorked |= reply.contains(R"("ok":true)");
        }
        return hasAnyWorked;
    };
    const QByteArrayList words{"&id=1", "&type=", "&sid=", "'",    "%ff",      "%u00",
                               "-",     "0-0,",   "--cut", "HEAD", "\"id\":1,"};
    Fuzz({.name = "requests", .usualRounds = 250, .words = words, .make = make, .read = read});
}

} // namespace
} // namespace ostrel::server
