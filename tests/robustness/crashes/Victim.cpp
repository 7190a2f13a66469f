#include "robustness/crashes/Victim.h"

#include "robustness/Rounds.h"

#include <QCoreApplication>
#include <QProcess>
#include <QTemporaryDir>

#include <iostream>
#include <random>
#include <thread>

namespace ostrel {
namespace {

constexpr auto folderVariable = "ROBUSTNESS_VICTIMS_FOLDER";
constexpr auto turnMark = "turn done\n";

using Clock = std::chrono::steady_clock;

bool AwaitTurn(QProcess& victim)
{
    while (victim.canReadLine() || victim.waitForReadyRead())
        if (victim.canReadLine() && victim.readLine() == turnMark)
            return true;
    return false;
}

/// `share` is how much of a turn goes by before the kill.
void KillOne(const QString& folder, double share)
{
    // A victim cannot clear away its own temporary folders.
    const QTemporaryDir litter;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("TMPDIR", litter.path());
    environment.insert(folderVariable, folder);

    const testing::TestInfo& test = *testing::UnitTest::GetInstance()->current_test_info();
    QProcess victim;
    victim.setProcessEnvironment(environment);
    victim.start(QCoreApplication::applicationFilePath(),
                 {QString("--gtest_filter=%1.%2").arg(test.test_suite_name(), test.name())});

    // The first turn warms up, and the second shows how long one takes.
    ASSERT_TRUE(AwaitTurn(victim)) << victim.readAllStandardError().toStdString();
    const Clock::time_point start = Clock::now();
    ASSERT_TRUE(AwaitTurn(victim)) << victim.readAllStandardError().toStdString();
    std::this_thread::sleep_for((Clock::now() - start) * share);
    victim.kill();
    ASSERT_TRUE(victim.waitForFinished());
}

} // namespace

std::optional<QString> VictimsFolder()
{
    return qEnvironmentVariableIsSet(folderVariable) ? std::optional(qEnvironmentVariable(folderVariable))
                                                     : std::nullopt;
}

void WorkUntilKilled(const std::function<void(int edition)>& work)
{
    // Should the test be gone, writing to it ends the victim.
    for (int turn = 0; std::cout; ++turn) {
        work(1 + turn % 2);
        if (testing::Test::HasFailure())
            break;
        std::cout << turnMark << std::flush;
    }
    qFatal("The victim's work has failed.");
}

void KillRepeatedly(const QString& folder, const std::function<void()>& check)
{
    std::mt19937 random(Seed());
    std::uniform_real_distribution share(0.0, 2.0);
    for (int round = 0; round < Rounds(10) && !testing::Test::HasFailure(); ++round) {
        SCOPED_TRACE(testing::Message() << "kill " << round);
        ASSERT_NO_FATAL_FAILURE(KillOne(folder, share(random)));
        check();
    }
}

} // namespace ostrel
