/*
 * Fills six dropdowns for an initiative: hex background, special mechanic, ability, soldier
 * attachment, command and local concern. Each constructor adds its rows in the order shown, and
 * the base class then serves them and looks them up by ident. SpecialOutcome translates its titles
 * while it is built, so it has to be made again after a change of language; the other five keep
 * English titles, which are translated when GetUiOption is called. ZoneActionPriority offers its
 * whole enum, the others a part of theirs.
 */
#include "scenarios/datasources/InitiativeSources.h"

#include "foundation/localisation/Locale.h"
#include "scenarios/localisation/Tags.h"

namespace ostrel::sources {

// HazardHex and governor_hex_blue have no row, so GetOption returns nullopt for them. There is no
// None row either, so each choice is a background.
HexBackground::HexBackground()
{
    AddOption(Type::StandardHex, "Green", "hexpreviews/hex_on3d");
    AddOption(Type::BlueHex, "Blue", "hexpreviews/hex_blue_on3d");
    AddOption(Type::HalfHex, "Green/Blue Gradient", "hexpreviews/hex_half_on3d");
    // This row and StandardHex show the same preview, so only the number in the title tells the
    // user which is which. They are still different idents, and a saved scenario keeps them apart.
    AddOption(Type::military_type, "Green 2", "hexpreviews/hex_on3d");
    AddOption(Type::governor_hex_blue_half, "Green/Blue", "hexpreviews/hex_governor_half_on3d");
    AddOption(Type::governor_hex, "Green 3", "hexpreviews/hex_governor_on3d");
    AddOption(Type::Red, "Red", "hexpreviews/hex_brask_on3d");
    AddOption(Type::UltramarineHex, "Dark Blue", "hexpreviews/hex_ultramarine_on3d");
    AddOption(Type::BrownHex, "Brown", "hexpreviews/hex_brown_on3d");
    AddOption(Type::GreyHex, "Grey", "hexpreviews/hex_grey_on3d");
    AddOption(Type::OrangeHex, "Orange", "hexpreviews/hex_orange_on3d");
    AddOption(Type::PinkHex, "Pink", "hexpreviews/hex_pink_on3d");
    AddOption(Type::PurpleHex, "Purple", "hexpreviews/hex_purple_on3d");
    AddOption(Type::YellowHex, "Yellow", "hexpreviews/hex_yellow_on3d");
}

// The titles are stored already translated. A lookup does not depend on the language, since
// GetOption compares idents and not titles. InsuructorSmugglerConditionRemove, ADCostIncrease and
// Placeholder have no row.
SpecialOutcome::SpecialOutcome()
{
    const QString image = "icons/bullet";
    AddOption(Type::TCTank,
              Locale::Text<Tags::SpecialOutcome>(
                  "Special Mechanic: This initiative is changed to a Tank, when playing as the Tank Commander."),
              image);
    AddOption(Type::DDEvolve,
              Locale::Text<Tags::SpecialOutcome>(
                  "Special Mechanic: Funded at the start of the game, when playing as the Development Director."),
              image);
    AddOption(
        Type::DDCostReduce,
        Locale::Text<Tags::SpecialOutcome>("Special Mechanic: Reduced cost when playing as the Development Director."),
        image);
    AddOption(Type::DDCostIncrease,
              Locale::Text<Tags::SpecialOutcome>(
                  "Special Mechanic: Increased cost when playing as the Development Director."),
              image);
    // The amount appears in the ident and in the text, but no number is passed on here. If the
    // cost in the game changes, this title has to be changed by hand.
    AddOption(
        Type::TCCostSet6,
        Locale::Text<Tags::SpecialOutcome>("Special Mechanic: Cost set to $6 when playing as the Tank Commander."),
        image);
    AddOption(
        Type::TCCostIncrease,
        Locale::Text<Tags::SpecialOutcome>("Special Mechanic: Increased cost when playing as the Tank Commander."),
        image);
    AddOption(Type::TCCostReduce,
              Locale::Text<Tags::SpecialOutcome>("Special Mechanic: Reduce cost when playing as the Tank Commander."),
              image);
    AddOption(Type::WLEvolve,
              Locale::Text<Tags::SpecialOutcome>(
                  "Special Mechanic: Funded at the start of the game, when playing as the Warlord."),
              image);
    AddOption(Type::WLCostIncrease,
              Locale::Text<Tags::SpecialOutcome>("Special Mechanic: Increased cost when playing as Warlord."), image);
    AddOption(Type::WLCostSet0,
              Locale::Text<Tags::SpecialOutcome>("Special Mechanic: Cost set to $0 when playing as Warlord"), image);
    AddOption(Type::SMCostIncrease,
              Locale::Text<Tags::SpecialOutcome>("Special Mechanic: Increased cost when playing as the Smuggler."),
              image);
    // This is a different member from InsuructorSmugglerConditionRemove, which stands earlier in
    // the enum and is not offered.
    AddOption(Type::InstructorConditionRemove,
              Locale::Text<Tags::SpecialOutcome>(
                  "Special Mechanic: Removes unlock dependency on Coalition Unit 1 when using Instructor advisor."),
              image);
    AddOption(Type::GECostIncrease,
              Locale::Text<Tags::SpecialOutcome>("Special Mechanic: Increased cost when playing as the General."),
              image);
    // One ident covers both cases that the title names, so the user cannot choose them separately.
    AddOption(
        Type::InsurgentUnlock,
        Locale::Text<Tags::SpecialOutcome>(
            "Special Mechanic: Unlocked when Insurgency starts by default. Unlocked when the game starts when playing as General."),
        image);
    AddOption(Type::CheatEvolve,
              Locale::Text<Tags::SpecialOutcome>("Special Mechanic: Unlocked for free when using 'Shock & Awe' Cheat."),
              image);
    AddOption(Type::DamCostDynamic, Locale::Text<Tags::SpecialOutcome>("Special Mechanic: Cost changes over time."),
              image);
    AddOption(Type::ZoneAction,
              Locale::Text<Tags::SpecialOutcome>(
                  "Special Mechanic: Initiative rollout is linked to this Initiative, will always rollout to Zones."),
              image);
}

// Apart from None, the rows store members that end in _Passive under shorter titles: choosing
// Airstrike stores Airstrike_Passive. The plain members Airstrike, Fort and Drone have no row, so
// GetOption(Type::Airstrike) returns nullopt although a row with that title exists.
ActiveAbility::ActiveAbility()
{
    AddOption(Type::None, "None", "categoryicons/none");
    AddOption(Type::Airstrike_Passive, "Airstrike", "icons/airstrike");
    AddOption(Type::Fort_Passive, "Garrison", "icons/fort");
    AddOption(Type::Drone_Passive, "Drone", "icons/military");
}

// Archaeologist and FieldOperative are not offered. The order also differs from the enum, where
// Tank comes right after None.
Attachment::Attachment()
{
    AddOption(Type::None, "None", "categoryicons/none");
    AddOption(Type::UrbanSpecialist, "Urban Specialist", "icons/icon_urban3d");
    AddOption(Type::RuralSpecialist, "Rural Specialist", "icons/icon_rural3d");
    AddOption(Type::RemoteSpecialist, "Remote Specialist", "icons/icon_remote");
    AddOption(Type::Tank, "Tank", "icons/tank");
}

// A small part of the enum is offered: no member that begins with coop_, versus_ or scenario_ has
// a row, and GetOption returns nullopt for those.
CustomCommand::CustomCommand()
{
    AddOption(Type::None, "None", "categoryicons/none");
    AddOption(Type::spawn_expert, "Spawn Expert", "icons/expert");
    // The three stages are separate idents told apart by the number in the title: the plain member
    // is 1, the one ending in _upgrade is 2 and the one ending in _upgrade_plus is 3.
    AddOption(Type::neighbourhood_development, "Neighbourhood Development 1", "icons/expert");
    AddOption(Type::neighbourhood_development_upgrade, "Neighbourhood Development 2", "icons/expert");
    AddOption(Type::neighbourhood_development_upgrade_plus, "Neighbourhood Development 3", "icons/expert");
    AddOption(Type::expert_hot_wheels, "Hot Wheels", "icons/expert");
    AddOption(Type::expert_cutpay, "Expert Paycut", "icons/expert");
    // This name and the next also occur in idents::EnableDisableBool, but only this dropdown has
    // rows for them.
    AddOption(Type::opium_reduce_size, "Opium Crackdown", "icons/opium");
    AddOption(Type::opium_enable_super_drones, "Enhanced Surveillance", "icons/drone");
    AddOption(Type::int_to_nat_support_boost, "Advisory Role", "icons/bullet");
    AddOption(Type::funding_reshuffle, "Funding Shift", "icons/bullet");
    AddOption(Type::coalition_surge, "Coalition Surge", "icons/bullet");
    // EnableDisableBool has a row with nearly the same title, for extend_int_with_money. The two
    // are values of different enums, so one cannot stand in for the other.
    AddOption(Type::coalition_pmc, "Private Military Contractors", "icons/bullet");
}

// After None the rows follow the alphabet by their English titles, while the enum begins with
// Water. Nothing sorts them when they are shown, so in other languages the rows keep this order
// even where it is no longer alphabetical.
ZoneActionPriority::ZoneActionPriority()
{
    AddOption(Type::None, "None", "categoryicons/none");
    AddOption(Type::Education, "Education", "icons/education");
    AddOption(Type::Electric, "Electric", "icons/electric");
    AddOption(Type::Health, "Health", "icons/health");
    AddOption(Type::Highway, "Highway", "icons/highway");
    AddOption(Type::Jobs, "Jobs", "icons/jobs");
    AddOption(Type::Main_roads, "Main Roads", "icons/main_roads");
    AddOption(Type::Minor_roads, "Minor Roads", "icons/minor_roads");
    AddOption(Type::Security, "Security", "icons/security");
    AddOption(Type::Telecom, "Telecom", "icons/telecom");
    AddOption(Type::Water, "Water", "icons/water");
}

} // namespace ostrel::sources
