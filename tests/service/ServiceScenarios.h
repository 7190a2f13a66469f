/*
 * Plays a signed-in account that publishes scenarios to the running service and reads them back.
 * Records go out as JSON and archives as file uploads, both under the session id. Publish joins
 * the two steps, while the listing methods parse what the service then shows.
 */
#pragma once

#include "service/ServiceTest.h"

namespace ostrel {

/// A signed-in publisher of scenarios.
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
    HttpRequest UploadRequest(const QString& type, int id, const QByteArray& bytes) const
    {
        const QString url = QString("%1/scenarios?type=%2&sid=%3&id=%4").arg(service.Url(), type, session).arg(id);
        return HttpRequest::PostFile(url, "data", bytes);
    }
    HttpReply Upload(const QString& type, int id, const QByteArray& bytes) const
    {
        return Send(UploadRequest(type, id, bytes));
    }
    // The record goes first because the upload needs the id from its reply. A reply without ids
    // gives 0.
    int Publish(const QJsonObject& record) const
    {
        const int id = JsonOf(PostRecord(record)).value("createdIds")[0].toInt();
        EXPECT_TRUE(IsOk(Upload("data", id, ZipOf({{"meta.json", "first version"}}))));
        return id;
    }
    QString LinkTo(int id, const QString& sid = {}) const
    {
        // Uses the given sid and not the session member, so by default the link is asked for
        // without a session.
        return JsonOf(Post(QString("/scenarios_download?id=%1").arg(id), {{"sid", sid}}))
            .value("downloadUrl")
            .toString();
    }
    QStringList Titles(const QString& query = "count=25") const
    {
        QStringList titles;
        for (const QJsonValue record : JsonOf(Get("/scenarios?" + query)).value("scenarioMetaDataArray").toArray())
            titles << record["title"].toString();
        return titles;
    }

    QJsonObject ListingOf(int id, const QString& tab = "featured") const
    {
        for (const QJsonValue record :
             JsonOf(Get("/scenarios?count=100&tab=" + tab)).value("scenarioMetaDataArray").toArray())
            if (record["uniqId"].toInt() == id)
                return record.toObject();
        // Also the result when the scenario lies beyond the first 100 of the tab.
        return {};
    }

    // The base class constructs the service before this initialiser runs. Assigning another
    // session makes later calls act for that account.
    QString session = SignIn();
};

} // namespace ostrel
