#include "platform/json/Json.h"

#include <QStringDecoder>
#include <nlohmann/json.hpp>

#include <exception>
#include <mutex>
#include <new>

#include <sys/mman.h>

namespace ostrel::Json {
namespace {

// Reading decimals wider than a double keeps them from being rounded twice on their way into a float.
using Node = nlohmann::basic_json<std::map, std::vector, std::string, bool, qint64, quint64, long double>;

constexpr float largestFloat = std::numeric_limits<float>::max();
constexpr std::array colorChannels{std::pair{"r", &Color::r}, std::pair{"g", &Color::g}, std::pair{"b", &Color::b},
                                   std::pair{"a", &Color::a}};

void AppendRecord(QByteArray& out, const RecordRef& record);

void AppendKey(QByteArray& out, const QByteArray& key)
{
    out.append(out.endsWith('{') ? "\"" : ",\"").append(key).append("\":");
}

void AppendFloat(QByteArray& out, float number)
{
    const float finite = std::isnan(number) ? 0 : std::clamp(number, -largestFloat, largestFloat);
    const QByteArray text = FieldValue(finite).ToString().toLatin1();
    out += text;
    if (!text.contains('.') && !text.contains('E'))
        out += ".0";
}

void AppendValue(QByteArray& out, const ValueRef& value)
{
    switch (value.Type().kind) {
    case FieldKind::Bool: out += value.Get() == true ? "true" : "false"; break;
    case FieldKind::Int16:
    case FieldKind::Int32:
    case FieldKind::Int64:
    case FieldKind::Enum: out += QByteArray::number(value.Get().As<qint64>().value_or(0)); break;
    case FieldKind::UInt64: out += QByteArray::number(value.Get().As<quint64>().value_or(0)); break;
    case FieldKind::Float: AppendFloat(out, value.Get().As<float>().value_or(0)); break;
    case FieldKind::Text: out += Node(value.Get().ToString().toStdString()).dump().c_str(); break;
    case FieldKind::Record: AppendRecord(out, value.AsRecord()); break;
    case FieldKind::Color:
        out += '{';
        for (const auto& [key, channel] : colorChannels) {
            AppendKey(out, key);
            AppendFloat(out, value.Get().As<Color>().value_or(Color()).*channel);
        }
        out += '}';
        break;
    case FieldKind::List:
        out += '[';
        for (qsizetype index = 0; index < value.Count(); ++index) {
            if (index > 0)
                out += ',';
            AppendValue(out, value.At(index));
        }
        out += ']';
        break;
    }
}

void AppendRecord(QByteArray& out, const RecordRef& record)
{
    out += '{';
    for (const FieldInfo& field : record.Fields()) {
        if (field.Find<NonSerialized>())
            continue;
        AppendKey(out, field.Name().toLatin1());
        AppendValue(out, field.In(record));
    }
    out += '}';
}

float FloatOf(const Node& number)
{
    return static_cast<float>(std::clamp<long double>(number.get<long double>(), -largestFloat, largestFloat));
}

/// `QString::fromUtf8` would take a U+FEFF at the start for a byte-order mark, and drop it.
QString TextOf(const Node& text)
{
    QStringDecoder decode(QStringDecoder::Utf8, QStringDecoder::Flag::ConvertInitialBom);
    return decode(QByteArrayView(text.get_ref<const std::string&>()));
}

Color ColorOf(const Node& object)
{
    Color color;
    for (const auto& [key, channel] : colorChannels)
        if (const auto number = object.find(key); number != object.end() && number->is_number())
            color.*channel = FloatOf(*number);
    return color;
}

void ReadRecord(const Node& object, const RecordRef& record);

void ReadPlain(const Node& node, const ValueRef& value)
{
    if (node.is_boolean())
        value.Set(node.get<bool>());
    else if (node.is_number_unsigned())
        value.Set(node.get<quint64>());
    else if (node.is_number_integer())
        value.Set(node.get<qint64>());
    else if (node.is_number_float())
        value.Set(FloatOf(node));
    else if (node.is_string())
        value.Set(TextOf(node));
    else if (node.is_object())
        value.Set(ColorOf(node));
}

// The recursion follows the record's type and not the text, so no nesting in a file can exhaust the stack.
void ReadValue(const Node& node, const ValueRef& value)
{
    if (value.Type().kind == FieldKind::Record) {
        ReadRecord(node, value.AsRecord());
    } else if (value.Type().kind != FieldKind::List) {
        ReadPlain(node, value);
    } else if (node.is_array()) {
        value.Reset(std::ssize(node));
        for (qsizetype index = 0; index < value.Count(); ++index)
            ReadValue(node[index], value.At(index));
    }
}

/// A field's name as the text spells it, in UTF-8. Names are ASCII, which needs no conversion of its own.
const std::string& KeyOf(const QString& name, std::string& key)
{
    if (!std::ranges::all_of(name, [](QChar character) { return character.unicode() < 0x80; }))
        return key = name.toStdString();
    key.resize(name.size());
    std::ranges::transform(name, key.begin(), [](QChar character) { return char(character.unicode()); });
    return key;
}

void ReadRecord(const Node& object, const RecordRef& record)
{
    std::string key;
    for (const FieldInfo& field : record.Fields())
        if (const auto node = object.find(KeyOf(field.Name(), key));
            node != object.end() && !field.Find<NonSerialized>())
            ReadValue(*node, field.In(record));
}

} // namespace

QByteArray Write(const RecordRef& record)
{
    QByteArray out;
    AppendRecord(out, record);
    return out;
}

QByteArray WriteIndented(const RecordRef& record)
{
    constexpr int indent = 4;
    return QByteArray::fromStdString(nlohmann::ordered_json::parse(Write(record), nullptr, false).dump(indent));
}

namespace {

struct HeldMapping
{
    void* address = nullptr;
    size_t bytes = 0;
};

thread_local HeldMapping heldMapping;
thread_local bool isFreeingTree = false;
std::new_handler handlerBeforeHeldBack = nullptr;

/// Memory held back while a text is read into a record. The library frees a tree with the help of a list of its values,
/// and an allocation that fails while it frees ends the program; so when memory runs out, what is held back goes first,
/// and the tree can then be freed on the way to the caller's `std::bad_alloc`.
class HeldBack
{
public:
    /// Throws `std::bad_alloc` if so much cannot be had even now.
    explicit HeldBack(qsizetype textBytes) : bytes(std::max<size_t>(textBytes, 1) * bytesPerTextByte)
    {
        static std::once_flag installed;
        std::call_once(installed, [] { handlerBeforeHeldBack = std::set_new_handler(GiveBack); });
        // Mapped but never touched: it costs no memory until it is given back, only the right to it.
        void* const mapped = ::mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        if (mapped == MAP_FAILED)
            throw std::bad_alloc();
        heldMapping = {mapped, bytes};
    }
    ~HeldBack() { Release(); }
    HeldBack(const HeldBack&) = delete;
    HeldBack& operator=(const HeldBack&) = delete;

