#pragma once

#include "foundation/localisation/LocalisationTag.h"

/// The roles of the editor's texts, for translators: `Locale::Text<Tags::Button>("Save")`. None changes a lookup.
namespace ostrel::Tags {

// clang-format off
struct LabTitle : LocalisationTag {};
struct LabDescription : LocalisationTag {};
struct ErrorBox : LocalisationTag {};
struct PopupTitle : LocalisationTag {};
struct PopupDescription : LocalisationTag {};
struct Button : LocalisationTag {};
struct Dropdown : LocalisationTag {};
struct SpecialOutcome : LocalisationTag {};
struct StaffName : LocalisationTag {};
struct StaffDescription : LocalisationTag {};
// clang-format on

} // namespace ostrel::Tags
