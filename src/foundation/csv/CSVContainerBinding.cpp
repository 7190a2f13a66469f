/*
 * Loads one table row into the marked fields of a record. ColumnsOf pairs each marked field with
 * its column; LoadRecord then walks the pairs, lets a FieldLoader convert each public field by its
 * type, and at the end calls PostCSVLoad on the record. Lesser problems gather in a list while
 * loading goes on, but a list cell that fails to convert ends the row at once: fields set before
 * it keep their new values, and PostCSVLoad is not called.
 */
#include "foundation/csv/CSVContainer.h"
#include "foundation/localisation/Locale.h"

namespace ostrel {
namespace {

QString TypeName(const FieldType& type)
{
    switch (type.kind) {
    case FieldKind::Bool: return "bool";
    case FieldKind::Int16: return "short";
    case FieldKind::Int32: return "int";
    case FieldKind::Int64: return "long";
    case FieldKind::UInt64: return "unsigned long";
    case FieldKind::Float: return "float";
    case FieldKind::Text: return "string";
    case FieldKind::Color: return "Color";
    case FieldKind::Enum: return type.enumeration().FullName();
    case FieldKind::List: return TypeName(type.element()) + "[]";
    case FieldKind::Record: break;
    }
    return "record";
}

/// Fills one field from the cell in its column. `Load` gives the failure that ends the whole row; lesser problems go
/// to the list.
class FieldLoader
{
public:
    FieldLoader(const CSVContainer& table, int row, const CSVContainer::FieldColumn& column, ValueRef field,
                std::vector<Error>& problems)
        : table(table), row(row), column(column), field(field), problems(problems)
    {}

    Error Load()
    {
        switch (field.Type().kind) {
        case FieldKind::Int32: LoadPlain<qint32>(); break;
        case FieldKind::Int16: LoadPlain<qint16>(); break;
        case FieldKind::Bool: LoadPlain<bool>(); break;
        case FieldKind::Float: LoadPlain<float>(); break;
        case FieldKind::Color: LoadPlain<Color>(); break;
        case FieldKind::Text: field.Set(table.GetValue(row, column)); break;
        case FieldKind::Enum: LoadMember(field.Type().enumeration()); break;
        case FieldKind::List: return LoadList(field.Type().element());
        default: RefuseType();
        }
        return Error::none;
    }

private:
    // If TryParse gives false, the field keeps the value it had and nothing is added to the
    // problems. `value` needs no initialiser, as TryParse resets it first.
    template <class T>
    void LoadPlain()
    {
        if (T value; table.TryParse(row, column, value))
            field.Set(value);
    }

    void LoadMember(const EnumInfo& type)
    {
        // Compares addresses, so it relies on one EnumInfo object per enum. A bad Requirement is
        // logged by TryParse instead of being listed as a problem.
        if (&type == &EnumInfo::Of<Requirement>())
            return LoadPlain<Requirement>();

        const QString cell = table.GetValue(row, column).value_or(QString());
        if (const std::optional<qint32> number = type.Parse(cell, Qt::CaseInsensitive))
            field.Set(*number);
        else if (!cell.isEmpty())
            problems.emplace_back(Format("Couldn't parse enum '{0}' from value '{1}'", type.FullName(), cell));
    }

    Error LoadList(const FieldType& element)
    {
        switch (element.kind) {
        case FieldKind::Int32: return LoadNumbers<qint32>();
        case FieldKind::Float: return LoadNumbers<float>();
        case FieldKind::Enum: return LoadMembers(element.enumeration());
        case FieldKind::Text: SetList(table.GetArray(row, column)); break;
        default: RefuseType();
        }
        return Error::none;
    }

    template <class Number>
    Error LoadNumbers()
    {
        // An empty cell leaves the field's list as it was, whereas LoadMembers and the text case
        // reset it to length 0.
        if (table.GetValue(row, column).value_or(QString()).isEmpty())
            return Error::none;
        std::vector<Number> numbers;
        const ErrorOr<bool> parsed = table.TryParse(row, column.field->Name(), numbers, table.GetArray(row, column));
        if (parsed.GetValue())
            SetList(numbers);
        return parsed.Demote();
    }

    Error LoadMembers(const EnumInfo& type)
    {
        std::vector<qint32> numbers;
        for (const QString& piece : table.GetArray(row, column)) {
            const std::optional<qint32> number = type.Parse(piece, Qt::CaseInsensitive);
            // The field is set only after the loop, so one unknown piece leaves its old list
            // untouched.
            if (!number)
                return Error(Locale::Text("'{0}' is not a value of {1}.", piece, type.FullName()));
            numbers.push_back(*number);
        }
        SetList(numbers);
        return Error::none;
    }

    void SetList(const auto& values)
    {
        // Gives the list its final length first, as the loop writes by index.
        field.Reset(std::ssize(values));
        for (qsizetype index = 0; index < std::ssize(values); ++index)
            field.At(index).Set(values[index]);
    }

    // Names the type of the whole field, not of its element: a list of Bool reads `bool[]`.
    void RefuseType()
    {
        problems.emplace_back(Format("Could not load '{0}' with field type '{1}' from spreadsheet.",
                                     column.field->Name(), TypeName(field.Type())));
    }

    // Held by reference, so table, column and problem list must outlive the loader; LoadRecord
    // uses it up within one statement.
    const CSVContainer& table;
    int row;
    const CSVContainer::FieldColumn& column;
    ValueRef field;
    std::vector<Error>& problems;
};

} // namespace

std::vector<CSVContainer::FieldColumn> CSVContainer::ColumnsOf(const RecordType& type) const
{
    std::vector<FieldColumn> columns;
    // Marked fields without a column or without public access are kept too, and LoadRecord deals
    // with them. The result points to the fields of `type` and holds indices that fit this table
    // only.
    for (const FieldInfo& field : type)
        if (field.Find<FromSpreadsheet>())
            columns.push_back({&field, IndexOf(field.Name()), !field.Find<NonPublic>()});
    return columns;
}

ErrorOr<std::vector<Error>> CSVContainer::LoadRecord(int row, const RecordRef& record, IExcelCreatable& creatable,
                                                     const std::vector<FieldColumn>& columns) const
{
    std::vector<Error> problems;
    for (const FieldColumn& column : columns) {
        if (!column.isPublic)
            problems.emplace_back(
                Format("Variable '{0}' is not public but has been marked as [FromSpreadsheet]. Data is not loaded.",
                       column.field->Name()));
        else if (const Error failure = FieldLoader(*this, row, column, column.field->In(record), problems).Load();
                 failure.HasError())
            return failure;
    }
    // Runs even if problems were listed, but after the fields have been set, so it can build on
    // them.
    creatable.PostCSVLoad(*this, row);
    return problems;
}

} // namespace ostrel
