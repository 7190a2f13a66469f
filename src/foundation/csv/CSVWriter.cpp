/*
 * Builds a table as text from records, with commas between the cells and a line feed before each
 * record's row. Convert writes the header, then has AppendRow pass each field's value to
 * AppendValue, which appends the bare content while AppendRow supplies the quotes around it. Text
 * goes through AppendEscaped, so a quote inside a cell cannot be taken for its end. The first
 * error stops the conversion, and the text built so far is dropped.
 */
#include "foundation/csv/CSVWriter.h"

#include "platform/text/Format.h"

namespace ostrel {
namespace {

bool IsPlain(const FieldType& type)
{
    return type.kind != FieldKind::List && type.kind != FieldKind::Record;
}

Error HasNoText(const FieldInfo& field)
{
    return Error(Format("The value of '{0}' cannot be written to a table.", field.Name()));
}

} // namespace

void CSVWriterBase::AppendHeader(QString& text, const Fields& fields)
{
    QStringList cells;
    for (const FieldInfo* field : fields)
        cells.append(u'"' + EscapeAsValue(field->Name()) + u'"');
    text += cells.join(u',');
}

// A missing record fails before anything is appended. A failing value leaves the start of its row
// in the text, so the caller must discard it.
Error CSVWriterBase::AppendRow(QString& text, const Fields& fields, const RecordRef& item)
{
    if (!item)
        return Error("A missing record cannot be written to a table.");

    // The quotes that close a cell and open the next are appended at once, as they are most of the appending.
    constexpr QStringView between(u"\",\"", 3);
    text += u'"';
    for (const FieldInfo* field : fields) {
        if (field != fields.front())
            text += between;
        if (const Error failure = AppendValue(text, *field, field->In(item)); failure.HasError())
            return failure;
    }
    text += u'"';
    return Error::none;
}

Error CSVWriterBase::AppendValue(QString& text, const FieldInfo& field, const ValueRef& value)
{
    if (IsPlain(value.Type())) {
        // Only a text can hold a quote.
        if (const FieldValue cell = value.Get(); cell.Kind() == FieldKind::Text)
            AppendEscaped(text, cell.ToString());
        else
            cell.AppendTo(text);
        return Error::none;
    }
    // The kind is tested first, so only a list is asked for its element type.
    if (value.Type().kind != FieldKind::List || !IsPlain(value.Type().element()))
        return HasNoText(field);

    QStringList elements;
    for (qsizetype index = 0; index < value.Count(); ++index) {
        const FieldValue element = value.At(index).Get();
        if (element.IsAbsent())
            return HasNoText(field);
        elements.append(element.ToString());
    }
    // The whole list becomes one cell: its commas stand inside the quotes and separate no columns.
    // An empty list gives an empty cell.
    AppendEscaped(text, elements.join(u','));
    return Error::none;
}

// Each round copies up to and including a quote, adds a second one and goes on behind it: a"b
// becomes a", then ", then b. The value must not lie in the text itself, which may move as it
// grows.
void CSVWriterBase::AppendEscaped(QString& text, QStringView value)
{
    // Most cells hold no quote, and are copied as they are.
    for (qsizetype quote = value.indexOf(u'"'); quote >= 0; quote = value.indexOf(u'"')) {
        text += value.first(quote + 1);
        text += u'"';
        value = value.sliced(quote + 1);
    }
    text += value;
}

QString CSVWriterBase::EscapeAsValue(const QString& str)
{
    QString escaped;
    AppendEscaped(escaped, str);
    return escaped;
}

CSVWriterBase::Fields CSVWriterBase::MarkedFields(const RecordType& type)
{
    Fields marked;
    for (const FieldInfo& field : type)
        if (field.Find<FromSpreadsheet>())
            marked.push_back(&field);
    return marked;
}

ErrorOr<QString> CSVWriterBase::Convert(const Fields& fields, const std::vector<RecordRef>& items)
{
    QString text;
    AppendHeader(text, fields);
    for (const RecordRef& item : items) {
        text += newLine;
        if (const Error failure = AppendRow(text, fields, item); failure.HasError())
            return failure;
    }
    return text;
}

} // namespace ostrel
