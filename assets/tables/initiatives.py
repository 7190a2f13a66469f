"""Expands initiatives.txt to the built-in table of initiatives, in the tree whose root is the argument."""

import csv
import sys
from pathlib import Path

TABLE = "generated/initiative data - i4 initiatives.csv"
HEXES_PER_ROW = 11
TOP_ROW = 5

# The columns of "techs.csv" in order, each with the value of an initiative that does not mention it. That is 0 where
# none is given.
COLUMNS = """
    name= flavour= tech_icon= tech_overlay=blank_40 tech_corner=blank_40 hex_style=StandardHex dollar_cost_to_do
    support_cost_to_do padlock=False preevolve=False global_gov_perception_max global_hostile_perception_max
    visual_pro_gov max_generic_builder_change max_urban_builder_change max_rural_builder_change
    max_remote_builder_change pr_mod_change build_point_urban_support_change build_point_rural_support_change
    build_point_remote_support_change build_points_change inflation_multiplier_change inflation_change_perc
    inflation_modifier=0.4 inflation_sensitivity=1 military_tech_time_discount_change
    civilian_tech_time_discount_num_change civilian_tech_time_discount_change base_corruption_change
    corruption_increase_mod_change corruption_change_perc num_anti_corrupt_team_change corruption_reduction_perc_change
    int_manpower_change nat_manpower_change int_soldier_training_change nat_soldier_training_change
    nat_soldier_strength_mult_change soldier_n2g_sup_perception_change soldier_n2r_sup_perception_change
    airstrike_strength_change airstrike_accuracy_change change_bool_to_true=None change_bool_to_false=None
    custom_command=None enable_aa=None aa_ident=None aa_cooldown_modifier_change give_attachments=None init_group_1=
    priority_type=None category=none sub_classification= event_progress_title= event_progress_text= visual_brask_support
    stability_clampdown_change authority_perc_cost_to_do campaign_force= force_hide=False tech_income_change
    rural_civilian_terrain_mod_change urban_civilian_terrain_mod_change remote_civilian_terrain_mod_change
    mutation_chance=1 mountain_army_combat_mod_change desert_army_combat_mod_change urban_army_combat_mod_change
    soldier_unit_strength_mult_change mountain_soldier_combat_mod_change desert_soldier_combat_mod_change
    urban_soldier_combat_mod_change soldier_suppression_mult_change soldier_search_mod_change
    soldier_collateral_mult_change tech_cost_mod_change decision_probability=1 builder_override_tech_requirements=False
    num_tech_choice_change civilian_mutation_change negotiation_modifier_change ident= grid_location disabled=False
    tab_classification= unlock_perk= unlock_perk_remote= required_initiatives_and= required_initiatives_or= partner=
    level= special_outcomes=
"""
SHORT_NAMES = {"needs": "required_initiatives_and", "either": "required_initiatives_or"}
FOLDERS = {"tech_icon": "techicons", "tech_overlay": "techoverlays", "tech_corner": "techoverlays"}


def cells(text):
    pairs = (word.partition("=") for word in text.split())
    return {SHORT_NAMES.get(name, name): value if equals else "0" for name, equals, value in pairs}


def hex_index(place):
    column, row = map(int, place.split(","))
    # The top row has only the even columns.
    return HEXES_PER_ROW * row + (column // 2 if row == TOP_ROW else column)


def heading(line):
    ident, place, icon, cost, name = (part.strip() for part in line.split("|"))
    return dict(ident=ident, grid_location=hex_index(place), tech_icon=icon, dollar_cost_to_do=cost, name=name)


def read(source):
    rows, tab, common = [], {}, {}
    for line in source.read_text(encoding="utf-8").splitlines():
        if not line or line.startswith("#"):
            continue
        if line.startswith("["):
            tab = {"tab_classification": line.strip("[]")}
        elif line.startswith("="):
            common = cells(line[1:])
        elif not line.startswith(" "):
            rows.append(cells(COLUMNS) | tab | common | heading(line))
        elif not rows[-1]["flavour"]:
            rows[-1]["flavour"] = line.strip()
        else:
            rows[-1] |= cells(line)
    return [row | {column: f"{folder}/{row[column]}" for column, folder in FOLDERS.items()} for row in rows]


def write(rows, table):
    table.parent.mkdir(parents=True, exist_ok=True)
    with table.open("w", encoding="utf-8", newline="") as file:
        # The writer refuses a misspelt column.
        writer = csv.DictWriter(file, list(cells(COLUMNS)), quoting=csv.QUOTE_ALL, lineterminator="\n")
        writer.writerow({"name": "Initiatives"})
        writer.writeheader()
        writer.writerows(rows)


write(read(Path(__file__).with_suffix(".txt")), Path(sys.argv[1]) / TABLE)
