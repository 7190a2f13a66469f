#include "service/ServiceTest.h"

namespace ostrel {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

struct ServiceScenarios : ServiceTest
{
    HttpReply PostBody(const QByteArray& body) const
    {
        return Send(HttpRequest::Post(service.Url() + "/scenarios?sid=" + session, body, "application/json"));
    }
    HttpReply PostRecord(const QJsonObject& record) const
    {
        return PostBody(QJsonDocument(QJsonObject{{"scenarioMetaDataArray", QJsonArray{record}}}).toJson());
    }
    HttpReply Upload(const QString& type, int id, const QByteArray& bytes) const
    {
        const QString url = QString("%1/scenarios?type=%2&sid=%3&id=%4").arg(service.Url(), type, session).arg(id);
        return Send(HttpRequest::PostFile(url, "data", bytes));
    }
    int Publish(const QJsonObject& record) const
    {
        const int id = JsonOf(PostRecord(record)).value("createdIds")[0].toInt();
        EXPECT_TRUE(IsOk(Upload("data", id, ZipOf({{"meta.json", "first version"}}))));
        return id;
    }
    QString LinkTo(int id, const QString& sid = {}) const
    {
        return JsonOf(Post(QString("/scenarios_download?id=%1").arg(id), {{"sid", sid}}))
            .value("downloadUrl")
            .toString();
    }
    QStringList Titles(const QString& query = "count=25") const
    {
        QStringList titles;
        for (const QJsonValue& record : JsonOf(Get("/scenarios?" + query)).value("scenarioMetaDataArray").toArray())
            titles << record["title"].toString();
        return titles;
    }

    QString session = SignIn();
};

TEST_F(ServiceScenarios, AreFoundByTextTagsAuthorAndPage)
{
    Publish({{"title", "Dam"}, {"tags", QJsonArray{"English", "Comedy"}}});
    Publish({{"title", "River"}, {"description", "100% below the dam"}, {"tags", QJsonArray{"French", "Comedy"}}});
    PostRecord({{"title", "Never uploaded"}});
    session = SignIn("second@example.org");
    Publish({{"title", "Pass"}, {"author", "first"}});

    EXPECT_THAT(Titles("count=25&tab=new"), ElementsAre("Pass", "River", "Dam"));
    EXPECT_THAT(Titles("count=1&from=1&tab=new"), ElementsAre("River"));
    EXPECT_THAT(Titles("count=25&search=DAM"), ElementsAre("River", "Dam"));
    EXPECT_THAT(Titles("count=25&search=%25"), ElementsAre("River"));
    EXPECT_THAT(Titles("count=25&category=Comedy&language=English"), ElementsAre("Dam"));
    EXPECT_THAT(Titles("count=25&uid=2"), ElementsAre("Pass"));
    EXPECT_THAT(Titles("count=25&uid=1%20OR%201"), IsEmpty());

    const QJsonObject page = JsonOf(Get("/scenarios?count=1&tab=new"));
    EXPECT_EQ(page["totalResults"].toInt(), 3);
    EXPECT_EQ(page["scenarioMetaDataArray"][0]["author"].toString(), "second");
}

TEST_F(ServiceScenarios, ThatArePrivateGoToTheirOwnerAlone)
{
    const int open = Publish({{"title", "Open"}});
    const int secret = Publish({{"title", "Secret"}, {"visibility", 2}});

    EXPECT_THAT(Titles(), ElementsAre("Open"));
    EXPECT_EQ(LinkTo(secret), "");
    EXPECT_EQ(LinkTo(secret, SignIn("second@example.org")), "");
    const QString forged = LinkTo(open).replace(QString("id=%1").arg(open), QString("id=%1").arg(secret));
    EXPECT_EQ(Send(HttpRequest::Get(forged)).status, 403);
    EXPECT_EQ(Send(HttpRequest::Get(LinkTo(secret, session))).status, 200);
}

TEST_F(ServiceScenarios, KeepTheirArchiveWhenAnUploadIsRefused)
{
    const int id = Publish({{"title", "Dam"}});
    const QByteArray sound = ZipOf({{"meta.json", "second version"}});
    const QByteArray uploads[] = {
        {},
        "not an archive",
        sound.chopped(30),
        QByteArray(sound).replace("second", "broken"),
        ZipOf({{"../escape", "x"}}),
        ZipOf({{"/etc/escape", "x"}}),
        ZipOf({{"images\\..\\..\\escape", "x"}}),
        QByteArray(65 << 20, 'x'),
    };
    for (const QByteArray& upload : uploads)
        EXPECT_NE(ErrorOf(Upload("data", id, upload)), "") << upload.left(60).toStdString();
    EXPECT_NE(ErrorOf(Upload("icon", id, "<script>")), "");

    session = SignIn("second@example.org");
    EXPECT_EQ(ErrorOf(Upload("data", id, sound)), "This scenario was published by another account.");
    EXPECT_EQ(ErrorOf(Upload("icon", id, "\xFF\xD8\xFF")), "This scenario was published by another account.");

    const QByteArray archive = Send(HttpRequest::Get(LinkTo(id))).body;
    EXPECT_TRUE(archive.contains("scenario/meta.json"));
    EXPECT_EQ(QByteArray(archive).count("PK\1\2"), 1);
}

TEST_F(ServiceScenarios, RefuseMalformedAndUnboundedRequests)
{
    const QByteArray deep = QByteArray(30'000, '[') + QByteArray(30'000, ']');
    const QByteArray bodies[] = {"",
                                 "[]",
                                 "{}",
                                 R"({"scenarioMetaDataArray":[7]})",
                                 R"({"scenarioMetaDataArray":[{"title":7}]})",
                                 R"({"scenarioMetaDataArray":[{"visibility":9}]})",
                                 R"({"scenarioMetaDataArray":[{"tags":)" + deep + "}]}"};
    for (const QByteArray& body : bodies) {
        const HttpReply reply = PostBody(body);
        EXPECT_EQ(reply.status, 200);
        EXPECT_NE(ErrorOf(reply), "") << body.left(60).toStdString();
    }

    HttpRequest compressed = HttpRequest::PostForm(service.Url() + "/account/login");
    compressed.headers["Content-Encoding"] = "gzip";
    EXPECT_EQ(Send(compressed).status, 411);
    EXPECT_NE(ErrorOf(Get("/elsewhere")), "");
}

} // namespace
} // namespace ostrel
