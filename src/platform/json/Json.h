#pragma once

#include "platform/fields/FieldTable.h"
#include "platform/system/Failure.h"

#include <QByteArray>

#include <optional>

/// JSON of plain records, by their field tables.
namespace ostrel::Json {

/// Compact UTF-8 with the keys in declaration order. Enumerations are numbers and an absent text is "". A float is the
/// shortest decimal that reads back the same; JSON has no infinities and no NaN, so these become the limits and 0.
QByteArray Write(const RecordRef& record);

template <Record T>
QByteArray Write(const T& record)
{
    return Write(RecordRef::ToRead(record));
}

/// The same values with one key on a line.
QByteArray WriteIndented(const RecordRef& record);

/// Replaces the fields that the text names, a list as a whole. Unknown keys and values of the wrong type are passed
/// over, and a number that its field cannot hold is clamped. A text that is no JSON object changes nothing.
/// Running out of memory throws `std::bad_alloc`, as any allocation does, and leaves the record partly read.
[[nodiscard]] std::optional<Failure> Overwrite(QByteArrayView text, const RecordRef& record);

} // namespace ostrel::Json
