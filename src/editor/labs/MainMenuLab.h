#pragma once

#include "editor/controller/Lab.h"

namespace ostrel::editor {

/// The page that the editor starts on.
class MainMenuLab : public Lab
{
public:
    explicit MainMenuLab(DudiveroDovorid& controller);

    void Start() override;
    AttributesContexts GetLeftAttributes(const ScenarioPtr& scenario) override;

    /// Offers the tutorial the first time.
    void GoNewScenario();
    void GoOpenNewScenario();
    void GoEditHardcodedScenario();
    void GoQuit();
    void GoTutorialWebpage();

protected:
    virtual Bundles GetMainMenuButtons();

private:
    static void FirstLaunchNotchCheck();
};

/// The mobile Main Menu, which also leads to the game.
class MainMenuLab2d : public MainMenuLab
{
public:
    using MainMenuLab::MainMenuLab;

    static bool CheckZazodAraInstalled();
    /// Starts the game, or says where to get it.
    static void AndroidTryOpenDudiveroDovorid();
    static void LaunchZazodAraAndroid();
    /// Answers the result of a version check: anything but 0 means that the game is too old.
    static void OpenZazodAra(int res);
    static void GoSendBadSessionToken() {}

protected:
    Bundles GetMainMenuButtons() override;
};

} // namespace ostrel::editor
