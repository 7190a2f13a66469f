/*
 * Offers colour parsing, a few operations and the named web colours as compile-time constants. The
 * operations take colours by value and return new ones. The constants and the table behind
 * htmlColors are separate: the table is filled from Qt's names, so a constant added here does not
 * become readable as text by itself. Changing a value here likewise leaves the parsed colour of
 * that name as it was.
 */
#pragma once

#include "foundation/random/Rand.h"
#include "platform/math/Color.h"

#include <QHash>

#include <optional>

/// The colours of the web by name, and a few operations on colours. Nothing here clamps a channel.
namespace ostrel::Colors {

/// Reads "rgb(1, 0.5, 0)" with an optional alpha and no scaling, a name in any case, "#RGB", "#RGBA", "#RRGGBB",
/// "#RRGGBBAA", or "#VV": a grey whose alpha is its level.
std::optional<Color> TryParseColor(QStringView colString);
/// A text that is no colour is logged and gives `Cornflowerblue`.
Color ParseColor(const QString& colorString);

/// Every named colour below but `Transparent`, under its name in lower case.
const QHash<QString, Color>& htmlColors();

/// Fully saturated and bright, of a random hue.
Color Random(IRand& rng = Rand::Default());
/// The opposite hue, opaque.
Color Compliment(Color color);
// Scales red, green and blue by 1 - amount and keeps the alpha: an amount of 0.25 takes a channel
// from 0.8 to 0.6. An amount of 0 changes nothing and 1 gives black.
Color Darken(Color color, float amount);
/// Moves each channel towards 255, not towards 1.
Color Lighten(Color color, float amount);
/// Whether red, green and blue each differ by less than the threshold.
bool Compare(Color a, Color b, float threshold);

// Replaces the alpha in a copy. Darken and Lighten finish with it to restore the alpha they were
// given.
constexpr Color Alpha(Color color, float alpha)
{
    return {color.r, color.g, color.b, alpha};
}

/// An opaque colour from 0xRRGGBB.
constexpr Color FromRgb(quint32 rgb)
{
    // Each cast keeps the lowest eight bits after the shift, so 0x6495ED splits into 0x64, 0x95
    // and 0xED. Anything above 24 bits is dropped, which is why the value of QColor::rgb(), with
    // its alpha on top, can be passed as it is.
    return Color32{static_cast<quint8>(rgb >> 16), static_cast<quint8>(rgb >> 8), static_cast<quint8>(rgb), 255}
        .ToColor();
}

// Written out by channel because FromRgb gives only opaque colours. It differs from Black in the
// alpha alone, so Compare takes the two as equal for any threshold above 0.
inline constexpr Color Transparent{0, 0, 0, 0};

// The names have one capital at the front, so in lower case they are the keys of htmlColors. Being
// inline, each constant is one object shared by all files that include it.
inline constexpr Color Aliceblue = FromRgb(0xF0F8FF);
inline constexpr Color Antiquewhite = FromRgb(0xFAEBD7);
// The same value as Cyan. Both names are in the table, so either can be parsed.
inline constexpr Color Aqua = FromRgb(0x00FFFF);
inline constexpr Color Aquamarine = FromRgb(0x7FFFD4);
inline constexpr Color Azure = FromRgb(0xF0FFFF);
inline constexpr Color Beige = FromRgb(0xF5F5DC);
inline constexpr Color Bisque = FromRgb(0xFFE4C4);
inline constexpr Color Black = FromRgb(0x000000);
inline constexpr Color Blanchedalmond = FromRgb(0xFFEBCD);
inline constexpr Color Blue = FromRgb(0x0000FF);
inline constexpr Color Blueviolet = FromRgb(0x8A2BE2);
inline constexpr Color Brown = FromRgb(0xA52A2A);
inline constexpr Color Burlywood = FromRgb(0xDEB887);
inline constexpr Color Cadetblue = FromRgb(0x5F9EA0);
inline constexpr Color Chartreuse = FromRgb(0x7FFF00);
inline constexpr Color Chocolate = FromRgb(0xD2691E);
inline constexpr Color Coral = FromRgb(0xFF7F50);
// The colour that ParseColor gives for text it cannot read. Its result alone does not tell a
// failure from this very name; TryParseColor does.
inline constexpr Color Cornflowerblue = FromRgb(0x6495ED);
inline constexpr Color Cornsilk = FromRgb(0xFFF8DC);
inline constexpr Color Crimson = FromRgb(0xDC143C);
inline constexpr Color Cyan = FromRgb(0x00FFFF);
inline constexpr Color Darkblue = FromRgb(0x00008B);
inline constexpr Color Darkcyan = FromRgb(0x008B8B);
inline constexpr Color Darkgoldenrod = FromRgb(0xB8860B);
// Lighter than Gray in spite of its name, at 0xA9 against 0x80. As text only this spelling is
// known, since htmlColors leaves out darkgrey.
inline constexpr Color Darkgray = FromRgb(0xA9A9A9);
inline constexpr Color Darkgreen = FromRgb(0x006400);
inline constexpr Color Darkkhaki = FromRgb(0xBDB76B);
inline constexpr Color Darkmagenta = FromRgb(0x8B008B);
inline constexpr Color Darkolivegreen = FromRgb(0x556B2F);
inline constexpr Color Darkorange = FromRgb(0xFF8C00);
inline constexpr Color Darkorchid = FromRgb(0x9932CC);
inline constexpr Color Darkred = FromRgb(0x8B0000);
inline constexpr Color Darksalmon = FromRgb(0xE9967A);
inline constexpr Color Darkseagreen = FromRgb(0x8FBC8F);
inline constexpr Color Darkslateblue = FromRgb(0x483D8B);
// The table has only this spelling, with an a.
inline constexpr Color Darkslategray = FromRgb(0x2F4F4F);
inline constexpr Color Darkturquoise = FromRgb(0x00CED1);
inline constexpr Color Darkviolet = FromRgb(0x9400D3);
inline constexpr Color Deeppink = FromRgb(0xFF1493);
inline constexpr Color Deepskyblue = FromRgb(0x00BFFF);
// Darker than Gray, at 0x69 against 0x80. The spelling dimgrey is not in the table.
inline constexpr Color Dimgray = FromRgb(0x696969);
inline constexpr Color Dodgerblue = FromRgb(0x1E90FF);
inline constexpr Color Firebrick = FromRgb(0xB22222);
inline constexpr Color Floralwhite = FromRgb(0xFFFAF0);
inline constexpr Color Forestgreen = FromRgb(0x228B22);
// The same value as Magenta.
inline constexpr Color Fuchsia = FromRgb(0xFF00FF);
inline constexpr Color Gainsboro = FromRgb(0xDCDCDC);
inline constexpr Color Ghostwhite = FromRgb(0xF8F8FF);
inline constexpr Color Gold = FromRgb(0xFFD700);
inline constexpr Color Goldenrod = FromRgb(0xDAA520);
// Equal to Grey further down. This is the one grey whose two spellings both have a constant and a
// key in the table.
inline constexpr Color Gray = FromRgb(0x808080);
// About half strength, as on the web. The full green of #0F0 is Lime.
inline constexpr Color Green = FromRgb(0x008000);
inline constexpr Color Greenyellow = FromRgb(0xADFF2F);
inline constexpr Color Grey = FromRgb(0x808080);
inline constexpr Color Honeydew = FromRgb(0xF0FFF0);
inline constexpr Color Hotpink = FromRgb(0xFF69B4);
inline constexpr Color Indianred = FromRgb(0xCD5C5C);
inline constexpr Color Indigo = FromRgb(0x4B0082);
inline constexpr Color Ivory = FromRgb(0xFFFFF0);
inline constexpr Color Khaki = FromRgb(0xF0E68C);
inline constexpr Color Lavender = FromRgb(0xE6E6FA);
inline constexpr Color Lavenderblush = FromRgb(0xFFF0F5);
inline constexpr Color Lawngreen = FromRgb(0x7CFC00);
inline constexpr Color Lemonchiffon = FromRgb(0xFFFACD);
inline constexpr Color Lightblue = FromRgb(0xADD8E6);
inline constexpr Color Lightcoral = FromRgb(0xF08080);
inline constexpr Color Lightcyan = FromRgb(0xE0FFFF);
inline constexpr Color Lightgoldenrodyellow = FromRgb(0xFAFAD2);
inline constexpr Color Lightgreen = FromRgb(0x90EE90);
// Spelled with an e, unlike Darkgray, Dimgray and the slate greys. The table follows suit and
// leaves out lightgray.
inline constexpr Color Lightgrey = FromRgb(0xD3D3D3);
inline constexpr Color Lightpink = FromRgb(0xFFB6C1);
inline constexpr Color Lightsalmon = FromRgb(0xFFA07A);
inline constexpr Color Lightseagreen = FromRgb(0x20B2AA);
inline constexpr Color Lightskyblue = FromRgb(0x87CEFA);
// The short form #789 gives this colour, since each digit is doubled.
inline constexpr Color Lightslategray = FromRgb(0x778899);
inline constexpr Color Lightsteelblue = FromRgb(0xB0C4DE);
inline constexpr Color Lightyellow = FromRgb(0xFFFFE0);
// Full green, twice as strong as Green.
inline constexpr Color Lime = FromRgb(0x00FF00);
inline constexpr Color Limegreen = FromRgb(0x32CD32);
inline constexpr Color Linen = FromRgb(0xFAF0E6);
inline constexpr Color Magenta = FromRgb(0xFF00FF);
// The half-strength partner of Red, as Navy is of Blue.
inline constexpr Color Maroon = FromRgb(0x800000);
inline constexpr Color Mediumaquamarine = FromRgb(0x66CDAA);
inline constexpr Color Mediumblue = FromRgb(0x0000CD);
inline constexpr Color Mediumorchid = FromRgb(0xBA55D3);
inline constexpr Color Mediumpurple = FromRgb(0x9370DB);
inline constexpr Color Mediumseagreen = FromRgb(0x3CB371);
inline constexpr Color Mediumslateblue = FromRgb(0x7B68EE);
inline constexpr Color Mediumspringgreen = FromRgb(0x00FA9A);
inline constexpr Color Mediumturquoise = FromRgb(0x48D1CC);
inline constexpr Color Mediumvioletred = FromRgb(0xC71585);
inline constexpr Color Midnightblue = FromRgb(0x191970);
inline constexpr Color Mintcream = FromRgb(0xF5FFFA);
inline constexpr Color Mistyrose = FromRgb(0xFFE4E1);
inline constexpr Color Moccasin = FromRgb(0xFFE4B5);
inline constexpr Color Navajowhite = FromRgb(0xFFDEAD);
inline constexpr Color Navy = FromRgb(0x000080);
inline constexpr Color Oldlace = FromRgb(0xFDF5E6);
// Yellow at about half strength; Purple and Teal relate to Magenta and Cyan in the same way.
inline constexpr Color Olive = FromRgb(0x808000);
inline constexpr Color Olivedrab = FromRgb(0x6B8E23);
inline constexpr Color Orange = FromRgb(0xFFA500);
inline constexpr Color Orangered = FromRgb(0xFF4500);
inline constexpr Color Orchid = FromRgb(0xDA70D6);
inline constexpr Color Palegoldenrod = FromRgb(0xEEE8AA);
inline constexpr Color Palegreen = FromRgb(0x98FB98);
inline constexpr Color Paleturquoise = FromRgb(0xAFEEEE);
inline constexpr Color Palevioletred = FromRgb(0xDB7093);
inline constexpr Color Papayawhip = FromRgb(0xFFEFD5);
inline constexpr Color Peachpuff = FromRgb(0xFFDAB9);
inline constexpr Color Peru = FromRgb(0xCD853F);
inline constexpr Color Pink = FromRgb(0xFFC0CB);
inline constexpr Color Plum = FromRgb(0xDDA0DD);
inline constexpr Color Powderblue = FromRgb(0xB0E0E6);
inline constexpr Color Purple = FromRgb(0x800080);
// As hex text both #F00 and #FF0000 give this colour.
inline constexpr Color Red = FromRgb(0xFF0000);
inline constexpr Color Rosybrown = FromRgb(0xBC8F8F);
inline constexpr Color Royalblue = FromRgb(0x4169E1);
inline constexpr Color Saddlebrown = FromRgb(0x8B4513);
inline constexpr Color Salmon = FromRgb(0xFA8072);
inline constexpr Color Sandybrown = FromRgb(0xF4A460);
inline constexpr Color Seagreen = FromRgb(0x2E8B57);
inline constexpr Color Seashell = FromRgb(0xFFF5EE);
inline constexpr Color Sienna = FromRgb(0xA0522D);
// Lies between Darkgray at 0xA9 and Lightgrey at 0xD3.
inline constexpr Color Silver = FromRgb(0xC0C0C0);
inline constexpr Color Skyblue = FromRgb(0x87CEEB);
inline constexpr Color Slateblue = FromRgb(0x6A5ACD);
// The table knows it only by this spelling and leaves out slategrey.
inline constexpr Color Slategray = FromRgb(0x708090);
inline constexpr Color Snow = FromRgb(0xFFFAFA);
inline constexpr Color Springgreen = FromRgb(0x00FF7F);
inline constexpr Color Steelblue = FromRgb(0x4682B4);
inline constexpr Color Tan = FromRgb(0xD2B48C);
inline constexpr Color Teal = FromRgb(0x008080);
inline constexpr Color Thistle = FromRgb(0xD8BFD8);
inline constexpr Color Tomato = FromRgb(0xFF6347);
inline constexpr Color Turquoise = FromRgb(0x40E0D0);
inline constexpr Color Violet = FromRgb(0xEE82EE);
inline constexpr Color Wheat = FromRgb(0xF5DEB3);
// The two-digit text #FF gives this colour, because level and alpha are both full. With #80 the
// alpha drops as well, so that is not Gray.
inline constexpr Color White = FromRgb(0xFFFFFF);
inline constexpr Color Whitesmoke = FromRgb(0xF5F5F5);
inline constexpr Color Yellow = FromRgb(0xFFFF00);
// Not the same as Greenyellow, which is brighter at 0xADFF2F; the order of the words matters when
// parsing.
inline constexpr Color Yellowgreen = FromRgb(0x9ACD32);

} // namespace ostrel::Colors
