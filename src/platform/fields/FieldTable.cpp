/*
 * Builds a record's field list from its table entries and finds a field by name.
 */
#include "platform/fields/FieldTable.h"

#include <utility>

namespace ostrel {

RecordType::RecordType(std::initializer_list<FieldInfo> entries)
{
    std::vector<std::shared_ptr<Attribute>> pending;
    for (const FieldInfo& entry : entries) {
        pending.insert(pending.end(), entry.attributes.begin(), entry.attributes.end());
        // An entry without a type only leaves its attributes in pending. The next field takes
        // them, and the exchange empties the list so that later fields do not get them too.
        if (entry.type)
            fields.emplace_back(entry).attributes = std::exchange(pending, {});
    }
    Q_ASSERT(pending.empty());
}

const FieldInfo* RecordType::Find(const QString& name) const
{
    const auto field = std::ranges::find(fields, name, &FieldInfo::name);
    return field != fields.end() ? &*field : nullptr;
}

} // namespace ostrel
