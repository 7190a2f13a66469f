#pragma once

#include "platform/fields/FieldType.h"

#include <initializer_list>
#include <memory>
#include <vector>

/// One entry of the table in a record's `Fields()`:
///     static const FieldTable<Session> fields{FIELD(sessionId), FIELD(cached).With<NonSerialized>()};
/// A record that declares `using FieldBuilder = X;` gets an X, derived from `FieldInfo`, with further words to chain.
#define FIELD(name) ::ostrel::DeclareField<FIELD_OWNER, &FIELD_OWNER::name>(#name)
#define FIELD_OWNER std::remove_cvref_t<decltype(Fields())>::Owner

namespace ostrel {

class RecordRef;

/// A fact attached to a field, for whoever looks for it: a form row, a table column.
class Attribute
{
public:
    virtual ~Attribute() = default;
};

/// Keeps a field out of the record's JSON.
struct NonSerialized final : Attribute
{};

/// A field or a list element of a living object, whatever its type. It is as short-lived as a plain reference.
class ValueRef
{
public:
    ValueRef(void* address, const FieldType& type) : address(address), type(&type) {}

    const FieldType& Type() const { return *type; }

    /// Of a plain value.
    FieldValue Get() const { return type->read(address); }
    /// Of a plain value: converts as `FieldValue::As` does. False, with nothing changed, if that is impossible.
    bool Set(const FieldValue& value) const { return type->write(address, value); }

    /// Of a list.
    qsizetype Count() const { return type->count(address); }
    ValueRef At(qsizetype index) const { return {type->at(address, index), type->element()}; }
    /// Of a list: replaces the content by newly constructed elements.
    void Reset(qsizetype count) const { type->reset(address, count); }

    /// Of a nested record.
    RecordRef AsRecord() const;

private:
    void* address;
    const FieldType* type;
};

/// One field of a record type, with its attributes in declaration order.
class FieldInfo
{
public:
    using Locator = void* (*)(void* record);

    FieldInfo(const char* name, const FieldType& type, Locator locate) : name(name), type(&type), locate(locate) {}
    /// A table entry that is no field: its attribute goes in front of those of the next field.
    explicit FieldInfo(std::shared_ptr<Attribute> leading) : attributes{std::move(leading)} {}

    template <std::derived_from<Attribute> A, class... Args>
    FieldInfo& With(Args&&... args)
    {
        attributes.push_back(std::make_shared<A>(std::forward<Args>(args)...));
        return *this;
    }

    const QString& Name() const { return name; }
    const FieldType& Type() const { return *type; }
    const std::vector<std::shared_ptr<Attribute>>& Attributes() const { return attributes; }

    /// The first attribute that is an A, or null.
    template <class A>
    A* Find() const
    {
        for (const auto& held : attributes) {
            Attribute& attribute = *held;
            // Markers are looked for once for each cell of a table, and a failing cast costs far more than this test.
            if (std::is_final_v<A> && typeid(attribute) != typeid(A))
                continue;
            if (auto* found = dynamic_cast<A*>(&attribute))
                return found;
        }
        return nullptr;
    }

    /// This field of a record of the type that declares it.
    ValueRef In(const RecordRef& record) const;
    FieldValue GetValue(const RecordRef& record) const { return In(record).Get(); }
    bool SetValue(const RecordRef& record, const FieldValue& value) const { return In(record).Set(value); }

protected:
    std::vector<std::shared_ptr<Attribute>> attributes;

private:
    friend class RecordType;

    QString name;
    const FieldType* type = nullptr;
    Locator locate = nullptr;
};

/// The fields of a record type in declaration order. It lives as long as the program, so a pointer to a field is safe.
class RecordType
{
public:
    RecordType(std::initializer_list<FieldInfo> entries);
    Q_DISABLE_COPY_MOVE(RecordType)

    auto begin() const { return fields.begin(); }
    auto end() const { return fields.end(); }
    qsizetype size() const { return std::ssize(fields); }

    const FieldInfo* Find(const QString& name) const;

private:
    std::vector<FieldInfo> fields;
};

/// What stands in for reflection: JSON, tables, forms, initial values and repair all read a record's one table.
template <class T>
class FieldTable : public RecordType
{
public:
    using Owner = T;
    FieldTable(std::initializer_list<FieldInfo> entries) : RecordType(entries) {}
};

/// A record together with its table, or nothing. Made from a shared pointer it keeps the record alive.
class RecordRef
{
public:
    RecordRef() = default;
    RecordRef(void* address, const RecordType& type) : object(std::shared_ptr<void>(), address), type(&type) {}
    template <Record T>
    RecordRef(T& record) : RecordRef(&record, T::Fields())
    {}
    template <Record T>
    RecordRef(std::shared_ptr<T> record) : object(std::move(record)), type(&T::Fields())
    {}

    /// For code that only reads.
    template <Record T>
    static RecordRef ToRead(const T& record)
    {
        return const_cast<T&>(record);
    }

    /// The same record, sharing the ownership of whatever holds it.
    RecordRef KeptAliveBy(const std::shared_ptr<void>& holder) const
    {
        RecordRef kept = *this;
        kept.object = std::shared_ptr<void>(holder, Address());
        return kept;
    }

    explicit operator bool() const { return object != nullptr; }
    void* Address() const { return object.get(); }
    const RecordType& Fields() const { return *type; }

    /// The record if it is a T, or else null.
    template <Record T>
    T* As() const
    {
        return type == &T::Fields() ? static_cast<T*>(object.get()) : nullptr;
    }

    friend bool operator==(const RecordRef&, const RecordRef&) = default;

private:
    std::shared_ptr<void> object;
    const RecordType* type = nullptr;
};

inline RecordRef ValueRef::AsRecord() const
{
    return {address, type->record()};
}

inline ValueRef FieldInfo::In(const RecordRef& record) const
{
    return {locate(record.Address()), *type};
}

template <class Owner, auto member>
auto DeclareField(const char* name)
{
    using Value = std::remove_reference_t<decltype(std::declval<Owner&>().*member)>;
    FieldInfo field(name, FieldType::Of<Value>(),
                    [](void* record) -> void* { return &(static_cast<Owner*>(record)->*member); });
    if constexpr (requires { typename Owner::FieldBuilder; })
        return typename Owner::FieldBuilder(std::move(field));
    else
        return field;
}

} // namespace ostrel
