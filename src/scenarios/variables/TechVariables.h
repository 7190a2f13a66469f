#pragma once

#include "foundation/csv/FromSpreadsheet.h"
#include "scenarios/datasources/EnableDisableBool.h"
#include "scenarios/datasources/InitiativeSources.h"
#include "scenarios/variables/ScenarioVariables.h"

namespace ostrel {

/// One initiative: a hex of the grid and a row of "techs.csv". Columns without a control are carried through for the
/// game. A copy shares nothing with its source.
struct TechVariables : ScenarioVariables, IExcelCreatable
{
    NAMED_MEMBER_ENUM(Tab, "roz.uvozirevuvederu.foundation.TechVariables.Tab", Government, Civilian, Military,
                      Multiplayer);
    NAMED_MEMBER_ENUM(Category, "roz.uvozirevuvederu.foundation.TechVariables.Category", none, airstrikes,
                      anticorruption, economy, education, electric, forts, health, government, intel, international,
                      main_roads, media, military, minor_roads, outreach, production, security, soldier_outreach,
                      telecom, trade, water, highway);
    using AbilityType = sources::ActiveAbility::Type;
    using AttachmentType = sources::Attachment::Type;
    using CustomCommandType = sources::CustomCommand::Type;
    using ZoneActionPriorityType = sources::ZoneActionPriority::Type;

    struct RequiredTechs
    {
        /// The `ident` of the initiative that has these prerequisites.
        QString tech;
        QStringList allOf;
        QStringList anyOf;
    };

    using FieldBuilder = FormField;
    static const FieldTable<TechVariables>& Fields();

    RecordRef AsRecord() override { return *this; }

    /// Whether one of the six choices names the other initiative.
    bool DependsOn(const TechVariables& tech) const;
    /// Empties the choices that name the other initiative, which may be null.
    void RemoveDependency(const TechVariables* tech);
    /// Takes the name of a `sources::Governor::Type`.
    bool IsAllowedForPartner(const QString& scenario_governor) const;

    /// Copies the six choices into the two columns of prerequisites, which then have three slots each.
    void PreCSVSave();
    /// The reverse.
    void PostCSVLoad(const CSVContainer& csv, int row) override;

    QString name;
    QString flavour;
    QString tech_icon;
    QString tech_overlay;
    QString tech_corner;
    sources::HexBackground::Type hex_style{};
    float dollar_cost_to_do = 0;
    float support_cost_to_do = 0;
    bool padlock = false;
    bool preevolve = false;

    float global_gov_perception_max = 0;
    float global_hostile_perception_max = 0;
    float visual_pro_gov = 0;
    qint32 max_generic_builder_change = 0;
    qint32 max_urban_builder_change = 0;
    qint32 max_rural_builder_change = 0;
    qint32 max_remote_builder_change = 0;
    float pr_mod_change = 0;
    float build_point_urban_support_change = 0;
    float build_point_rural_support_change = 0;
    float build_point_remote_support_change = 0;
    float build_points_change = 0;

    float inflation_multiplier_change = 0;
    float inflation_change_perc = 0;
    float inflation_modifier = 1;
    float inflation_sensitivity = 1;
    float military_tech_time_discount_change = 0;
    float civilian_tech_time_discount_num_change = 0;
    float civilian_tech_time_discount_change = 0;

    float base_corruption_change = 0;
    float corruption_increase_mod_change = 0;
    float corruption_change_perc = 0;
    qint32 num_anti_corrupt_team_change = 0;
    float corruption_reduction_perc_change = 0;

    qint32 int_manpower_change = 0;
    qint32 nat_manpower_change = 0;
    qint32 int_soldier_training_change = 0;
    qint32 nat_soldier_training_change = 0;
    float nat_soldier_strength_mult_change = 0;
    float soldier_n2g_sup_perception_change = 0;
    float soldier_n2r_sup_perception_change = 0;
    float airstrike_strength_change = 0;
    float airstrike_accuracy_change = 0;

    sources::EnableDisableBool::Type change_bool_to_true{};
    sources::EnableDisableBool::Type change_bool_to_false{};
    CustomCommandType custom_command{};

    AbilityType enable_aa{};
    AbilityType aa_ident{};
    float aa_cooldown_modifier_change = 1;
    AttachmentType give_attachments{};

    QString init_group_1;
    ZoneActionPriorityType priority_type{};
    Category category{};
    QString sub_classification;
    Color color{0.39215687f, 0.58431375f, 0.92941177f, 1};
    QString event_progress_title;
    QString event_progress_text;
    float visual_brask_support = 0;
    qint32 stability_clampdown_change = 0;
    float authority_perc_cost_to_do = 0;
    QString campaign_force;
    bool force_hide = false;
    float tech_income_change = 0;
    float rural_civilian_terrain_mod_change = 0;
    float urban_civilian_terrain_mod_change = 0;
    float remote_civilian_terrain_mod_change = 0;
    float mutation_chance = 1;
    float mountain_army_combat_mod_change = 0;
    float desert_army_combat_mod_change = 0;
    float urban_army_combat_mod_change = 0;
    float soldier_unit_strength_mult_change = 0;
    float mountain_soldier_combat_mod_change = 0;
    float desert_soldier_combat_mod_change = 0;
    float urban_soldier_combat_mod_change = 0;
    float soldier_suppression_mult_change = 0;
    float soldier_search_mod_change = 0;
    float soldier_collateral_mult_change = 0;
    float tech_cost_mod_change = 0;
    float decision_probability = 1;
    bool builder_override_tech_requirements = false;
    qint32 num_tech_choice_change = 0;
    float civilian_mutation_change = 0;
    float negotiation_modifier_change = 0;

    /// The prerequisites as the editor changes them: each the `ident` of another initiative, or empty.
    QString andChoice1;
    QString andChoice2;
    QString andChoice3;
    QString orChoice1;
    QString orChoice2;
    QString orChoice3;

    QString ident;
    /// The index of its hex.
    qint32 grid_location = 0;
    bool disabled = false;
    Tab tab_classification{};
    QString unlock_perk;
    QString unlock_perk_remote;
    /// The prerequisites as the table holds them.
    QStringList required_initiatives_and;
    QStringList required_initiatives_or;
    /// The governors that get this initiative, by name; or "!" and the name of one that does not.
    QStringList partner;
    /// The same for regions.
    QStringList level;
    std::vector<sources::SpecialOutcome::Type> special_outcomes;
    /// The full lists of prerequisites that were loaded. It is not saved.
    std::vector<RequiredTechs> required_techs;
};

} // namespace ostrel
