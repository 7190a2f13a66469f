/*
 * Covers the process-wide services object in two states: the fallback that answers before anything
 * is installed, and the first implementation given to SetupOnce. An installation stays in place
 * for the rest of the process, so the fallback test has to run before the installing one if both
 * share a process.
 */
#include "foundation/services/FoundationServices.h"

#include "support/ConsoleCapture.h"

#include <gtest/gtest.h>

namespace ostrel {
namespace {

struct SilentServices : FoundationServices
{
    SilentServices() : FoundationServices(true) {}
    Loggers GetLoggers() override { return {}; }
};

TEST(FoundationServices, TheFallbackComplainsAndKeepsNothing)
{
    const ConsoleCapture console;
    FoundationServices& services = FoundationServices::sharedInstance();
    EXPECT_EQ(services.GetAvailableLanguages(), Languages{&Locale::EN});
    EXPECT_EQ(services.GetLoggers().size(), 1u);
    EXPECT_TRUE(console.Lines().isEmpty());

    services.SaveUserPreferredlanguage("de");
    EXPECT_EQ(console.Count("Fatal error: FoundationServices for 'SavePreferredlanguage'"), 1);
    EXPECT_FALSE(services.GetUserPreferredLanguage());
    // The write lands in settings that the next GetAudioSettings call does not hand back, so the
    // default true shows again.
    services.GetAudioSettings()->UIVol = false;
    EXPECT_TRUE(services.GetAudioSettings()->UIVol);
}

TEST(FoundationServices, TheFirstInstallationStaysAndSuppliesTheLoggers)
{
    FoundationServices::SetupOnce<SilentServices>();
    const FoundationServices* first = &FoundationServices::sharedInstance();
    FoundationServices::SetupOnce<SilentServices>();
    EXPECT_EQ(&FoundationServices::sharedInstance(), first);
    EXPECT_TRUE(Log::loggers().empty());
}

} // namespace
} // namespace ostrel