    /// Frees a tree that is done with, which may draw on what is held back.
    static void Free(Node& tree)
    {
        isFreeingTree = true;
        {
            const Node done = std::move(tree);
        }
        isFreeingTree = false;
    }

private:
    // A value takes at least two bytes of text, and 16 bytes in that list, which may grow to half as much again.
    static constexpr size_t bytesPerTextByte = 12;

    static bool Release()
    {
        if (!heldMapping.address)
            return false;
        ::munmap(heldMapping.address, heldMapping.bytes);
        heldMapping = {};
        return true;
    }

    /// Called when an allocation fails. While a tree is freed, on the way of an exception or at its end, the freeing
    /// may go on; otherwise the failure goes to the caller, with room for the unwinding.
    static void GiveBack()
    {
        if (Release()) {
            if (isFreeingTree || std::uncaught_exceptions() > 0)
                return;
            throw std::bad_alloc();
        }
        if (handlerBeforeHeldBack)
            return handlerBeforeHeldBack();
        throw std::bad_alloc();
    }

    size_t bytes;
};

} // namespace

std::optional<Failure> Overwrite(QByteArrayView text, const RecordRef& record)
{
    const HeldBack heldBack(text.size());
    Node root;
    // The library's own messages quote the text, which may hold a session id.
    try {
        root = Node::parse(text.begin(), text.end());
    } catch (const Node::parse_error& error) {
        return Failure(QString("JSON parse error at byte %1.").arg(error.byte));
    } catch (const Node::exception&) {
        return Failure("JSON parse error: a number is too large.");
    }
    if (!root.is_object()) {
        HeldBack::Free(root);
        return Failure("JSON must represent an object type.");
    }

    ReadRecord(root, record);
    HeldBack::Free(root);
    return std::nullopt;
}

} // namespace ostrel::Json
