#include "ui/textfield/CharacterFilters.h"

#include <algorithm>

namespace ostrel::CharacterFilters {
namespace {

QChar AcceptIf(bool isAccepted, QChar ch)
{
    return isAccepted ? ch : rejected;
}

QChar CharacterAt(QStringView text, int pos)
{
    return pos >= 0 && pos < text.size() ? text[pos] : QChar();
}

bool IsDigit(QChar ch)
{
    return ch >= u'0' && ch <= u'9';
}

bool IsAlphanumeric(QChar ch)
{
    return IsDigit(ch) || (ch >= u'A' && ch <= u'Z') || (ch >= u'a' && ch <= u'z');
}

bool IsDecimalMark(QChar ch)
{
    return ch == u'.' || ch == u',';
}

bool SeparatesNames(QChar ch)
{
    return ch == u' ' || ch == u'\'';
}

bool WouldPrecedeMinus(QStringView text, int pos, Replaced replaced)
{
    const bool replacesMinus = replaced.start == 0 && replaced.end > 0;
    return pos == 0 && text.startsWith(u'-') && !replacesMinus;
}

} // namespace

QChar Integer(QStringView text, int pos, QChar ch, Replaced replaced)
{
    const bool isSign = ch == u'-' && (pos == 0 || replaced.start == 0);
    return AcceptIf((IsDigit(ch) || isSign) && !WouldPrecedeMinus(text, pos, replaced), ch);
}

QChar Decimal(QStringView text, int pos, QChar ch, Replaced replaced)
{
    if (!IsDecimalMark(ch))
        return Integer(text, pos, ch, replaced);
    return AcceptIf(std::ranges::none_of(text, IsDecimalMark) && !WouldPrecedeMinus(text, pos, replaced), ch);
}

QChar Alphanumeric(QChar ch)
{
    return AcceptIf(IsAlphanumeric(ch), ch);
}

QChar Name(QStringView text, int pos, QChar ch)
{
    const QChar before = CharacterAt(text, pos - 1);
    if (ch.isLower() && (pos == 0 || before == u' '))
        return ch.toUpper();
    if (ch.isUpper() && pos > 0 && !SeparatesNames(before))
        return ch.toLower();
    if (ch.isLetter())
        return ch;

    const bool isSeparator = ch == u' ' || (ch == u'\'' && !text.contains(ch));
    return AcceptIf(isSeparator && pos > 0 && !SeparatesNames(before) && !SeparatesNames(CharacterAt(text, pos)), ch);
}

QChar EmailAddress(QStringView text, int pos, QChar ch)
{
    if (ch == u'@')
        return AcceptIf(!text.contains(ch), ch);
    if (ch == u'.') {
        const auto isDotNear = [&](qsizetype at) { return text[std::clamp<qsizetype>(at, 0, text.size() - 1)] == ch; };
        return AcceptIf(text.isEmpty() || !(isDotNear(pos) || isDotNear(pos + 1)), ch);
    }
    return AcceptIf(IsAlphanumeric(ch) || kEmailSpecialCharacters.contains(ch), ch);
}

} // namespace ostrel::CharacterFilters
