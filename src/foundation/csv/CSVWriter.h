#pragma once

#include "foundation/csv/FromSpreadsheet.h"
#include "foundation/error/Error.h"

#include <ranges>

namespace ostrel {

/// The part of `CSVWriter` that is the same for every record type.
class CSVWriterBase
{
public:
    using Fields = std::vector<const FieldInfo*>;

    static constexpr QChar newLine = u'\n';

    static void AppendHeader(QString& text, const Fields& fields);
    static Error AppendRow(QString& text, const Fields& fields, const RecordRef& item);
    /// Without the surrounding quotes. A nested record and an absent list element have no text, which is an error.
    static Error AppendValue(QString& text, const FieldInfo& field, const ValueRef& value);
    /// Doubles each quote.
    static QString EscapeAsValue(const QString& str);
    /// Appends the value with each quote doubled, without a copy of the value.
    static void AppendEscaped(QString& text, QStringView value);

protected:
    static Fields MarkedFields(const RecordType& type);
    static ErrorOr<QString> Convert(const Fields& fields, const std::vector<RecordRef>& items);
};

/// Writes records as a table with a column for each `FromSpreadsheet` field and every cell in quotes.
template <Record T>
class CSVWriter : public CSVWriterBase
{
public:
    /// Takes a range of records or of pointers to them, which must outlive the writer.
    template <std::ranges::range Items>
    explicit CSVWriter(const Items& records)
        : items([&records] {
              std::vector<RecordRef> all;
              if constexpr (std::ranges::sized_range<const Items>)
                  all.reserve(std::ranges::size(records));
              for (const auto& record : records)
                  all.push_back(RefTo(record));
              return all;
          })
    {}

    /// The header and the records as they are now, without a line break at the end.
    ErrorOr<QString> ConvertToString() const { return Convert(GetFields(), items()); }
    static Fields GetFields() { return MarkedFields(T::Fields()); }

private:
    template <class Item>
    static RecordRef RefTo(const Item& item)
    {
        if constexpr (std::derived_from<Item, T>)
            return RecordRef::ToRead<T>(item);
        else
            return item ? RecordRef::ToRead<T>(*item) : RecordRef();
    }

    std::function<std::vector<RecordRef>()> items;
};

} // namespace ostrel
