#pragma once

#include <filesystem>
#include <string>

namespace ostrel::service {

/// The folder into which mails are written as .eml files, whose names sort in the order of writing.
class Outbox
{
public:
    explicit Outbox(std::filesystem::path folder);

    /// The address must be fit for a header line. A rehearsal writes the mail and throws it away.
    void Send(const std::string& address, const std::string& subject, const std::string& invitation,
              const std::string& link, bool isRehearsal = false) const;

private:
    std::filesystem::path folder;
};

} // namespace ostrel::service
