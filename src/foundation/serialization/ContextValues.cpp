/*
 * Turns single values into the bytes of a save and back. Numbers are the base; the other types are
 * reduced to a number, or to a length followed by raw bytes, and `Transfer` moves those in the
 * direction of the phase. Loading fills a local first and assigns it only on success, so a failure
 * leaves the caller's variable alone.
 */
#include "foundation/serialization/Context.h"

#include <QStringDecoder>
#include <QtEndian>

#include <algorithm>
#include <array>

namespace ostrel {
namespace {

constexpr qsizetype guidSize = 16;

/// A save holds the first three groups of a GUID little-endian, where the standard form has them big-endian.
QByteArray SwapGuidGroups(QByteArray bytes)
{
    // Reversing twice restores the order, so one function serves both directions. The bytes 00 11
    // 22 33 44 55 66 77 become 33 22 11 00 55 44 77 66, and the last eight stay put. The array
    // must hold at least eight bytes.
    for (const auto& [from, to] : {std::pair(0, 4), std::pair(4, 6), std::pair(6, 8)})
        std::reverse(bytes.begin() + from, bytes.begin() + to);
    return bytes;
}

} // namespace

template <class T>
Context& Context::SerializeNumber(T& value)
{
    std::array<char, sizeof(T)> bytes{};
    if (phase == Phase::Saving)
        qToLittleEndian(value, bytes.data());
    if (Transfer(bytes.data(), std::ssize(bytes)) && phase == Phase::Loading)
        value = qFromLittleEndian<T>(bytes.data());
    return *this;
}

// clang-format off
Context& Context::Serialize(quint8& value) { return SerializeNumber(value); }
Context& Context::Serialize(qint16& value) { return SerializeNumber(value); }
Context& Context::Serialize(int& value) { return SerializeNumber(value); }
Context& Context::Serialize(qint64& value) { return SerializeNumber(value); }
Context& Context::Serialize(quint64& value) { return SerializeNumber(value); }
Context& Context::Serialize(float& value) { return SerializeNumber(value); }
// clang-format on

Context& Context::Serialize(bool& value)
{
    // Saves 0 or 1, but any byte other than 0 loads as true.
    quint8 byte = phase == Phase::Saving && value;
    if (Serialize(byte).HasLoaded())
        value = byte != 0;
    return *this;
}

/// Seven bits to a byte, lowest first; the top bit says that another byte follows.
qint64 Context::SerializeTextLength(qint64 length)
{
    constexpr int mostBytes = 5;
    qint64 stored = 0;
    for (int shift = 0; shift < 7 * mostBytes; shift += 7) {
        // Both directions run the same loop: a load starts from length 0 and has each byte
        // replaced by the one read. A length of 300 is saved as 0xAC 0x02 and comes back as 44 +
        // (2 << 7).
        const qint64 rest = length >> shift;
        auto byte = static_cast<quint8>(rest < 0x80 ? rest : rest | 0x80);
        Serialize(byte);
        stored |= qint64{byte & 0x7F} << shift;
        if (byte < 0x80)
            return Fits(stored, 1) ? stored : 0;
    }
    // Five bytes carry 35 bits. If the fifth still announces another, the loop runs out and ends
    // here.
    Fail("The length of a text is malformed.");
    return 0;
}

Context& Context::Serialize(QString& value)
{
    QByteArray utf8 = phase == Phase::Saving ? value.toUtf8() : QByteArray();
    // The length counts UTF-8 bytes, not characters. For a load this call also makes the room that
    // `Transfer` fills.
    utf8.resize(SerializeTextLength(utf8.size()));
    if (Transfer(utf8.data(), utf8.size()) && phase == Phase::Loading) {
        // A save has no byte-order marks, so a leading U+FEFF is part of the text.
        using enum QStringDecoder::Flag;
        value = QStringDecoder(QStringDecoder::Utf8, QStringDecoder::Flags(Stateless) | ConvertInitialBom).decode(utf8);
    }
    return *this;
}

Context& Context::Serialize(QByteArray& value)
{
    QByteArray bytes = value;
    // The size goes through `SerializeCount`, not the seven-bit form that texts use, so the two
    // are not interchangeable in a save.
    bytes.resize(SerializeCount(bytes.size(), 1));
    if (Transfer(bytes.data(), bytes.size()) && phase == Phase::Loading)
        value = std::move(bytes);
    return *this;
}

Context& Context::Serialize(DateTime& value)
{
    qint64 ticks = value.ticks;
    Serialize(ticks);
    // Both ends of the range are allowed. A save is checked too, after its ticks have gone out,
    // and a bad date then fails the whole pass.
    Require(ticks >= 0 && ticks <= DateTime::maxTicks, "A date lies outside the years 1 to 9999.");
    if (HasLoaded())
        value.ticks = ticks;
    return *this;
}

Context& Context::Serialize(TimeSpan& value)
{
    qint64 ticks = value.count();
    if (Serialize(ticks).HasLoaded())
        value = TimeSpan(ticks);
    return *this;
}

Context& Context::Serialize(QUuid& value)
{
    QByteArray bytes = SwapGuidGroups(value.toRfc4122());
    Serialize(bytes);
    // The bytes travel with their own count, which a save could give as anything. The check must
    // come before the second swap, which reaches into the first eight bytes.
    Require(bytes.size() == guidSize, "A GUID is not 16 bytes long.");
    if (HasLoaded())
        value = QUuid::fromRfc4122(SwapGuidGroups(bytes));
    return *this;
}

} // namespace ostrel
