/*
 * Adds, copies, removes and filters a scenario's initiatives and keeps their zone actions
 * consistent with them. The link between the two is the action's techs_required list, which holds
 * the idents of its owners; icon, family and support are derived from that link. Add, Duplicate
 * and AddZoneAction set the idents and links first and end with SyncTechAndActions, which writes
 * the derived values. All state is in the scenario that the caller passes.
 */
#include "editor/labs/initiative/Initiatives.h"

#include "foundation/csv/CSVContainer.h"
#include "foundation/logging/Log.h"
#include "scenarios/attributes/AttributeBundleGenerator.h"

#include <QUuid>
#include <R.h>

namespace ostrel::editor::Initiatives {
namespace {

QString NewIdent()
{
    return QUuid::createUuid().toString(QUuid::WithoutBraces);
}

// Ownership goes by ident, so an action can have several owners, and two initiatives with the same
// ident would own the same actions.
bool Owns(const TechVariables& tech, const ZoneActionVariables& action)
{
    return action.techs_required.contains(tech.ident);
}

// An empty list allows every map, and a listed map is allowed. Otherwise a single entry with "!"
// turns the list into one of exclusions: {"!a"} refuses "a" and allows "b", while {"a"} refuses
// "b".
bool IsAllowedOnMap(const QStringList& level, const QString& map)
{
    if (level.isEmpty() || level.contains(map))
        return true;
    const bool excludesSome = std::ranges::any_of(level, [](const QString& entry) { return entry.startsWith('!'); });
    return excludesSome && !level.contains('!' + map, Qt::CaseInsensitive);
}

// Changes in hostile perception count against the support. With a maximum government change of
// 0.5, a local one of 10, a maximum hostile change of 0.25 and a local one of 20, the result is 20
// + 10 - 1 - 2 = 27.
float PromisedSupport(const ZoneActionVariables& action)
{
    return 40 * action.local_global_gov_perception_max_change + action.local_gov_perception_change -
           4 * action.local_global_hostile_perception_max_change - 0.1f * action.local_hostile_perception_gov_change;
}

} // namespace

// Gives an empty list if there is no table.
Techs LoadBuiltIn()
{
    Techs techs;
    const auto table = CSVContainer::CreateFromAsset(R::generated::initiative_data___i4_initiatives,
                                                     {.skipRows = 1, .namedColumns = true});
    for (int row = 0; table && row < table->Count(); ++row)
        static_cast<void>(table->Load(row, *techs.emplace_back(std::make_shared<TechVariables>())));
    return techs;
}

bool IsTechApplicable(const Scenario& scenario, const TechVariables& tech)
{
    if (tech.disabled)
        return false;
    // This initiative skips the checks below, for force_hide, map and governor among others, but
    // not the one for disabled above.
    if (tech.ident == "cave_combat_tactics")
        return true;
    return tech.campaign_force != "exclusive_disable" && !tech.force_hide &&
           IsAllowedOnMap(tech.level, NameOf(scenario.overview.scenario_map_selection)) &&
           tech.IsAllowedForPartner(NameOf(scenario.overview.scenario_governor_selection));
}

bool CanHaveCustomZoneAction(const TechVariables& tech)
{
    return std::ranges::count(tech.special_outcomes, sources::SpecialOutcome::Type::ZoneAction) == 0;
}

Techs FindDependecies(const TechVariables& tech, const Scenario& scenario)
{
    Techs linked;
    std::ranges::copy_if(scenario.initiative.techs, std::back_inserter(linked),
                         [&](const auto& other) { return other->DependsOn(tech) || tech.DependsOn(*other); });
    return linked;
}

ZoneActions FindZoneActions(const Scenario& scenario, const TechVariables& tech)
{
    ZoneActions owned;
    std::ranges::copy_if(scenario.initiative.actions, std::back_inserter(owned),
                         [&](const auto& action) { return Owns(tech, *action); });
    return owned;
}

// Must run after any change to an initiative's ident, icon or set of actions. The scenario is
// const, yet its actions are modified: const does not reach through the shared pointers.
void SyncTechAndActions(const Scenario& scenario, TechVariables& tech)
{
    const ZoneActions owned = FindZoneActions(scenario, tech);
    for (const auto& action : owned) {
        action->tech_icon = tech.tech_icon;
        action->action_family = action->build_family = action->parent_tech = tech.ident;
    }
    // With zone actions of the base game, the initiative keeps the visual_pro_gov it has.
    if (!CanHaveCustomZoneAction(tech))
        return;

    if (owned.size() > 1)
        Log::Warning(
            "More than one custom zone action to a tech. Only the first action is used to compute tech.visual_pro_gov");
    const float support = owned.empty() ? 0 : PromisedSupport(*owned.front());
    if (support == tech.visual_pro_gov)
        return;
    tech.visual_pro_gov = support;
    Log::Info("visual_pro_gov for tech with name '{0}' changed to: {1}", tech.name, support);
}

// The new initiative is tied to the present governor and map alone, so it no longer applies once
// the scenario moves to another map.
void Add(Scenario& scenario, TechVariables::Tab tab, int hex)
{
    TechVariables& tech = *scenario.initiative.techs.emplace_back(std::make_shared<TechVariables>());
    // Comes before the assignments below, which would otherwise be overwritten by initial values.
    tech.AssignInitialValues();
    tech.grid_location = hex;
    tech.tab_classification = tab;
    tech.ident = NewIdent();
    tech.partner = {NameOf(scenario.overview.scenario_governor_selection)};
    tech.level = {NameOf(scenario.overview.scenario_map_selection)};
    SyncTechAndActions(scenario, tech);
}

void Duplicate(Scenario& scenario, const TechVariables& base, int hex)
{
    TechVariables& copy = *scenario.initiative.techs.emplace_back(std::make_shared<TechVariables>(base));
    copy.grid_location = hex;
    copy.ident = NewIdent();
    // Without the special outcomes CanHaveCustomZoneAction holds for the copy, so the sync at the
    // end computes its support from the copied actions.
    copy.special_outcomes.clear();
    // FindZoneActions returns a list of its own, so the loop can append to the scenario's actions.
    for (const auto& owned : FindZoneActions(scenario, base)) {
        auto& action = *scenario.initiative.actions.emplace_back(std::make_shared<ZoneActionVariables>(*owned));
        action.ident = NewIdent();
        // Replaces the owners taken over from the original; otherwise the copied action would
        // belong to the base initiative too.
        action.techs_required = {copy.ident};
    }
    SyncTechAndActions(scenario, copy);
}

void Remove(Scenario& scenario, const std::shared_ptr<TechVariables>& tech)
{
    for (const auto& other : FindDependecies(*tech, scenario)) {
        other->RemoveDependency(tech.get());
        tech->RemoveDependency(other.get());
    }
    Techs& techs = scenario.initiative.techs;
    // An action with the owners A and B stays when A is removed and goes when B is removed after
    // it. The initiative is still in the list here, hence the comparison that keeps it from
    // counting as another owner.
    std::erase_if(scenario.initiative.actions, [&](const auto& action) {
        const auto isAnotherOwner = [&](const auto& other) { return other != tech && Owns(*other, *action); };
        return Owns(*tech, *action) && std::ranges::none_of(techs, isAnotherOwner);
    });
    // By value, since the argument may be the very element that goes.
    std::erase(techs, std::shared_ptr(tech));
}

void AddZoneAction(Scenario& scenario, TechVariables& tech)
{
    auto& action = *scenario.initiative.actions.emplace_back(std::make_shared<ZoneActionVariables>());
    AttributeBundleGenerator::AssignInitialValues(action);
    action.ident = NewIdent();
    action.techs_required = {tech.ident};
    // Taken once: SyncTechAndActions does not touch it, so renaming the initiative later leaves
    // the action's name as it is.
    action.short_name = tech.name;
    SyncTechAndActions(scenario, tech);
}

} // namespace ostrel::editor::Initiatives
