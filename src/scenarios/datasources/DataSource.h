#pragma once

#include "platform/fields/FieldValue.h"
#include "platform/resources/Sprite.h"

#include <QString>

#include <algorithm>
#include <vector>

namespace ostrel {

/// What a dropdown shows for one option.
struct UiOption
{
    QString text;
    Sprite image;
};

/// One choice of a dropdown.
class DataOption
{
public:
    DataOption() = default;
    DataOption(FieldValue ident, QString title, QString image);

    /// What a field stores when this option is chosen.
    const FieldValue& GetIdent() const { return ident; }
    /// The translated title and the loaded picture.
    UiOption GetUiOption() const;

    QString title;
    /// A built-in resource or an image file; empty for none.
    QString image;

private:
    FieldValue ident;
};

/// An option whose ident is a T.
template <class T>
struct GenDataOption : DataOption
{
    GenDataOption(T ident, QString title, QString image)
        : DataOption(std::move(ident), std::move(title), std::move(image))
    {}
};

/// The choices of a dropdown, in the order shown.
class IDataSource
{
public:
    virtual ~IDataSource() = default;
    virtual const std::vector<DataOption>& GetDataOptions() const = 0;
};

/// A list of options whose idents are of type T. Fields store the ident and never the position, so rows may be
/// reordered without changing what a saved scenario means.
template <class T>
class DropdownDataSource : public IDataSource
{
public:
    using Type = T;

    const std::vector<DataOption>& GetDataOptions() const override { return options; }

    /// The first option with this ident. It is a copy, so the source may be a temporary.
    std::optional<DataOption> GetOption(const T& ident) const
    {
        const auto option = std::ranges::find(options, FieldValue(ident), &DataOption::GetIdent);
        return option != options.end() ? std::optional(*option) : std::nullopt;
    }

    void AddOption(T ident, QString title, QString image)
    {
        options.push_back(GenDataOption<T>(std::move(ident), std::move(title), std::move(image)));
    }

    void AddOptionFirst(T ident, QString title, QString image)
    {
        options.insert(options.begin(), GenDataOption<T>(std::move(ident), std::move(title), std::move(image)));
    }

protected:
    DropdownDataSource() = default;

    std::vector<DataOption> options;
};

/// A source that a page fills while the program runs.
class DynamicData : public DropdownDataSource<QString>
{
public:
    /// In the order of the device's language; options without a title come first.
    void SortByTitle();
};

} // namespace ostrel
