#pragma once

#include "platform/fields/FieldTable.h"

namespace ostrel::server {

/// The account session as it is kept between runs. Without a session id the user is signed out.
struct UserSettings
{
    static const FieldTable<UserSettings>& Fields()
    {
        static const FieldTable<UserSettings> fields{FIELD(sessionId), FIELD(email), FIELD(username)};
        return fields;
    }

    QString sessionId;
    QString email;
    QString username;
};

} // namespace ostrel::server
