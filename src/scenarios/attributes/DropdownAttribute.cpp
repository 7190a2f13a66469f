#include "scenarios/attributes/DropdownAttribute.h"

#include "foundation/logging/Log.h"

namespace ostrel {

DropdownAttribute::DropdownAttribute(QString title, SourceType sourceType, std::function<void()> onChange,
                                     QString iconColorHex, bool changeBaseIconColor, WidgetType widgetType,
                                     int initialIndex, bool ignoreIdentNotFoundError)
    : DropdownAttribute(std::move(title), sourceType(), std::move(onChange), std::move(iconColorHex),
                        changeBaseIconColor, widgetType, ignoreIdentNotFoundError)
{
    this->sourceType = sourceType;
    this->initialIndex = initialIndex;
}

DropdownAttribute::DropdownAttribute(QString title, std::shared_ptr<IDataSource> source, std::function<void()> onChange,
                                     QString iconColorHex, bool changeBaseIconColor, WidgetType widgetType,
                                     bool ignoreIdentNotFoundError)
    : InputPropertyAttribute(widgetType, std::move(title)), source(std::move(source)), onChange(std::move(onChange)),
      iconColorHex(std::move(iconColorHex)), changeBaseIconColor(changeBaseIconColor),
      ignoreIdentNotFoundError(ignoreIdentNotFoundError)
{
    if (!this->source) {
        Log::Error("Exception in attribute with title '{0}'.", this->title);
        this->source = std::make_shared<DynamicData>();
    }
}

ErrorOr<DataOption> DropdownAttribute::GetDataOptionAtIndex(int index) const
{
    if (index < 0 || index >= std::ssize(GetDataOptions()))
        return Error("Index out-of-bounds");
    return GetDataOptions()[index];
}

ErrorOr<int> DropdownAttribute::FindIndexForIdent(const FieldValue& ident) const
{
    const std::vector<DataOption>& options = GetDataOptions();
    const auto option = std::ranges::find(options, ident, &DataOption::GetIdent);
    if (option == options.end())
        return Error("Nonexistent option");
    return static_cast<int>(option - options.begin());
}

void DropdownAttribute::AssignInitialValue(const FieldInfo& info, const RecordRef& context) const
{
    const std::vector<DataOption>& options = GetDataOptions();
    if (options.empty())
        return;

    const bool inBounds = initialIndex >= 0 && initialIndex < std::ssize(options);
    if (!inBounds && !ignoreIdentNotFoundError)
        Log::Warning("Default initial index for '{0}' is out of bounds at index {1}", title, initialIndex);
    StoreInitial(options[inBounds ? initialIndex : 0].GetIdent(), info, context);
}

std::shared_ptr<DropdownAttribute> DropdownAttribute::Renewed() const
{
    std::shared_ptr<DropdownAttribute> copy = Clone();
    if (sourceType)
        copy->source = sourceType();
    return copy;
}

MapSelectAttribute::MapSelectAttribute(QString title, SourceType sourceType)
    : DropdownAttribute(std::move(title), sourceType, {}, {}, true, WidgetType::MapSelect)
{}

void MapSelectAttribute::AssignInitialValue(const FieldInfo& info, const RecordRef& context) const
{
    if (!GetDataOptions().empty())
        StoreInitial(GetDataOptions().front().GetIdent(), info, context);
}

} // namespace ostrel
