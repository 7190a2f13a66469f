#include "service/Options.h"

#include "service/Text.h"

#include <cstdlib>

namespace ostrel::service {
namespace {

std::string Environment(const char* name, const std::string& fallback = {})
{
    const char* value = std::getenv(name);
    return value && *value ? value : fallback;
}

std::string DefaultDataDir()
{
    return Environment("XDG_DATA_HOME", Environment("HOME", ".") + "/.local/share") + "/scenario-service";
}

} // namespace

const char* const Options::usage = R"(Usage: scenario-service [OPTION...]
Keeps accounts and published scenarios for the Scenario Creator, over HTTPS.

  --data-dir DIR     where the database, the certificate and the outbox are kept
                     (SCENARIO_SERVICE_DATA_DIR; default ~/.local/share/scenario-service)
  --port N           the port to listen on; 0 picks a free one (SCENARIO_SERVICE_PORT; default 8443)
  --no-confirmation  new accounts may log in at once (SCENARIO_SERVICE_NO_CONFIRMATION=1)
  --help             shows this text

Mails are written as .eml files to DIR/outbox. The first start makes DIR/certificate.pem and DIR/key.pem for
localhost; to use a certificate of your own, put it and its key there under these names.
Only this machine can reach the service, unless SCENARIO_SERVICE_HOST gives the name that its certificate is for.
)";

Outcome<Options> Options::Read(std::span<char*> arguments)
{
    Options options;
    options.needsConfirmation = Environment("SCENARIO_SERVICE_NO_CONFIRMATION", "0") == "0";
    options.host = Environment("SCENARIO_SERVICE_HOST");
    std::string dataDir = Environment("SCENARIO_SERVICE_DATA_DIR", DefaultDataDir());
    std::string port = Environment("SCENARIO_SERVICE_PORT", "8443");

    for (auto next = arguments.begin(); next != arguments.end();) {
        const std::string argument = *next++;
        const std::string name = argument.substr(0, argument.find('='));
        if (argument == "--help") {
            options.wantsHelp = true;
        } else if (argument == "--no-confirmation") {
            options.needsConfirmation = false;
        } else if (name == "--data-dir" || name == "--port") {
            std::string& value = name == "--port" ? port : dataDir;
            if (name != argument)
                value = argument.substr(name.size() + 1);
            else
                value = next != arguments.end() ? *next++ : "";
            if (value.empty())
                return Refusal{name + " needs a value"};
        } else {
            return Refusal{"unknown option " + argument};
        }
    }

    const std::optional<std::int64_t> portNumber = ParseNumber(port);
    if (!portNumber || *portNumber < 0 || *portNumber > 65535)
        return Refusal{"the port must be a number from 0 to 65535"};
    options.port = static_cast<int>(*portNumber);
    options.dataDir = dataDir;
    return options;
}

} // namespace ostrel::service
