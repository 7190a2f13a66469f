#pragma once

#include "foundation/error/Optional.h"
#include "scenarios/attributes/PropertyAttribute.h"

#include <functional>
#include <memory>
#include <vector>

namespace ostrel {

class AttributeBundle;
using BundlePtr = std::shared_ptr<AttributeBundle>;
using Bundles = std::vector<BundlePtr>;

/// One row of a form. The page that made it and the widget that shows it share it.
class AttributeBundle
{
public:
    /// A row that edits nothing.
    explicit AttributeBundle(const std::shared_ptr<NonInputPropertyAttribute>& meta);
    /// A row that edits a field. It logs a warning when the description or the field is missing.
    AttributeBundle(std::shared_ptr<PropertyAttribute> meta, const std::optional<QString>& description,
                    VariableLevel variableLevel, const FieldInfo* info, Optional<QString> warning = {});

    /// A row for a new display attribute: `Create<SpinnerAttribute>()`.
    template <std::derived_from<NonInputPropertyAttribute> A, class... Args>
    static BundlePtr Create(Args&&... args)
    {
        return std::make_shared<AttributeBundle>(std::make_shared<A>(std::forward<Args>(args)...));
    }

    static BundlePtr CreateCopy(const QString& title);
    static BundlePtr CreateHeader(const QString& title);
    static BundlePtr CreateSubHeader(const QString& title, WidgetType widgetType = WidgetType::SubHeader);
    static BundlePtr CreateDivider();
    static BundlePtr CreateDividerLight();
    static BundlePtr CreateButton(const QString& title, const QString& icon, std::function<void()> onClick);
    static BundlePtr CreateSpecialRule(const QString& title);
    static BundlePtr CreateHelpBox(const QString& title);

    /// The attribute if it is an A, or else null.
    template <class A>
    std::shared_ptr<A> MetaAs() const
    {
        return std::dynamic_pointer_cast<A>(meta);
    }

    const std::shared_ptr<PropertyAttribute> meta;
    /// The edited field; null for a display row.
    const FieldInfo* const info = nullptr;
    const QString description;
    const VariableLevel variableLevel;
    bool visuallyEnabled = true;
    /// What the user must confirm before an edit is stored.
    const Optional<QString> warning;
    bool selected = false;
};

/// Rows together with the record that they edit: what a page hands to a column. A copy has its own list of the same
/// rows.
struct AttributesContext
{
    explicit AttributesContext(Bundles attributes) : attributes(std::move(attributes)) {}
    explicit AttributesContext(BundlePtr attribute) : attributes{std::move(attribute)} {}
    AttributesContext(RecordRef context, Bundles attributes)
        : context(std::move(context)), attributes(std::move(attributes))
    {}
    AttributesContext(RecordRef context, BundlePtr attribute)
        : context(std::move(context)), attributes{std::move(attribute)}
    {}

    /// The whole form of one record.
    static std::vector<AttributesContext> CreateTrivialWithTrivialUseCase(const RecordRef& instance);

    /// Empty when the rows edit nothing.
    RecordRef context;
    Bundles attributes;
};

using AttributesContexts = std::vector<AttributesContext>;

} // namespace ostrel
