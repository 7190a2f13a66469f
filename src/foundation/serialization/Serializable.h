#pragma once

namespace ostrel {

class Context;

enum class Phase { Loading, Saving };

/// The versions of the save format, in order.
enum class SerializationVersion {
    // clang-format off
    V0, V1, V2, V3, V4, V5, V6, V7, V8, V9, V10, V11, V12, V13, V14, V15, V16, V17_MOBILE, V18,
    V20 = 20, V21, V22,
    V25 = 25, V26, V27, V28, V29, V30, V31, V32, V33, V34, V35, V36,
    V38 = 38, V39, V40_community_iteration_1, V41_SANDS, V42_DND, V43_DND, V44_DND, V45_DYNPERKSAVING, V46_RNG_FIX,
    V47_SIMPLIFICATION,
    v999 = 999
    // clang-format on
};

/// An object that hands its values to a context in a fixed order. That one list both saves and loads it.
class Serializable
{
public:
    virtual ~Serializable() = default;

    virtual void Serialize(Context& context, SerializationVersion version, Phase phase) = 0;
};

/// A serializable object with work left for when the whole pass is over. It must live until `Context::Complete`.
class ISerializeCompleted
{
public:
    virtual ~ISerializeCompleted() = default;

    virtual void SerializeComplete(Context& context, SerializationVersion version, Phase phase) = 0;
};

} // namespace ostrel
