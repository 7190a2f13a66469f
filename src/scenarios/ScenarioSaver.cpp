#include "scenarios/ScenarioSaver.h"

#include "platform/system/Application.h"

#include <QDir>

namespace ostrel {

QString ScenarioSaver::GetScenarioSaveRoot()
{
    return QDir(Application::PersistentDataPath()).filePath("custom_scenarios");
}

} // namespace ostrel
