#pragma once

#include "scenarios/attributes/AttributeBundle.h"

#include <QStringList>

#include <span>

namespace ostrel {

/// Turns the table of a record's fields into its form, its initial values and the repair of loaded values.
class AttributeBundleGenerator
{
public:
    using AttributeList = std::span<const std::shared_ptr<Attribute>>;

    template <Record T>
    static const RecordType& GetFields()
    {
        return T::Fields();
    }

    /// The rows of one field: those that only display something, then its controls.
    static Bundles GetBundles(const FieldInfo& info, AttributeList attributes);

    /// The rows of all fields, whatever their level.
    static Bundles Extract(const RecordType& type);
    template <Record T>
    static Bundles Extract()
    {
        return Extract(GetFields<T>());
    }

    /// Both leave the fields without a control alone.
    static void AssignInitialValues(const RecordRef& instance);
    static void SanitiseCurrentValues(const RecordRef& instance);

    /// The values, as texts and without the empty ones, of all fields that carry an A, in a `Scenario` or anything
    /// else that can list its records.
    template <class A>
    static QStringList GetAllStringValuesFor(auto& scenario)
    {
        QStringList values;
        for (const RecordRef& record : scenario.GetAllRecords())
            for (const FieldInfo& field : record.Fields())
                if (field.Find<A>())
                    values.append(field.GetValue(record).ToString());
        values.removeAll(QString());
        return values;
    }

    /// The position of the first A at or after `start`, or -1.
    template <class A>
    static qsizetype GetAttributeIndex(AttributeList attributes, qsizetype start = 0)
    {
        for (qsizetype index = std::max<qsizetype>(start, 0); index < std::ssize(attributes); ++index)
            if (dynamic_cast<const A*>(attributes[index].get()))
                return index;
        return -1;
    }

    /// The first A at or after `start`, or null.
    template <class A>
    static const A* GetAttribute(AttributeList attributes, qsizetype start = 0)
    {
        const qsizetype index = GetAttributeIndex<A>(attributes, start);
        return index < 0 ? nullptr : static_cast<const A*>(attributes[index].get());
    }
};

} // namespace ostrel
