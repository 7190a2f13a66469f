#pragma once

#include "platform/fields/FieldValue.h"

#include <QStringList>

#include <memory>
#include <type_traits>
#include <vector>

namespace ostrel {

class RecordType;

/// A class that lists its fields in a `static const FieldTable<T>& Fields()`. The function must be static: Clang takes
/// `T::Fields()` for a call of a member function too, which would count `RecordRef` in.
template <class T>
concept Record = requires
{
    T::Fields();
    requires std::is_pointer_v<decltype(&T::Fields)>;
};

/// How to read and write one C++ type through an untyped address. Use it through `ValueRef`.
struct FieldType
{
    template <class T>
    static const FieldType& Of();

    FieldKind kind;

    // Plain values
    FieldValue (*read)(const void* value) = nullptr;
    bool (*write)(void* value, const FieldValue& from) = nullptr;
    /// What a field of this type would hold after the value was written to it.
    std::optional<FieldValue> (*convert)(const FieldValue& from) = nullptr;
    const EnumInfo& (*enumeration)() = nullptr;

    // Lists
    const FieldType& (*element)() = nullptr;
    qsizetype (*count)(const void* list) = nullptr;
    void (*reset)(void* list, qsizetype count) = nullptr;
    void* (*at)(void* list, qsizetype index) = nullptr;

    // Records
    const RecordType& (*record)() = nullptr;
};

namespace detail {

template <class T>
constexpr FieldKind PlainKindOf()
{
    // clang-format off
    if constexpr (std::same_as<T, bool>) return FieldKind::Bool;
    else if constexpr (std::same_as<T, qint16>) return FieldKind::Int16;
    else if constexpr (std::same_as<T, qint32>) return FieldKind::Int32;
    else if constexpr (std::same_as<T, qint64>) return FieldKind::Int64;
    else if constexpr (std::same_as<T, quint64>) return FieldKind::UInt64;
    else if constexpr (std::same_as<T, float>) return FieldKind::Float;
    else if constexpr (std::same_as<T, QString> || std::same_as<T, std::optional<QString>>) return FieldKind::Text;
    else if constexpr (std::same_as<T, Color>) return FieldKind::Color;
    else { static_assert(NamedEnum<T>, "A field table cannot describe this type"); return FieldKind::Enum; }
    // clang-format on
}

template <class T>
constexpr FieldType DescribePlain()
{
    FieldType type{.kind = PlainKindOf<T>()};
    type.read = [](const void* value) { return FieldValue(*static_cast<const T*>(value)); };
    type.write = [](void* value, const FieldValue& from) {
        if constexpr (std::same_as<T, std::optional<QString>>) {
            const bool isText = from.IsAbsent() || from.As<QString>();
            if (isText)
                *static_cast<T*>(value) = from.As<QString>();
            return isText;
        } else {
            const std::optional<T> converted = std::same_as<T, QString> && from.IsAbsent() ? T{} : from.As<T>();
            if (converted)
                *static_cast<T*>(value) = *converted;
            return converted.has_value();
        }
    };
    type.convert = [](const FieldValue& from) {
        T held{};
        return FieldType::Of<T>().write(&held, from) ? std::optional(FieldValue(held)) : std::nullopt;
    };
    if constexpr (NamedEnum<T>)
        type.enumeration = &EnumInfo::Of<T>;
    return type;
}

/// A list holds values, or shared records whose identity outlasts changes to the list.
template <class List>
constexpr FieldType DescribeList()
{
    using Item = typename List::value_type;
    FieldType type{.kind = FieldKind::List};
    type.count = [](const void* list) -> qsizetype { return std::ssize(*static_cast<const List*>(list)); };
    if constexpr (requires { typename Item::element_type; }) {
        using Shared = typename Item::element_type;
        type.element = &FieldType::Of<Shared>;
        type.at = [](void* list, qsizetype index) -> void* { return (*static_cast<List*>(list))[index].get(); };
        type.reset = [](void* list, qsizetype count) {
            for (Item& item : *static_cast<List*>(list) = List(count))
                item = std::make_shared<Shared>();
        };
    } else {
        type.element = &FieldType::Of<Item>;
        type.at = [](void* list, qsizetype index) -> void* { return &(*static_cast<List*>(list))[index]; };
        type.reset = [](void* list, qsizetype count) { *static_cast<List*>(list) = List(count); };
    }
    return type;
}

template <class T>
constexpr FieldType Describe()
{
    if constexpr (Record<T>)
        return {.kind = FieldKind::Record, .record = []() -> const RecordType& { return T::Fields(); }};
    else if constexpr (!std::same_as<T, QString> && requires(T list) { list.size(); })
        return DescribeList<T>();
    else
        return DescribePlain<T>();
}

} // namespace detail

template <class T>
const FieldType& FieldType::Of()
{
    static constexpr FieldType type = detail::Describe<T>();
    return type;
}

} // namespace ostrel
