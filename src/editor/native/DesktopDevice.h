#pragma once

#include "editor/native/Device.h"

namespace ostrel::editor {

/// A desktop computer: file dialogs, no cut-out, and a game that is a command.
class DesktopDevice : public Device
{
public:
    /// The command is a program, perhaps with arguments. No shell ever sees it. Empty means that no game is set up.
    explicit DesktopDevice(QString gameCommand) : gameCommand(std::move(gameCommand)) {}

    ErrorOr<QVariant> CallStatic(const QString& method, const QVariantList& args) override;
    ErrorOr<Insets> GetDisplayCutout() override { return Insets(); }
    void SelectImage(QWidget& window, const QString& prompt, std::function<void(const QString&)> onAnswer) override;
    void SelectImageFiles(QWidget& window, const QString& title, const QString& folder,
                          std::function<void(const QStringList&)> onAnswer) override;
    ErrorOr<QString> LaunchScenario(const QString& packageId, const QString& archivePath) override;
    ErrorOr<std::optional<LaunchIntent>> GetLaunchIntentForPackage(const QString& packageId) override;
    Error StartActivity(const LaunchIntent& intent) override;

private:
    std::optional<LaunchIntent> GameIntent() const;

    QString gameCommand;
};

} // namespace ostrel::editor
