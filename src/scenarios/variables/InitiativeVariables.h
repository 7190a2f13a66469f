#pragma once

#include "scenarios/variables/TechVariables.h"
#include "scenarios/variables/ZoneActionVariables.h"

namespace ostrel {

/// The initiatives and their zone actions. They are saved as two tables beside a JSON file that holds nothing.
struct InitiativeVariables : ScenarioVariables
{
    static const FieldTable<InitiativeVariables>& Fields();
    static constexpr auto filename = "initiatives.json";

    QString GetFilename() const override { return filename; }
    RecordRef AsRecord() override { return *this; }
    /// A table without rows has no file. Both attempt all three files and give the error of the last that failed.
    Error Stage(StagedFiles& files, const QString& scenarioRoot) override;
    Error Load(const QString& scenarioRoot) override;
    std::vector<RecordRef> GetSubVariables() const override;

    std::vector<std::shared_ptr<TechVariables>> techs;
    std::vector<std::shared_ptr<ZoneActionVariables>> actions;
};

} // namespace ostrel
