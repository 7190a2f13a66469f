#pragma once

#include "foundation/serialization/Serializable.h"
#include "platform/fields/FieldTable.h"

namespace ostrel {

/// The first version whose records hold a field. It matters only before `V39`, where records are not JSON.
struct SerializeVersionAttribute final : Attribute
{
    explicit SerializeVersionAttribute(SerializationVersion version) : version(version) {}

    SerializationVersion version;
};

} // namespace ostrel
