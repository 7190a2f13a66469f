#pragma once

#include <QStringView>

/// The built-in filters of a text field. Each takes the text and the position at which a character would go, and gives
/// the character to insert or `rejected`.
namespace ostrel::CharacterFilters {

inline constexpr QChar rejected;
inline constexpr QStringView kEmailSpecialCharacters = u"!#$%&'*+-/=?^_`{|}~";

/// The part of the text that the character would replace.
struct Replaced
{
    int start = 0;
    int end = 0;
};

QChar Integer(QStringView text, int pos, QChar ch, Replaced replaced);
QChar Decimal(QStringView text, int pos, QChar ch, Replaced replaced);
QChar Alphanumeric(QChar ch);
/// Capitalises words and keeps spaces and the one apostrophe apart.
QChar Name(QStringView text, int pos, QChar ch);
QChar EmailAddress(QStringView text, int pos, QChar ch);

} // namespace ostrel::CharacterFilters
