#pragma once

#include "foundation/serialization/binary/LoadContext.h"
#include "foundation/serialization/binary/SaveContext.h"

namespace ostrel {

inline constexpr auto newestVersion = SerializationVersion::V47_SIMPLIFICATION;

/// The bytes that a value takes in the body of a save.
template <class T>
QByteArray Saved(const T& value, SerializationVersion version = newestVersion)
{
    SaveContext save(version);
    save.Write(value);
    return save.Body();
}

/// The bytes of several values in a row.
template <class... Values>
QByteArray SavedInRow(const Values&... values)
{
    return (Saved(values) + ...);
}

/// Reads a body into the value, and tells whether that went well.
template <class T>
bool LoadInto(T&& value, const QByteArray& body, SerializationVersion version = newestVersion)
{
    SaveContext save(version);
    save.Stream().write(body);
    LoadContext load(save);
    return !load.Serialize(value).HasError();
}

} // namespace ostrel
