#include "platform/json/Json.h"

#include <QStringDecoder>
#include <nlohmann/json.hpp>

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

void ReadRecord(const Node& object, const RecordRef& record)
{
    for (const FieldInfo& field : record.Fields())
        if (const auto node = object.find(field.Name().toStdString());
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

std::optional<Failure> Overwrite(QByteArrayView text, const RecordRef& record)
{
    Node root;
    // The library's own messages quote the text, which may hold a session id.
    try {
        root = Node::parse(text.begin(), text.end());
    } catch (const Node::parse_error& error) {
        return Failure(QString("JSON parse error at byte %1.").arg(error.byte));
    } catch (const Node::exception&) {
        return Failure("JSON parse error: a number is too large.");
    }
    if (!root.is_object())
        return Failure("JSON must represent an object type.");

    ReadRecord(root, record);
    return std::nullopt;
}

} // namespace ostrel::Json
