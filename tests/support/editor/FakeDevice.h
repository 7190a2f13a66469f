/*
 * Stands in for the device behind the editor. Queries return the public fields below, which a test
 * may change before the call, and launches add their archive or program to a list for the test to
 * read. A picker gives no answer of its own: it keeps the callback, and the test calls that with
 * the path or paths the user would have chosen.
 */
#pragma once

#include "editor/native/Device.h"

namespace ostrel::editor {

/// A device that answers what a test has put into it, and notes what it was asked to start.
struct FakeDevice : Device
{
    ErrorOr<QVariant> CallStatic(const QString&, const QVariantList&) override { return build; }
    ErrorOr<Insets> GetDisplayCutout() override { return cutout; }

    void SelectImage(QWidget&, const QString& title, std::function<void(const QString&)> onAnswer) override
    {
        pickerTitle = title;
        // A later call replaces this callback, so answer one picker before the next opens.
        answerImage = std::move(onAnswer);
    }

    void SelectImageFiles(QWidget&, const QString& title, const QString&,
                          std::function<void(const QStringList&)> onAnswer) override
    {
        pickerTitle = title;
        answerImageFiles = std::move(onAnswer);
    }

    ErrorOr<QString> LaunchScenario(const QString&, const QString& archivePath) override
    {
        launchedArchives.append(archivePath);
        return launchAnswer;
    }

    ErrorOr<std::optional<LaunchIntent>> GetLaunchIntentForPackage(const QString&) override { return game; }

    Error StartActivity(const LaunchIntent& intent) override
    {
        startedPrograms.append(intent.program);
        return Error::none;
    }

    ErrorOr<QVariant> build = QVariant("42");
    ErrorOr<Insets> cutout = Insets();
    ErrorOr<QString> launchAnswer = QString();
    // Empty by default, so a lookup succeeds yet finds no intent, whatever the package.
    std::optional<LaunchIntent> game;

    /// Set while a picker is open.
    QString pickerTitle;
    std::function<void(const QString&)> answerImage;
    std::function<void(const QStringList&)> answerImageFiles;

    QStringList launchedArchives;
    QStringList startedPrograms;
};

} // namespace ostrel::editor
