#include "robustness/fuzzing/Fuzz.h"

#include "robustness/Rounds.h"
#include "support/online/Archives.h"

#include <QFile>
#include <QScopeGuard>

#include <iostream>

namespace ostrel {
namespace {

void TellOnlyOfFatalErrors(QtMsgType type, const QMessageLogContext&, const QString& message)
{
    if (type == QtFatalMsg)
        std::cerr << message.toStdString() << '\n';
}

} // namespace

void Fuzz(const FuzzTarget& target)
{
    const auto restoreConsole =
        qScopeGuard([previous = qInstallMessageHandler(TellOnlyOfFatalErrors)] { qInstallMessageHandler(previous); });

    FileTree kept = ReadTree(KEPT_INPUTS_DIR "/" + target.name);
    for (const auto& [name, input] : kept.asKeyValueRange()) {
        SCOPED_TRACE(name.toStdString());
        target.read(input);
    }

    QFile evidence(target.name + ".input");
    ASSERT_TRUE(evidence.open(QFile::WriteOnly | QFile::Unbuffered));
    Mutator mutator(Seed(), target.words);
    const int rounds = Rounds(target.usualRounds);
    int accepted = 0;
    for (int round = 0; round < rounds; ++round) {
        const QByteArray input = target.make(mutator);
        ASSERT_TRUE(evidence.seek(0) && evidence.write(input) == input.size() && evidence.resize(input.size()));
        accepted += target.read(input);
        ASSERT_FALSE(testing::Test::HasFailure())
            << "in round " << round << ", see " << QFileInfo(evidence).absoluteFilePath().toStdString();
    }
    evidence.remove();

    std::cout << target.name.toStdString() << ": " << accepted << " of " << rounds << " inputs accepted\n";
    EXPECT_GT(accepted, rounds / 20) << "Too few inputs get past the parser to test what lies behind it.";
}

} // namespace ostrel
