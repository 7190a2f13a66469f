#pragma once

#include "foundation/error/Error.h"
#include "scenarios/attributes/PropertyAttribute.h"
#include "scenarios/datasources/DataSource.h"

#include <functional>

namespace ostrel {

/// A control that stores the ident of one option of a source.
class DropdownAttribute : public InputPropertyAttribute, public IDataSource
{
public:
    /// Names a source by its class: `DropdownAttribute("Difficulty",
    /// DropdownAttribute::SourceOf<sources::Difficulty>)`.
    using SourceType = std::shared_ptr<IDataSource> (*)();
    template <std::derived_from<IDataSource> Source>
    static std::shared_ptr<IDataSource> SourceOf()
    {
        return std::make_shared<Source>();
    }

    DropdownAttribute(QString title, SourceType sourceType, std::function<void()> onChange = {},
                      QString iconColorHex = {}, bool changeBaseIconColor = true,
                      WidgetType widgetType = WidgetType::DropDown, int initialIndex = 0,
                      bool ignoreIdentNotFoundError = false);
    /// Over a source that the caller has filled.
    DropdownAttribute(QString title, std::shared_ptr<IDataSource> source, std::function<void()> onChange = {},
                      QString iconColorHex = {}, bool changeBaseIconColor = true,
                      WidgetType widgetType = WidgetType::DropDown, bool ignoreIdentNotFoundError = false);

    const std::vector<DataOption>& GetDataOptions() const override { return source->GetDataOptions(); }
    ErrorOr<DataOption> GetDataOptionAtIndex(int index) const;
    ErrorOr<int> FindIndexForIdent(const FieldValue& ident) const;
    Error Validate(const FieldValue& ident) const { return FindIndexForIdent(ident).Demote(); }

    void AssignInitialValue(const FieldInfo& info, const RecordRef& context) const override;

    /// A copy for one form. A control keeps state in its attribute and some sources hold translated titles, so forms
    /// must not share the attribute in a record's table.
    std::shared_ptr<DropdownAttribute> Renewed() const;

    std::shared_ptr<IDataSource> source;
    std::function<void()> onChange;
    QString iconColorHex;
    Color iconColor{0, 0, 0, 1};
    /// Whether the tint also applies to the icon of the option that means "any" or "none".
    bool changeBaseIconColor;
    int initialIndex = 0;
    /// The index for which `onChange` was last called.
    int currentIndex = -1;
    bool ignoreIdentNotFoundError;

private:
    virtual std::shared_ptr<DropdownAttribute> Clone() const { return std::make_shared<DropdownAttribute>(*this); }

    SourceType sourceType = nullptr;
};

/// The dropdown for the region, which shows the chosen map.
class MapSelectAttribute : public DropdownAttribute
{
public:
    MapSelectAttribute(QString title, SourceType sourceType);

    void AssignInitialValue(const FieldInfo& info, const RecordRef& context) const override;

private:
    std::shared_ptr<DropdownAttribute> Clone() const override { return std::make_shared<MapSelectAttribute>(*this); }
};

} // namespace ostrel
