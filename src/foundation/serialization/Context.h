#pragma once

#include "foundation/enums/EnumText.h"
#include "foundation/error/Error.h"
#include "foundation/logging/Log.h"
#include "foundation/serialization/Serializable.h"
#include "foundation/serialization/Times.h"
#include "platform/math/Color.h"
#include "platform/math/Vector.h"

#include <QIODevice>
#include <QUuid>

#include <functional>
#include <memory>
#include <tuple>
#include <vector>

namespace ostrel {

class Animator;
class RecordRef;
// The containers stand on this folder, so these two are met only in templates.
struct Size;
template <class T>
class Set;

/// What an array in a save may hold. Each takes as many bytes there as in memory.
template <class T>
concept ArrayElement =
    std::same_as<T, qint16> || std::same_as<T, int> || std::same_as<T, float> || std::same_as<T, Vector2>;

/// One pass over a binary save, in which `Serialize` appends a value when saving and fills it in when loading.
/// Numbers are little-endian. A context belongs to one thread at a time.
///
/// The first failure ends the pass: from then on no byte moves and no variable changes, so the owner needs to look at
/// `Status` only once, at the end.
class Context
{
public:
    /// One entry of the table of chapters. Its offsets count from the first byte of the body.
    struct ChapterBundle
    {
        QString name;
        int start = 0;
        /// Where the next chapter begins; -1 for the last.
        int end = -1;
        /// The position in the stream at which loading left the chapter, if that was not its end.
        qint64 lastReadEarlyTerminatedOffset = -1;
    };

    static constexpr QStringView magicstring = u"OSTREL_SURGE_SAVE";

    virtual ~Context() = default;
    Q_DISABLE_COPY_MOVE(Context)

    /// Where a save of that name lies in the persistent data folder.
    static QString GetFullFilePath(const QString& filename);

    /// The body so far, or the input.
    QIODevice& Stream() const { return *stream; }
    SerializationVersion Version() const { return version; }
    const std::vector<ChapterBundle>& Chapters() const { return chapters; }

    /// Begins or enters a chapter. False for a name that is saved twice, or that the save does not hold.
    virtual bool Chapter(const QString& identifier) = 0;
    /// Calls every `ISerializeCompleted` that has passed through so far, in the order they began.
    void Complete();
    /// Closes the stream now instead of at the end of the scope.
    virtual void Dispose() = 0;

    Error Status() const { return status; }
    bool HasError() const { return status.HasError(); }
    /// Whether this is a load in which all has been read well so far.
    bool HasLoaded() const { return phase == Phase::Loading && !HasError(); }
    void Fail(const QString& reason);
    /// Fails unless the condition holds. True while the pass goes on.
    bool Require(bool condition, const char* reason);

    Context& Serialize(quint8& value);
    Context& Serialize(qint16& value);
    Context& Serialize(int& value);
    Context& Serialize(qint64& value);
    Context& Serialize(quint64& value);
    Context& Serialize(float& value);
    Context& Serialize(bool& value);
    Context& Serialize(QString& value);
    Context& Serialize(QByteArray& value);
    Context& Serialize(Vector2& value) { return SerializeTogether(value.x, value.y); }
    Context& Serialize(Vector3& value) { return SerializeTogether(value.x, value.y, value.z); }
    Context& Serialize(Color& value) { return SerializeTogether(value.r, value.g, value.b, value.a); }
    Context& Serialize(std::same_as<Size> auto& value) { return SerializeTogether(value.width, value.height); }
    Context& Serialize(DateTime& value);
    Context& Serialize(TimeSpan& value);
    Context& Serialize(QUuid& value);
    /// The current state and the seconds of it that have been played.
    Context& Serialize(Animator& animator);
    Context& Serialize(Serializable& object);
    /// JSON from `V39` on; before that, the bare sequence of the record's int, float and bool fields.
    Context& Serialize(const RecordRef& record);

    /// Loading replaces the elements.
    template <ArrayElement T>
    Context& Serialize(std::vector<T>& array);
    /// The same bytes, but loading appends.
    template <ArrayElement T>
    Context& SerializeList(std::vector<T>& list);
    /// Loading adds to the set.
    template <std::same_as<QString> Text>
    Context& Serialize(Set<Text>& set);
    /// Objects that exist on both sides: no count is stored, and `Complete` does not hear of them.
    Context& Serialize(const std::vector<Serializable*>& objects);

    /// A flag, then the object if there is one. A save that holds the object needs one to load it into.
    Context& SerializeNullable(Serializable* object);
    /// By name. An unknown name is logged and leaves the value as it is.
    template <NamedEnum E>
    Context& SerializeEnum(E& value, Qt::CaseSensitivity caseSensitivity = Qt::CaseInsensitive);
    /// Saves the flag or loads it, runs the action if it is true, and returns it.
    bool IfTrueDuringSave(bool boolean, const std::function<void()>& action);

    /// One value after the other. A load changes all of them or none.
    template <std::copyable... Values>
    Context& SerializeTogether(Values&... values);
    /// Saves the number of items that follow, or loads it, and returns it. A number that the bytes left cannot hold
    /// is a failure and gives 0, so the result is safe to allocate.
    int SerializeCount(qsizetype count, int leastBytesEach);

