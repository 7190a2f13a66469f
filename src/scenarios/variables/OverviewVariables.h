/*
 * Declares the general settings of a scenario and the perk record they contain. A perk names no
 * file of its own and belongs to the list in OverviewVariables, which forwards initial values and
 * sanitising to it. Both types are described by a static field table and reach the base class as
 * records.
 */
#pragma once

#include "scenarios/datasources/OverviewSources.h"
#include "scenarios/variables/ScenarioVariables.h"

namespace ostrel {

/// A custom tactic or feature. The game shows it; it changes no rule.
struct PerkVariables : ScenarioVariables
{
    using FieldBuilder = FormField;
    static const FieldTable<PerkVariables>& Fields();

    RecordRef AsRecord() override { return *this; }

    // Decides the category and the icon colour, as the form tells the player.
    sources::Perk::Type perkType{};
    QString title;
    QString description;
    QString icon;
    QString iconOverlay;
    QString iconCorner;
};

/// The frame of the operation: its difficulty, start, governor and region.
struct OverviewVariables : ScenarioVariables
{
    using FieldBuilder = FormField;
    static const FieldTable<OverviewVariables>& Fields();
    static constexpr auto filename = "overview.json";

    QString GetFilename() const override { return filename; }
    RecordRef AsRecord() override { return *this; }
    void AssignInitialValues() override;
    void SanitiseValues() override;
    // Returns the perks alone; the settings of this object are reached through AsRecord.
    std::vector<RecordRef> GetSubVariables() const override;

    QString opname;
    sources::Difficulty::Type difficulty{};
    bool enable_cheats = true;
    bool enable_advisors = true;
    // Repeated in the field table, so a new starting year has to be entered in both places.
    qint32 start_year = 2002;
    // Starts value-initialised, whereas the field table lists 3, so a merely constructed object
    // doesn't yet have the listed month.
    sources::Month::Type start_month{};

    QString first_popup_title;
    QString first_popup_description;

    sources::Governor::Type scenario_governor_selection{};
    QString custom_gov_name;
    QString custom_gov_icon;

    sources::Map::Type scenario_map_selection{};
    // Empty means that the region keeps its default name. custom_gov_name follows the same rule
    // for the governor.
    QString custom_map_name;

    // Entries must not be null, because the passes over this list follow each pointer directly.
    std::vector<std::shared_ptr<PerkVariables>> perks;
    std::vector<qint32> discouraged_advisors;
};

} // namespace ostrel
