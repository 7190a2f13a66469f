/*
 * Builds the service's options from the defaults, the environment and the command line, of which
 * the later win over the earlier. Values stay text until all sources have been read, and only the
 * one that won is checked. So an unusable port in the environment does no harm if --port gives a
 * good one. The first problem found ends the reading with a refusal that says what is wrong.
 */
#include "service/Options.h"

#include "service/Text.h"

#include <cstdlib>
#include <map>
#include <sstream>

namespace ostrel::service {
namespace {

std::string Environment(const char* name, const std::string& fallback = {})
{
    const char* value = std::getenv(name);
    // A variable that is set but empty counts as not set.
    return value && *value ? value : fallback;
}

std::string DefaultDataDir()
{
    // With neither variable set, the path is relative to the working directory:
    // ./.local/share/scenario-service.
    return Environment("XDG_DATA_HOME", Environment("HOME", ".") + "/.local/share") + "/scenario-service";
}

Outcome<TrustedProxies> ReadProxies(const std::string& list)
{
    TrustedProxies proxies;
    std::istringstream entries(list);
    for (std::string entry; std::getline(entries, entry, ',');) {
        // Empty entries are skipped, so an empty list or a comma at the end is no mistake.
        if (Trimmed(entry).empty())
            continue;
        // The gateway looks up a client's address in this set, so entries are kept in their normal
        // spelling and not as they were typed.
        const std::optional<std::string> address = NormalAddress(Trimmed(entry));
        if (!address)
            return Refusal{"--trusted-proxies: " + entry + " is not an IP address"};
        proxies.insert(*address);
    }
    return proxies;
}

Outcome<std::chrono::seconds> ReadSeconds(const char* name, const std::string& text)
{
    const std::optional<std::int64_t> seconds = ParseNumber(text);
    // The message names the option even if the value came from the environment.
    if (!seconds || *seconds < 1 || *seconds > 3'600)
        return Refusal{std::string(name) + " must be a number of seconds from 1 to 3600"};
    return std::chrono::seconds(*seconds);
}

} // namespace

// The defaults named in this text are written out again in Options::Read, so the two have to be
// changed together.
const char* const Options::usage = R"(Usage: scenario-service [OPTION...]
Keeps accounts and published scenarios for the Scenario Creator, over HTTPS.

  --data-dir DIR     where the database, the certificate and the outbox are kept
                     (SCENARIO_SERVICE_DATA_DIR; default ~/.local/share/scenario-service)
  --port N           the port to listen on; 0 picks a free one (SCENARIO_SERVICE_PORT; default 8443)
  --no-confirmation  new accounts may log in at once (SCENARIO_SERVICE_NO_CONFIRMATION=1)
  --trusted-proxies ADDRESS[,ADDRESS...]
                     the reverse proxies in front of the service: a request from one of them counts as
                     the client's that the last address of its X-Forwarded-For names
                     (SCENARIO_SERVICE_TRUSTED_PROXIES; default none)
  --head-deadline S  seconds that a client has for the head of a request (SCENARIO_SERVICE_HEAD_DEADLINE;
                     default 10)
  --step-deadline S  seconds that each step of a body or an answer may take (SCENARIO_SERVICE_STEP_DEADLINE;
                     default 20)
  --help             shows this text

Mails are written as .eml files to DIR/outbox. The first start makes DIR/certificate.pem and DIR/key.pem for
localhost; to use a certificate of your own, put it and its key there under these names.
Only this machine can reach the service, unless SCENARIO_SERVICE_HOST gives the name that its certificate is for.
)";

// The arguments must not include the program's name, which would be refused as an unknown option.
Outcome<Options> Options::Read(std::span<char*> arguments)
{
    Options options;
    // Every value other than 0 turns the confirmation off, not just 1.
    options.needsConfirmation = Environment("SCENARIO_SERVICE_NO_CONFIRMATION", "0") == "0";
    options.host = Environment("SCENARIO_SERVICE_HOST");
    std::string dataDir = Environment("SCENARIO_SERVICE_DATA_DIR", DefaultDataDir());
    std::string port = Environment("SCENARIO_SERVICE_PORT", "8443");
    std::string proxies = Environment("SCENARIO_SERVICE_TRUSTED_PROXIES");
    std::string headDeadline = Environment("SCENARIO_SERVICE_HEAD_DEADLINE", "10");
    std::string stepDeadline = Environment("SCENARIO_SERVICE_STEP_DEADLINE", "20");
    // The map points to the local strings above, so storing through it replaces what the
    // environment gave. An option that is given twice keeps its last value.
    const std::map<std::string, std::string*> valued{{"--data-dir", &dataDir},
                                                     {"--port", &port},
                                                     {"--trusted-proxies", &proxies},
                                                     {"--head-deadline", &headDeadline},
                                                     {"--step-deadline", &stepDeadline}};

    for (auto next = arguments.begin(); next != arguments.end();) {
        const std::string argument = *next++;
        // For "--port=80" the name is "--port", and the value starts one place after it, at 7.
        // Without an equals sign, name and argument are the same, and the next argument is the
        // value.
        const std::string name = argument.substr(0, argument.find('='));
        if (argument == "--help") {
            // The reading goes on, so a mistake elsewhere is still refused.
            options.wantsHelp = true;
        } else if (argument == "--no-confirmation") {
            options.needsConfirmation = false;
        } else if (const auto option = valued.find(name); option != valued.end()) {
            std::string& value = *option->second;
            if (name != argument)
                value = argument.substr(name.size() + 1);
            else
                value = next != arguments.end() ? *next++ : "";
            // This catches both "--port=" and a "--port" that comes last.
            if (value.empty())
                return Refusal{name + " needs a value"};
        } else {
            return Refusal{"unknown option " + argument};
        }
    }

    const std::optional<std::int64_t> portNumber = ParseNumber(port);
    // The range is checked before the cast to int below, which therefore loses nothing.
    if (!portNumber || *portNumber < 0 || *portNumber > 65535)
        return Refusal{"the port must be a number from 0 to 65535"};
    options.port = static_cast<int>(*portNumber);
    options.dataDir = dataDir;

    const Outcome<TrustedProxies> trusted = ReadProxies(proxies);
    const Outcome<std::chrono::seconds> head = ReadSeconds("--head-deadline", headDeadline);
    const Outcome<std::chrono::seconds> step = ReadSeconds("--step-deadline", stepDeadline);
    if (!trusted)
        return trusted.Why();
    // If both are wrong, the deadline for the head is reported. Why is asked only of an outcome
    // that is a refusal.
    if (!head || !step)
        return head ? step.Why() : head.Why();
    options.connections = {.proxies = *trusted, .headDeadline = *head, .stepDeadline = *step};
    return options;
}

} // namespace ostrel::service
