/*
 * Builds a plain-text mail, headers first, then an empty line and the body, and writes it as a
 * file of its own into a folder created on construction.
 */
#include "service/Outbox.h"

#include "service/Files.h"
#include "service/Secrets.h"
#include "service/Text.h"

#include <chrono>

namespace ostrel::service {

Outbox::Outbox(std::filesystem::path folder) : folder(std::move(folder))
{
    // The parameter of the same name has been moved from by now, so the member must be reached
    // through `this`.
    std::filesystem::create_directories(this->folder);
}

void Outbox::Send(const std::string& address, const std::string& subject, const std::string& invitation,
                  const std::string& link, bool isRehearsal) const
{
    const auto now = std::chrono::system_clock::now();
    // The clock's count leads so that names sort by time; the token's piece tells apart mails of
    // the same tick.
    const std::string name = std::to_string(now.time_since_epoch().count()) + '-' + secrets::NewToken().substr(0, 8);
    const std::string lines[] = {
        "From: Ostrel Kyvex <no-reply@example.org>",
        "To: " + address,
        "Subject: " + subject,
        "Date: " + FormatTime(std::chrono::system_clock::to_time_t(now), "%a, %d %b %Y %H:%M:%S +0000"),
        "Message-ID: <" + name + "@example.org>",
        "MIME-Version: 1.0",
        "Content-Type: text/plain; charset=utf-8",
        "",
        invitation,
        "",
        link,
        "",
        "The link works once. If you did not ask for this mail, you can ignore it.",
    };

    std::string mail;
    for (const std::string& line : lines)
        mail += line + "\r\n";
    WriteWholeFile(folder / (name + ".eml"), mail, isRehearsal);
}

} // namespace ostrel::service
