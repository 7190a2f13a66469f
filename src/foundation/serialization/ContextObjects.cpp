/*
 * Carries composite things through a pass: serializable objects, an animator and records with
 * their fields. They break down into calls for single values, so the same routines serve saving
 * and loading. Records take one of two routes by the version of the save, as one JSON text or
 * field by field. A null where an object is needed fails the pass through `Require`.
 */
#include "foundation/serialization/Context.h"

#include "foundation/serialization/SerializeVersionAttribute.h"
#include "platform/animation/Animator.h"

namespace ostrel {
namespace {

constexpr const char* absentObject = "An object that the save needs is null.";

template <class T>
void SerializeField(Context& context, const ValueRef& field)
{
    // Works on a copy, so the record is written to only after a good read; a save or a failed load
    // leaves the field untouched.
    T value = *field.Get().As<T>();
    if (context.Serialize(value).HasLoaded())
        field.Set(value);
}

QString FieldTypeName(const FieldType& type)
{
    switch (type.kind) {
    case FieldKind::Bool: return "bool";
    case FieldKind::Int16: return "short";
    case FieldKind::Int32: return "int";
    case FieldKind::Int64: return "long";
    case FieldKind::UInt64: return "ulong";
    case FieldKind::Float: return "float";
    case FieldKind::Text: return "string";
    case FieldKind::Color: return "colour";
    case FieldKind::Enum: return type.enumeration().FullName();
    case FieldKind::List: return "list of " + FieldTypeName(type.element());
    case FieldKind::Record: return "record";
    }
    Q_UNREACHABLE();
}

} // namespace

Context& Context::Serialize(Serializable& object)
{
    if (HasError())
        return *this;
    // Registering comes before the object's own values, so a parent stands ahead of the children
    // it hands over in turn.
    if (auto* completed = dynamic_cast<ISerializeCompleted*>(&object))
        callOnComplete.push_back(completed);
    object.Serialize(*this, version, phase);
    return *this;
}

Context& Context::Serialize(const std::vector<Serializable*>& objects)
{
    // Calling the objects directly keeps them off the list for `Complete`. The first null fails
    // the pass, and `Require` then skips the rest.
    for (Serializable* object : objects)
        if (Require(object != nullptr, absentObject))
            object->Serialize(*this, version, phase);
    return *this;
}

Context& Context::SerializeNullable(Serializable* object)
{
    // When loading, the stored flag decides, not the pointer, so the inner check can still meet a
    // null. A stored false leaves an existing object as it is.
    IfTrueDuringSave(object != nullptr, [&] {
        if (Require(object != nullptr, absentObject))
            Serialize(*object);
    });
    return *this;
}

bool Context::IfTrueDuringSave(bool boolean, const std::function<void()>& action)
{
    // Loading replaces the argument with the stored flag. A failure inside the action does not
    // alter the result, which is still true.
    if (Serialize(boolean).HasError() || !boolean)
        return false;
    action();
    return true;
}

Context& Context::Serialize(Animator& animator)
{
    int state = animator.StateHash();
    float seconds = animator.ClipLength(state) * animator.NormalizedTime();
    Serialize(state).Serialize(seconds);
    Require(std::isfinite(seconds), "The time of an animation is not a number.");
    if (HasLoaded()) {
        // The length is looked up again for the loaded state. A time of 0.25 in a clip of 2
        // seconds is saved as 0.5 seconds; should the clip last 4 seconds at loading, it resumes
        // at 0.125.
        const float length = animator.ClipLength(state);
        animator.Play(state, length > 0 ? seconds / length : 0);
    }
    return *this;
}

Context& Context::Serialize(const RecordRef& record)
{
    if (!Require(static_cast<bool>(record), absentObject))
        return *this;
    if (version >= SerializationVersion::V39)
        SerializeAsJSON(record);
    else
        SerializeFieldsSequentially(record);
    return *this;
}

void Context::SerializeFieldsSequentially(const RecordRef& record)
{
    for (const FieldInfo& field : record.Fields()) {
        // The sequence holds no names, so the order of the fields and these skips decide which
        // bytes belong to which field. One marked `V35` takes nothing from a `V30` save and keeps
        // its value.
        const auto* since = field.Find<SerializeVersionAttribute>();
        if (since && since->version > version)
            continue;
        switch (field.Type().kind) {
        case FieldKind::Int32: SerializeField<int>(*this, field.In(record)); break;
        case FieldKind::Float: SerializeField<float>(*this, field.In(record)); break;
        case FieldKind::Bool: SerializeField<bool>(*this, field.In(record)); break;
        default:
            // Other kinds move no bytes in either direction. Only a field that carries the
            // attribute is reported, and only by a load.
            if (since && phase == Phase::Loading)
                Log::Error("Unable to Serialize value \"{0}\". Field type \"{1}\" is not supported", field.Name(),
                           FieldTypeName(field.Type()));
        }
    }
}

} // namespace ostrel
