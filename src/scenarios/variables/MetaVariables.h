#pragma once

#include "foundation/services/Unlockable.h"
#include "platform/system/Ticks.h"
#include "scenarios/datasources/MetaSources.h"
#include "scenarios/variables/ScenarioVariables.h"

namespace ostrel {

/// A scenario's identity and its entry in lists.
struct MetaVariables : ScenarioVariables
{
    NAMED_MEMBER_ENUM(OfficialScenario, "roz.uvozirevuvederu.foundation.MetaVariables.OfficialScenario", None,
                      UltraMegaBrutal, ImmortalFortress, DesolateFields, DarkTunnels, BlackGold, TheArtOfWar,
                      FlippedMap, AllBraskPerks, ManualAAs, InsurgentTank, LoveAndTanks, EmbassyEvacuation, HazardZone,
                      GrandExchange, OnlyExperts, RedRoute, Omnigovernor, FlyingFortress, SouthernTropics, CovertOps,
                      SecretInsurgents, MadTanx, OilControl, Genie, NoPause, Airdrop, Prediction, Monster,
                      BeforeTheStorm, WingCommander, Morsen, Drought, TurnBased, InsurgentTide);

    MetaVariables() = default;
    explicit MetaVariables(QString uniqueDir);
    /// A copy, with the same times, that lives in another folder.
    MetaVariables(const MetaVariables& other, QString uniqueDir);

    using FieldBuilder = FormField;
    static const FieldTable<MetaVariables>& Fields();
    static constexpr auto filename = "meta.json";

    QString GetFilename() const override { return filename; }
    RecordRef AsRecord() override { return *this; }

    /// The name of the folder under the save root, or its full path. It is not saved.
    const QString& UniqueDir() const { return uniqueDir; }

    /// `None` for every scenario that the editor makes.
    OfficialScenario officialScenario{};
    Unlockable unlockable{};

    QString title;
    QString description;
    QString preview;
    VariableLevel variableLevel{};
    sources::ScenarioCategory::Type category{};
    sources::Language::Type scenario_language{};

    float previewIconBrowserYOffset = 0;
    /// Of the program that last saved the scenario.
    QString version;
    qint32 versionID = 1;
    /// 0 until the first successful save.
    qint64 ticksLastSaved = 0;
    qint64 ticksCreated = Ticks::UtcNow();

    bool hasCivilianLab = false;
    bool hasMilitaryLab = false;
    bool hasInsurgentLab = false;
    bool hasZoneLab = false;
    bool hasInitiativeLab = false;
    bool hasRegionLab = false;

    sources::ScenarioVisibility::Type scenarioVisibility{};
    QString pcMusicOverride;

private:
    QString uniqueDir;
};

} // namespace ostrel
