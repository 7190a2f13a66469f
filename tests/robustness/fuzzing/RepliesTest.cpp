#include "online/ClientTest.h"
#include "online/ReplyRecord.h"
#include "robustness/fuzzing/Fuzz.h"
#include "support/online/ScriptedServer.h"

namespace ostrel::server {
namespace {

constexpr auto secretSession = "5ec2e75e5510";

const QByteArrayList sampleReplies{
    R"({"ok":true,"username":"first","uid":7,"sid":"0123456789abcdef"})",
    R"({"ok":false,"error":"No session 5ec2e75e5510 here","type":"refused","transient":true})",
    R"({"ok":true,"createdIds":[12]})",
    R"({"ok":true,"downloadUrl":"file:///archive?id=1&signature=ab","dateUpdated":"02/29/2024 23:59:59"})",
    // NOLINTNEXTLINE(bugprone-suspicious-missing-comma): one reply in two pieces.
    R"({"ok":true,"totalResults":1,"scenarioMetaDataArray":[{"author":"a","title":"Dam","uniqId":3,"id":4,)"
    R"("dateUpdated":"01/02/2024 03:04:05","tags":["English"],"score":0.5,"visibility":0,"numDownloaded":9}]})",
};

QByteArray DamagedReply(Mutator& mutator)
{
    return mutator.Text(mutator.Pick(sampleReplies));
}

TEST(FuzzedReply, IsASuccessOrAFailureWithATextThatKeepsTheSessionSecret)
{
    const auto read = [](const QByteArray& input) {
        const HttpReply reply{.request = HttpRequest::Get(Format("https://example.org/?sid={0}", secretSession)),
                              .status = 200,
                              .body = input};
        const auto verdict = OstrelServer::ReadResponse<OstrelUser::LoginOrRegisterResponse>(reply);
        EXPECT_TRUE(verdict.ok || verdict.HasError());
        EXPECT_FALSE(verdict.error.contains(secretSession));

        const auto list = RecordIn<ScenarioMetaDataResponse>(reply);
        for (const ScenarioServerMeta& meta : list.GetValue().scenarioMetaDataArray)
            if (const std::optional<QDateTime> date = ParseDateText(meta.dateUpdated)) {
                EXPECT_EQ(ToDateText(*date), meta.dateUpdated);
            }
        return list.HasValue();
    };
    Fuzz({.name = "replies", .words = {secretSession, "sid=", R"("sid":")"}, .make = DamagedReply, .read = read});
}

TEST(FuzzedReply, EndsEachOperationOfTheClientsWithOneAnswer)
{
    ScriptedServer server;
    Client client;
    const QString folder = MakeFolder();
    const std::function<Error()> operations[]{
        [&] { return Error(client.Extend()); },
        [&] { return client.List().Demote(); },
        [&] { return client.Publish(folder).Demote(); },
        [&] { return client.Download(1); },
        [&] { return client.Delete("1"); },
        [&] { return client.Logout(); },
    };

    const auto read = [&](const QByteArray& input) {
        bool hasAnyWorked = false;
        for (const auto& operation : operations) {
            client.RestoreSession(secretSession);
            server.Answer(input);
            const Error result = operation();
            EXPECT_FALSE(result.GetLocalisedError().contains(secretSession));
            hasAnyWorked |= !result.HasError();
        }
        return hasAnyWorked;
    };
    Fuzz({.name = "operations", .usualRounds = 50, .words = {secretSession}, .make = DamagedReply, .read = read});
}

} // namespace
} // namespace ostrel::server
