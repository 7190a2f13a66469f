/*
 * Independent helpers format, parse, compare, hash and make up short texts, and share no state
 * beyond constant tables. Durations take the greatest unit that fits, and CSS is cut in one pass
 * at colons and semicolons. One comparison counts exact edits, while the other adds up how far
 * equal characters stand from each other. The name makers draw from fixed word lists.
 */
#include "foundation/strings/Texts.h"

#include "foundation/extensions/RandomChoice.h"
#include "platform/math/Numbers.h"
#include "platform/text/Format.h"

#include <QUrl>

namespace ostrel::Utils {
namespace {

/// Unlike `trimmed`, it keeps tabs and line breaks.
QStringView WithoutOuterBlanks(QStringView text)
{
    while (text.startsWith(u' '))
        text = text.sliced(1);
    while (text.endsWith(u' '))
        text.chop(1);
    return text;
}

/// How far from a position the character stands in the text. The search backwards stops short of the first unit.
std::optional<qsizetype> DistanceToNearest(QChar character, const QString& text, qsizetype position)
{
    const qsizetype ahead = text.indexOf(character, position);
    const qsizetype behind = text.lastIndexOf(character, position);
    if (behind > 0)
        return ahead < 0 ? position - behind : std::min(position - behind, ahead - position);
    return ahead < 0 ? std::nullopt : std::optional(ahead - position);
}

} // namespace

QString ShortTimePretty(std::chrono::duration<double> span)
{
    struct Unit
    {
        std::chrono::seconds length;
        const char* exactlyOne;
        const char* more;
    };
    static constexpr Unit units[] = {
        {std::chrono::days(1), "{0} day", "{0} days"},
        {std::chrono::hours(1), "{0} hour", "{0} hours"},
        {std::chrono::minutes(1), "{0} min", "{0} mins"},
    };

    if (span.count() == 0)
        return "now";
    // The units run from greatest to smallest, so the first that fits is the right one: 150 s
    // fails days and hours, and 150 / 60 = 2.5 gives "2 mins". Anything under a minute, negative
    // spans included, falls through to seconds.
    for (const Unit& unit : units)
        if (span >= unit.length)
            return Format(span == unit.length ? unit.exactlyOne : unit.more, TruncateToInt(span / unit.length));
    return Format("{0}s", TruncateToInt(span.count()));
}

QHash<QString, QString> ParseCSS(QStringView raw)
{
    raw = WithoutOuterBlanks(raw);
    QHash<QString, QString> declarations;
    QString key;
    // The increment steps over the delimiter, so a closing semicolon leaves nothing to read and
    // adds no empty entry. For "a: b; c: d" the tokens are a, b, c and d; a colon makes the token
    // a key, anything else stores it as a value.
    for (qsizetype start = 0, end = 0; start < raw.size(); start = ++end) {
        while (end < raw.size() && raw[end] != u':' && raw[end] != u';')
            ++end;
        const QString token = WithoutOuterBlanks(raw.sliced(start, end - start)).toString();
        if (end < raw.size() && raw[end] == u':')
            key = token;
        else
            declarations.insert(std::exchange(key, {}), token);
    }
    return declarations;
}

int LevenshteinDistance(QStringView s, QStringView t)
{
    // One row of the table: the distances from the part of s read so far to each start of t.
    std::vector<int> row(t.size() + 1);
    std::iota(row.begin(), row.end(), 0);
    for (const QChar unit : s) {
        // Holds the value up and to the left of the current cell, which the row itself has already
        // overwritten. From "ab" to "b" the row goes from 0 1 to 1 1 and then 2 1, so the distance
        // is 1.
        int diagonal = row[0]++;
        for (qsizetype i = 0; i < t.size(); ++i) {
            const int substituted = diagonal + (unit == t[i] ? 0 : 1);
            diagonal = std::exchange(row[i + 1], std::min({substituted, row[i] + 1, row[i + 1] + 1}));
        }
    }
    return row.back();
}

int QuorthDistance(const QString& a, const QString& b)
{
    const QString left = a.toLower();
    const QString right = b.toLower();
    qsizetype score = 0;
    for (qsizetype i = 0; i < std::min(left.size(), right.size()); ++i)
        score += left[i] == right[i] ? -1 : DistanceToNearest(left[i], right, i).value_or(left.size() * right.size());
    return Saturate<int>(static_cast<double>(score));
}

quint32 QuickChecksum(const QString& str)
{
    quint32 hash = 0x811c9de5;
    for (const char byte : str.toUtf8())
        hash = (hash ^ static_cast<quint8>(byte)) * 0x01000293;
    return hash;
}

std::optional<QString> EscapeUrlParameters(const std::optional<QString>& parameters)
{
    if (!parameters)
        return std::nullopt;
    // The escaped bytes are plain ASCII, so Latin-1 loses nothing. Separators are escaped as well
    // ("a=b" becomes "a%3Db"), so pass a single value and not a whole query.
    return QString::fromLatin1(QUrl::toPercentEncoding(*parameters));
}

QString GetHexState(const QString& style, const QString& state)
{
    static const QHash<QString, QString> suffixes{
        {"BlueHex", "Blue"},
        {"HalfHex", "Half"},
        {"governor_hex", "Gov"},
        {"governor_hex_blue", "BlueGov"},
        {"governor_hex_blue_half", "HalfGov"},
    };
    // An unknown style adds nothing, so the state comes back unchanged.
    return state + suffixes.value(style);
}

QString LorumIpsumName(int words)
{
    static const QStringList filler =
        QString(" lorem ipsum dolor sit amet consectetur adipiscing elit sed do eiusmod tempor incididunt ut labore et"
                " dolore magna aliqua ut enim ad minim veniam quis nostrud exercitation ullamco laboris nisi ut aliquip"
                " ex ea commodo consequat duis aute irure dolor in reprehenderit in voluptate velit esse cillum dolore"
                " eu fugiat nulla pariatur excepteur sint occaecat cupidatat non proident")
            .split(u' ');
    constexpr qsizetype shortestWord = 3;

    QString name;
    for (int count = 0; count < words; ++count) {
        QString word;
        // Draws again for words such as "ut" and for the empty entry that the leading blank of the
        // list yields. The minimum must stay above zero, because `front` needs a character.
        while (word.size() < shortestWord)
            word = Extensions::Random(filler);
        name += word.front().toUpper() + word.sliced(1) + u' ';
    }
    return name;
}

QString RandomNativeName(int words)
{
    static const QStringList names{"Adrani",  "Balkir",  "Charvan", "Dorzai",  "Eshkal",  "Farundi", "Gorvat",
                                   "Halmeri", "Ishtal",  "Jarvash", "Kelzun",  "Lomari",  "Mardek",  "Nurvani",
                                   "Orzhan",  "Pashkel", "Qadrun",  "Rovashi", "Sarkhel", "Tulvar"};

    QString name = Extensions::Random(names);
    for (int count = 1; count < words; ++count)
        name += u' ' + Extensions::Random(names);
    return name;
}

} // namespace ostrel::Utils
