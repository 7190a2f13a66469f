#pragma once

#include "scenarios/Scenario.h"

/// The rules that hold among a scenario's initiatives and their zone actions. Lists keep the scenario's order.
namespace ostrel::editor::Initiatives {

using Techs = std::vector<std::shared_ptr<TechVariables>>;
using ZoneActions = std::vector<std::shared_ptr<ZoneActionVariables>>;

/// The initiatives that a scenario starts with, for all governors and regions.
Techs LoadBuiltIn();

/// Whether the scenario's governor and region get the initiative.
bool IsTechApplicable(const Scenario& scenario, const TechVariables& tech);
/// False for an initiative that has zone actions of the base game.
bool CanHaveCustomZoneAction(const TechVariables& tech);

/// The initiatives that require this one, and those that it requires.
Techs FindDependecies(const TechVariables& tech, const Scenario& scenario);
/// The zone actions that the initiative owns.
ZoneActions FindZoneActions(const Scenario& scenario, const TechVariables& tech);
/// Gives the initiative's zone actions its icon and ident, and the initiative the support that the first one promises.
void SyncTechAndActions(const Scenario& scenario, TechVariables& tech);

/// Adds an initiative with initial values, for the scenario's governor and region.
void Add(Scenario& scenario, TechVariables::Tab tab, int hex);
/// Adds a copy that has no special outcomes, with copies of the zone actions.
void Duplicate(Scenario& scenario, const TechVariables& base, int hex);
/// Takes with it the requirements that name it, and the zone actions that no other initiative owns.
void Remove(Scenario& scenario, const std::shared_ptr<TechVariables>& tech);
void AddZoneAction(Scenario& scenario, TechVariables& tech);

} // namespace ostrel::editor::Initiatives
