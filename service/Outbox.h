#pragma once

#include <filesystem>
#include <string>

namespace ostrel::service {

/// The folder into which mails are written as .eml files, whose names sort in the order of writing.
class Outbox
{
public:
    explicit Outbox(std::filesystem::path folder);

    /// The address must be fit for a header line.
    void Send(const std::string& address, const std::string& subject, const std::string& invitation,
              const std::string& link) const;

private:
    std::filesystem::path folder;
};

} // namespace ostrel::service
