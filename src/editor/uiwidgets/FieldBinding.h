#pragma once

#include "foundation/error/Error.h"
#include "scenarios/attributes/AttributeBundle.h"

#include <QPointer>

namespace ostrel::editor {

class WidgetSystem;

/// An edit that has been stored.
struct WidgetEvent
{
    WidgetSystem& column;
    BundlePtr bundle;
    RecordRef storage;
    FieldValue value;
    FieldValue previousValue;
};

/// What a row edits: one field of one record, in one column. Rows are recycled, so whatever answers later, a warning
/// dialog or a picture picker, keeps a copy of this and never the row.
struct FieldBinding
{
    using Validator = std::function<Error()>;

    FieldValue Value() const;

    /// Validates the value, converts it to the field's type and, if that is a change, stores it. Where the bundle
    /// carries a warning the user is asked first; the result does not wait for the answer.
    Error Commit(const FieldValue& value, const Validator& validate) const;
    /// Writes the field and tells the column.
    void Store(const FieldValue& value) const;

    bool IsSameField(const FieldBinding& other) const;

    QPointer<WidgetSystem> column;
    BundlePtr bundle;
    RecordRef storage;
};

} // namespace ostrel::editor
