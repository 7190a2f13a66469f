#include "scenarios/variables/InitiativeVariables.h"

namespace ostrel {

const FieldTable<InitiativeVariables>& InitiativeVariables::Fields()
{
    static const FieldTable<InitiativeVariables> fields{
        FIELD(techs).With<NonSerialized>(),
        FIELD(actions).With<NonSerialized>(),
    };
    return fields;
}

std::vector<RecordRef> InitiativeVariables::GetSubVariables() const
{
    std::vector<RecordRef> records(techs.begin(), techs.end());
    records.insert(records.end(), actions.begin(), actions.end());
    return records;
}

} // namespace ostrel
