/*
 * Times program starts up to the first frame that reaches the X server, for a bare window and for
 * the Main Menu in English and in Japanese. Each probe runs 21 times and collects its own times.
 * The medians are compared as ratios, so that the targets do not hang on the speed of the machine.
 */
#include "support/Figures.h"
#include "support/ServerFrames.h"

#include <QCoreApplication>
#include <QProcess>
#include <QTemporaryDir>

#include <algorithm>

namespace ostrel {
namespace {

/// One of the programs in probes/, with a data folder of its own.
class Probe
{
public:
    Probe(const QString& name, const QString& language)
    {
        // LC_ALL overrides the other locale variables, but LANGUAGE can still come before it when
        // translations are chosen, so it has to go. The xcb platform keeps the probe on X11, where
        // its frames are watched, even in a Wayland session.
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("LC_ALL", language);
        environment.remove("LANGUAGE");
        environment.insert("QT_QPA_PLATFORM", "xcb");
        process.setProcessEnvironment(environment);
        process.setProgram(QCoreApplication::applicationDirPath() + '/' + name);
        process.setArguments({"--data-dir", data.path()});
    }

    /// Times the start to the first frame that reaches the X server.
    void Run(figures::ServerFrames& frames)
    {
        milliseconds.push_back(figures::MillisecondsToFrame(frames, [&] { process.start(); }));
        // The probe's first line is its resident memory. Each run overwrites the last value.
        // Waiting for the end matters too, as a QProcess cannot be started again while it still
        // runs.
        if (!process.waitForReadyRead())
            qFatal("%s did not start", qPrintable(process.program()));
        residentMiB = process.readLine().trimmed().toDouble();
        process.waitForFinished();
    }

    double Median()
    {
        std::ranges::sort(milliseconds);
        return milliseconds[milliseconds.size() / 2];
    }

    double residentMiB = 0;

private:
    // Kept for all of a probe's runs, so later starts find what earlier ones left there. Declared
    // before the process, it is removed only after the process is gone.
    QTemporaryDir data;
    QProcess process;
    std::vector<double> milliseconds;
};

FIGURES(StartUp)
{
    Probe bare("bare-window", "en_GB.UTF-8");
    Probe english("main-menu", "en_GB.UTF-8");
    Probe japanese("main-menu", "ja_JP.UTF-8");
    figures::ServerFrames frames;
    // Taking turns, so that whatever else the machine does weighs on all three alike.
    for (int round = 0; round < 21; ++round)
        for (Probe* probe : {&bare, &english, &japanese})
            probe->Run(frames);

    std::printf("bare %.1f ms, English %.1f ms, Japanese %.1f ms\n", bare.Median(), english.Median(),
                japanese.Median());
    // If the bare window takes 200 ms, the Main Menu may take 270.
    figures::AtMost("Start to the painted Main Menu, against a bare window", english.Median() / bare.Median(), 1.35,
                    "x");
    figures::AtMost("Resident memory above a bare window", english.residentMiB - bare.residentMiB, 16, "MiB");
    figures::AtMost("Start in Japanese, against English", japanese.Median() / english.Median(), 1.2, "x");
}

} // namespace
} // namespace ostrel
