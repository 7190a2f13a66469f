#include "robustness/fuzzing/Mutator.h"

#include <QtEndian>

namespace ostrel {
namespace {

const QByteArrayList oddNumbers =
    QByteArray(
        "0 -0 -0.0 1 -1 2 7 61 255 256 32767 32768 -32769 65536 16777217 2147483647 2147483648 -2147483648 "
        "-2147483649 4294967296 9223372036854775807 9223372036854775808 -9223372036854775808 "
        "18446744073709551615 18446744073709551616 0.1 0.5 1e-7 1e-45 1e-400 1e10 1e19 3.4028235e38 -3.4028235e38 "
        "3.5e38 1e308 1e5000 NaN Infinity -Infinity 50% 1,000 +1 0x10")
        .split(' ');

const QByteArrayList oddValues =
    QByteArray(R"(null true false "" [] {} [null] [[]] [{}] [1,"a",null,{}] {"r":1e39,"g":null})").split(' ');

const QByteArrayList oddCharacters =
    QByteArray("\"|\"\"|\\|\\\\|\\\"|,| |\t|\r|\n|\r\n|{|}|{0}|{9}|%|%00|%1|&|=|<b>|/|..|../|\\u0000|\\ud800|"
               "\\ud83d\\ude00|\\ufeff|\\n|é|日本|😀|\xEF\xBB\xBF|\xC2\xA0|\xC0\x80|\xED\xA0\x80|\xFF")
        .split('|')
    << QByteArray(1, '\0');

constexpr std::array<quint64, 12> oddIntegers{0,      1,      0x7F,        0x80,        0xFF,       0x7FFF,
                                              0x8000, 0xFFFF, 0x7FFF'FFFF, 0x8000'0000, ~0ull >> 1, ~0ull};

bool IsOfWord(char character)
{
    return std::isalnum(static_cast<uchar>(character)) || character == '_' || character == '.' || character == '-';
}

bool LeadsToValue(char character)
{
    return character == ':' || character == '=' || character == ',';
}

} // namespace

QByteArray Mutator::Text(QByteArray text)
{
    do
        ChangeText(text);
    while (OneIn(2));
    return text;
}

QByteArray Mutator::Binary(QByteArray bytes)
{
    do
        ChangeBytes(bytes);
    while (OneIn(2));
    return bytes;
}

void Mutator::ChangeText(QByteArray& text)
{
    const auto [begin, size] = PickToken(text);
    const QByteArray token = text.mid(begin, size);
    switch (Below(16)) {
    case 0: ChangeBytes(text); break;
    case 1: text.remove(begin, size); break;
    case 2: text.replace(begin, size, Word()); break;
    case 3: text.insert(begin + Below(size + 1), Word()); break;
    case 4: text.replace(begin, size, Pick(oddValues)); break;
    case 5: {
        const Span other = PickToken(text);
        text.replace(begin, size, text.mid(other.begin, other.size));
        break;
    }
    case 6: {
        // Deep enough to exhaust the stack of a reader that recurses.
        const qsizetype depth = OneIn(200) ? 20'000 : Below(4);
        text.replace(begin, size, QByteArray(depth, '[') + token + QByteArray(depth, ']'));
        break;
    }
    default: text.replace(begin, size, ValueLike(token));
    }
}

void Mutator::ChangeBytes(QByteArray& bytes)
{
    if (bytes.isEmpty()) {
        bytes = Word();
        return;
    }
    const auto [begin, size] = PickSpan(bytes);
    switch (Below(10)) {
    case 0: bytes.truncate(begin); break;
    case 1: bytes.remove(begin, size); break;
    case 2: bytes.insert(Below(bytes.size()), bytes.mid(begin, size)); break;
    case 3: bytes.insert(begin, Word()); break;
    case 4: bytes[begin] = char(Below(256)); break;
    case 5: bytes[begin] = char(bytes[begin] + Below(9) - 4); break;
    case 6: bytes[begin] = char(bytes[begin] ^ (1 << Below(8))); break;
    default: {
        const quint64 number = qToLittleEndian(Pick(oddIntegers));
        std::memcpy(bytes.data() + begin, &number, std::min(qsizetype(1) << Below(4), bytes.size() - begin));
    }
    }
}

/// Prefers values to the keys and marks around them.
Mutator::Span Mutator::PickToken(const QByteArray& text)
{
    const char* const first = text.begin();
    const char* const last = text.end();
    const char* begin = first + Below(text.size());
    if (!OneIn(4)) {
        const char* mark = std::find_if(begin, last, LeadsToValue);
        begin = mark == last ? begin : mark + 1;
    }
    if (begin == last)
        return {begin - first, 0};

    const char* end = begin + 1;
    if (*begin == '"') {
        end = std::find(end, last, '"');
        end += end != last;
    } else if (IsOfWord(*begin)) {
        end = std::find_if_not(end, last, IsOfWord);
        while (begin != first && IsOfWord(begin[-1]))
            --begin;
    }
    return {begin - first, end - begin};
}

Mutator::Span Mutator::PickSpan(const QByteArray& bytes)
{
    const qsizetype begin = Below(bytes.size());
    return {begin, 1 + Below(std::min<qsizetype>(bytes.size() - begin, OneIn(4) ? 1024 : 8))};
}

QByteArray Mutator::Word()
{
    const QByteArray& word = Pick(!words.isEmpty() && OneIn(2) ? words : OneIn(3) ? oddNumbers : oddCharacters);
    return OneIn(20) ? word.repeated(Below(OneIn(10) ? 8'000 / std::max<qsizetype>(word.size(), 1) : 40)) : word;
}

QByteArray Mutator::ValueLike(const QByteArray& token)
{
    if (!token.startsWith('"') || token.size() < 2)
        return OneIn(4) ? Word() : Pick(oddNumbers);

    QByteArray inner = OneIn(2) ? token.sliced(1, token.size() - 2) : QByteArray();
    do
        inner.insert(Below(inner.size() + 1), Word());
    while (OneIn(3));
    return '"' + inner + '"';
}

} // namespace ostrel
