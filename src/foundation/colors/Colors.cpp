/*
 * Turns text into colours and derives new colours from given ones. TryParseColor picks the reader
 * by the form of the text: hex digits after a #, then the functional form, then the table of
 * names. ParseColor adds a logged fallback for callers that need a colour in any case. The table
 * is built once from Qt's names, at first use.
 */
#include "foundation/colors/Colors.h"

#include "foundation/logging/Log.h"

#include <QRegularExpression>

namespace ostrel::Colors {
namespace {

// Blanks around the number are allowed. Text that is no number gives no value, so it cannot be
// mistaken for 0.
std::optional<float> ParseNumber(QStringView text)
{
    bool isNumber = false;
    const float number = text.trimmed().toFloat(&isNumber);
    return isNumber ? std::optional(number) : std::nullopt;
}

std::optional<Color> ParseFunctional(QStringView text)
{
    constexpr QStringView prefixes[] = {u"RGBA(", u"rgba(", u"RGB(", u"rgb("};
    const qsizetype close = text.indexOf(u')');
    if (close < 0 || std::ranges::none_of(prefixes, [&](QStringView prefix) { return text.startsWith(prefix); }))
        return std::nullopt;

    // Reads from the last opening bracket before the first closing one; whatever follows the
    // closing bracket is ignored.
    const QList<QStringView> parts = text.first(close).sliced(text.lastIndexOf(u'(', close) + 1).split(u',');
    if (parts.size() < 3)
        return std::nullopt;
    const std::optional<float> r = ParseNumber(parts[0]), g = ParseNumber(parts[1]), b = ParseNumber(parts[2]);
    if (!r || !g || !b)
        return std::nullopt;
    // A missing alpha means opaque, but one that cannot be read counts as 0.
    return Color(*r, *g, *b, parts.size() > 3 ? ParseNumber(parts[3]).value_or(0) : 1);
}

// Qt reads the long form too, but with the alpha in front.
std::optional<Color> ParseHex(QStringView digits)
{
    // Five and seven digits are refused. The \z matches only at the very end, where $ would let a
    // trailing line break through.
    static const QRegularExpression form("^(?:[0-9a-fA-F]{2,4}|[0-9a-fA-F]{6}|[0-9a-fA-F]{8})\\z");
    if (!form.match(digits.toString()).hasMatch())
        return std::nullopt;

    if (digits.size() == 2) {
        const auto level = static_cast<quint8>(digits.toUInt(nullptr, 16));
        return Color32{level, level, level, level}.ToColor();
    }
    const qsizetype width = digits.size() > 4 ? 2 : 1;
    const auto channel = [&](qsizetype index) -> quint8 {
        // Short forms run out of digits at the alpha, which then becomes opaque.
        if (index * width >= digits.size())
            return 0xFF;
        // A single digit is doubled by 0x11, so #F80 reads as FF, 88 and 00.
        return digits.sliced(index * width, width).toUInt(nullptr, 16) * (width == 1 ? 0x11 : 1);
    };
    return Color32{channel(0), channel(1), channel(2), channel(3)}.ToColor();
}

} // namespace

std::optional<Color> TryParseColor(QStringView colString)
{
    // The # settles the form: bad digits after it fail without a look at the names.
    if (colString.startsWith(u'#'))
        return ParseHex(colString.sliced(1));
    if (const std::optional<Color> color = ParseFunctional(colString))
        return color;

    const auto named = htmlColors().find(colString.toString().toLower());
    return named != htmlColors().end() ? std::optional(*named) : std::nullopt;
}

Color ParseColor(const QString& colorString)
{
    if (const std::optional<Color> color = TryParseColor(colorString))
        return *color;
    Log::Error("Could not parse color '{0}'. Returning Cornflowerblue.", colorString);
    return Cornflowerblue;
}

const QHash<QString, Color>& htmlColors()
{
    static const QHash<QString, Color> colors = [] {
        // These spellings have no constant in the header, and transparent would come out opaque.
        // None of them can be parsed as a name.
        const QStringList omitted{"transparent", "darkgrey",       "darkslategrey", "dimgrey",
                                  "lightgray",   "lightslategrey", "slategrey"};
        QHash<QString, Color> table;
        for (const QString& name : QColor::colorNames())
            if (!omitted.contains(name))
                table.insert(name, FromRgb(QColor(name).rgb()));
        return table;
    }();
    return colors;
}

Color Random(IRand& rng)
{
    return Hsv{rng.RandomFloat(0, 1), 1, 1}.ToColor();
}

Color Compliment(Color color)
{
    Hsv hsv = Hsv::From(color);
    // The hue is a fraction of a full turn, so 0.8 moves to 1.3 and wraps to 0.3.
    hsv.h = std::fmod(hsv.h + 0.5f, 1.0f);
    return hsv.ToColor();
}

Color Darken(Color color, float amount)
{
    // The arithmetic works on the whole colour, so the original alpha is put back afterwards.
    return Alpha(color * (1 - amount), color.a);
}

Color Lighten(Color color, float amount)
{
    return Alpha(color + (Color(255, 255, 255) - color) * amount, color.a);
}

bool Compare(Color a, Color b, float threshold)
{
    // Alpha is not compared. The test is strict, so with a threshold of 0 even equal colours do
    // not match.
    return std::abs(a.r - b.r) < threshold && std::abs(a.g - b.g) < threshold && std::abs(a.b - b.b) < threshold;
}

} // namespace ostrel::Colors
