/*
 * Splits the member list that the macro turned into text, once, into names and numbers in
 * declaration order. The lookups in both directions then search that list from its start, so the
 * earliest declared member wins when several share a number.
 */
#include "platform/text/NamedEnum.h"

#include <QStringList>

namespace ostrel {

EnumInfo::EnumInfo(EnumSource source) : fullName(source.fullName)
{
    // Counts as the language does: "A, B = 4, C" gives 0, 4 and 5.
    qint32 next = 0;
    for (const QString& declaration : QString(source.members).split(u',', Qt::SkipEmptyParts)) {
        const QStringList sides = declaration.split(u'=');
        if (sides.size() > 1) {
            bool isLiteral = false;
            // Base 0 also reads hexadecimal, such as 0x10 for 16.
            next = sides[1].toInt(&isLiteral, 0);
            Q_ASSERT(isLiteral);
        }
        members.push_back({sides[0].trimmed(), next++});
    }
}

std::vector<qint32> EnumInfo::SortedNumbers() const
{
    std::vector<qint32> numbers(members.size());
    std::ranges::transform(members, numbers.begin(), &Member::number);
    // As unsigned, -1 is 4,294,967,295 and so sorts last.
    std::ranges::sort(numbers, {}, [](qint32 number) { return static_cast<quint32>(number); });
    return numbers;
}

QString EnumInfo::NameOf(qint32 number) const
{
    const auto member = std::ranges::find(members, number, &Member::number);
    return member != members.end() ? member->name : QString::number(number);
}

std::optional<qint32> EnumInfo::Parse(QStringView text, Qt::CaseSensitivity sensitivity) const
{
    text = text.trimmed();
    for (const Member& member : members)
        if (member.name.size() == text.size() && text.compare(member.name, sensitivity) == 0)
            return member.number;

    // Names have had their turn; a number is accepted even if no member has it.
    bool isNumber = false;
    const qint32 number = text.toInt(&isNumber);
    return isNumber ? std::optional(number) : std::nullopt;
}

} // namespace ostrel