    /// `Serialize` for a save only; a load warns.
    template <class T>
    void Write(const T& value);
    /// `Serialize` for a load only. A save warns and zeroes the variable, unless it is an object or a set.
    template <class T>
    void Read(T& value);
    template <ArrayElement T>
    void ReadList(std::vector<T>& list);

    int ReadByte() { return ReadValue<quint8>(); }
    int ReadShort() { return ReadValue<qint16>(); }
    int ReadInt() { return ReadValue<int>(); }
    quint64 ReadUlong() { return ReadValue<quint64>(); }
    float ReadFloat() { return ReadValue<float>(); }
    QString ReadString() { return ReadValue<QString>(); }
    bool ReadBool() { return ReadValue<bool>(); }
    Vector2 ReadVector2() { return ReadValue<Vector2>(); }
    Vector3 ReadVector3() { return ReadValue<Vector3>(); }
    Color ReadColor() { return ReadValue<Color>(); }
    template <std::same_as<Size> S = Size>
    S ReadSize()
    {
        return ReadValue<S>();
    }
    DateTime ReadDateTime() { return ReadValue<DateTime>(); }
    TimeSpan ReadTimeSpan() { return ReadValue<TimeSpan>(); }
    QUuid ReadGuid() { return ReadValue<QUuid>(); }

    const Phase phase;
    /// For the saved objects to look at; the context makes nothing of it.
    const bool isQuitting;

protected:
    /// Begins with an empty stream in memory.
    Context(Phase phase, SerializationVersion version, bool isQuitting);

    /// The version and the table of chapters, as they follow the magic text.
    void SerializeHeader(SerializationVersion& headerVersion, std::vector<ChapterBundle>& table);
    virtual void SerializeAsJSON(const RecordRef& record) = 0;
    qint64 BytesLeft() const { return stream->isOpen() ? stream->size() - stream->pos() : 0; }

    /// A load context that is made from a save context shares it.
    std::shared_ptr<QIODevice> stream;
    SerializationVersion version;
    std::vector<ChapterBundle> chapters;

private:
    /// Every byte passes through here, in the direction of the phase.
    bool Transfer(void* bytes, qsizetype size);
    template <class T>
    Context& SerializeNumber(T& value);
    qint64 SerializeTextLength(qint64 length);
    bool Fits(qint64 count, int leastBytesEach);
    void SerializeFieldsSequentially(const RecordRef& record);

    /// These two warn when the answer is no.
    bool CanWrite() const;
    bool CanRead() const;

    template <class T>
    T ReadValue()
    {
        T value{};
        Read(value);
        return value;
    }

    std::vector<ISerializeCompleted*> callOnComplete;
    Error status;
};

template <ArrayElement T>
Context& Context::Serialize(std::vector<T>& array)
{
    if (phase == Phase::Saving)
        return SerializeList(array);
    if (std::vector<T> loaded; SerializeList(loaded).HasLoaded())
        array = std::move(loaded);
    return *this;
}

template <ArrayElement T>
Context& Context::SerializeList(std::vector<T>& list)
{
    const int count = SerializeCount(std::ssize(list), sizeof(T));
    if (phase == Phase::Loading)
        list.resize(list.size() + count);
    for (auto element = list.end() - count; element != list.end(); ++element)
        Serialize(*element);
    return *this;
}

template <std::same_as<QString> Text>
Context& Context::Serialize(Set<Text>& set)
{
    std::vector<Text> texts = set.ToArray();
    texts.resize(SerializeCount(set.Count(), 1));
    for (Text& text : texts)
        Serialize(text);
    if (HasLoaded())
        set.AddRange(texts);
    return *this;
}

template <NamedEnum E>
Context& Context::SerializeEnum(E& value, Qt::CaseSensitivity caseSensitivity)
{
    QString name = Utils::EnumToString(value);
    if (!Serialize(name).HasLoaded())
        return *this;
    if (const std::optional<E> parsed = Utils::TryParseEnum<E>(name, caseSensitivity))
        value = *parsed;
    else
        Log::Error("Cannot parse enum value '{0}' into enum instance.", name);
    return *this;
}

template <std::copyable... Values>
Context& Context::SerializeTogether(Values&... values)
{
    std::tuple<Values...> copies(values...);
    std::apply([this](Values&... copy) { (Serialize(copy), ...); }, copies);
    if (HasLoaded())
        std::tie(values...) = std::move(copies);
    return *this;
}

template <class T>
void Context::Write(const T& value)
{
    // Saving only reads the variable.
    if (CanWrite())
        Serialize(const_cast<T&>(value));
}

template <class T>
void Context::Read(T& value)
{
    if (CanRead())
        Serialize(value);
    else if constexpr (!std::derived_from<T, Serializable> && !std::same_as<T, Set<QString>>)
        value = T{};
}

template <ArrayElement T>
void Context::ReadList(std::vector<T>& list)
{
    if (CanRead())
        SerializeList(list);
}

} // namespace ostrel
