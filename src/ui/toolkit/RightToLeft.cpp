/*
 * Puts right-to-left text into display order by reversing all of it and then reversing the
 * left-to-right runs back, once FriBidi has joined the Arabic letters. Line breaking works on
 * words already in display order: BreakIntolines marks the breaks from the last word backwards,
 * CreateLines builds the lines, and CombineLines repairs their tags and puts them in reading
 * order. The functions share no state, so each result depends on the arguments alone.
 */
#include "ui/toolkit/RightToLeft.h"

#include <QFontMetricsF>

#include <fribidi.h>

#include <algorithm>

namespace ostrel::RightToLeft {
namespace {

bool StartsWord(QChar character)
{
    return (character.unicode() < 0x80 && character.isLetter()) || character == '\'';
}

bool IsWordGap(QChar character)
{
    return character == ' ' || character == '.';
}

bool ContinuesWord(QChar character)
{
    return StartsWord(character) || IsWordGap(character);
}

bool ContinuesNumber(QChar character)
{
    return character.isDigit() || character == ',' || character == '.';
}

bool IsMarkup(QChar character)
{
    return QStringView(u"<>{}").contains(character);
}

/// One past the end of the left-to-right run that starts at a character; a character that starts none is its own run.
QChar* EndOfRun(QChar* start, QChar* end)
{
    // In reversed text a tag begins with its `>`, so any markup character may open the run and the
    // next one closes it: `>b<` becomes `<b>`. One without a partner stays alone.
    if (IsMarkup(*start)) {
        QChar* closing = std::find_if(start + 1, end, IsMarkup);
        return closing == end ? start + 1 : closing + 1;
    }
    const bool isWord = StartsWord(*start);
    if (!isWord && !start->isDigit())
        return start + 1;

    // Gaps belong to the run, so that `dlroW olleH` turns into `Hello World` as a whole; word by
    // word the two would stand in the wrong order.
    QChar* other = std::find_if_not(start, end, isWord ? ContinuesWord : ContinuesNumber);
    // A run that reaches the last character takes it along, whatever it is.
    if (other >= end - 1)
        return end;
    // One gap after the last word stays outside, or the reversal would move it to the front of the
    // run.
    return isWord && IsWordGap(other[-1]) ? other - 1 : other;
}

/// The tag that starts at a position, or nothing when it never ends.
QString TagAt(const QString& line, qsizetype start)
{
    const qsizetype end = start < 0 ? -1 : line.indexOf('>', start);
    return end < 0 ? QString() : line.sliced(start, end + 1 - start);
}

} // namespace

QString Reversed(QString text)
{
    std::ranges::reverse(text);
    return text;
}

QString ReverseUnReversables(QString text)
{
    QChar* const end = text.end();
    // EndOfRun returns a position beyond its start in every case, which is what ends this loop.
    for (QChar* start = text.begin(); start != end;) {
        QChar* const runEnd = EndOfRun(start, end);
        std::reverse(start, runEnd);
        start = runEnd;
    }
    return text;
}

QString SwapSpecialCharacters(QStringView text)
{
    constexpr QStringView brackets = u"()[]";
    QString swapped;
    for (qsizetype index = 0; index < text.size(); ++index) {
        // The slash is skipped together with its `<`, so `(a</b>` becomes `)a<b>`.
        if (text.sliced(index).startsWith(u"</"))
            swapped += text[index++];
        else if (text[index] == '<')
            swapped += "</";
        else if (const qsizetype bracket = brackets.indexOf(text[index]); bracket >= 0)
            swapped += brackets[bracket ^ 1];
        else
            swapped += text[index];
    }
    return swapped;
}

QString ShapeArabic(const QString& text)
{
    std::vector<FriBidiChar> letters;
    for (const QChar unit : text)
        letters.push_back(unit.unicode());
    const auto length = static_cast<FriBidiStrIndex>(letters.size());
    std::vector<FriBidiCharType> types(letters.size());
    std::vector<FriBidiArabicProp> joins(letters.size());
    // An odd level means right to left to FriBidi.
    const std::vector<FriBidiLevel> rightToLeftLevels(letters.size(), 1);

    fribidi_get_bidi_types(letters.data(), length, types.data());
    fribidi_get_joining_types(letters.data(), length, joins.data());
    // Joining refines `joins` in place and shaping then reads it, so this order matters. Both need
    // the letters in reading order, which is why the reversal comes last.
    fribidi_join_arabic(types.data(), length, rightToLeftLevels.data(), joins.data());
    fribidi_shape_arabic(FRIBIDI_FLAGS_ARABIC, rightToLeftLevels.data(), length, joins.data(), letters.data());

    QString shaped;
    // When two letters merge into one ligature, FriBidi puts a filler in the place that falls
    // free.
    for (const FriBidiChar letter : letters)
        if (letter != FRIBIDI_CHAR_FILL)
            shaped += QChar(letter);
    return ReverseUnReversables(Reversed(shaped));
}

QStringList BreakIntolines(QStringList words, const QFont& font, int width)
{
    const QFontMetricsF metrics(font);
    std::vector<bool> breakBefore(words.size());
    int lineBreakCount = 0;
    qreal lineWidth = 0;
    // For words C, B, A, where A is read first and only two fit, C causes the overflow and the
    // break is marked before B. CreateLines then returns `C ` and `B A `, so the last line is the
    // first to be read.
    for (qsizetype index = words.size() - 1; index >= 0; --index) {
        const QString& word = words[index] += ' ';
        bool hasBroken = false;
        for (qsizetype position = 0; position < word.size(); ++position) {
            lineWidth += metrics.horizontalAdvance(word[position]);
            // A word causes one break at most, so a word wider than the line runs over instead of
            // breaking without end.
            if (lineWidth < width || std::exchange(hasBroken, true))
                continue;
            if (index + 1 < words.size())
                breakBefore[index + 1] = true;
            ++lineBreakCount;
            lineWidth = 0;
            position = 0;
        }
    }
    return CreateLines(words, breakBefore, lineBreakCount);
}

QStringList CreateLines(const QStringList& words, const std::vector<bool>& breakBefore, int lineBreakCount)
{
    QStringList lines(lineBreakCount + 1);
    for (qsizetype index = 0, line = 0; index < words.size(); ++index) {
        if (index < std::ssize(breakBefore) && breakBefore[index] && line < lineBreakCount)
            ++line;
        lines[line] += words[index];
    }
    if (lines.size() > 1)
        for (QString& line : lines)
            line += '\n';
    return lines;
}

QStringList LineBrokenMultiLine(const QStringList& lines, const QFont& font, int width)
{
    QStringList all;
    for (const QString& line : lines) {
        QStringList broken = BreakIntolines(line.split(' '), font, width);
        // CreateLines returns at least one line, even for an empty string, so `first()` has an
        // entry. That entry holds the words that are read last.
        broken.first() += '\n';
        all += broken;
    }
    return all;
}

QString CombineLines(const QStringList& lines)
{
    QString combined;
    for (const QString& line : lines)
        combined.prepend(FixBrokenTags(line));
    return combined;
}

QString FixBrokenTags(QString line)
{
    // A line `x</b>` begins inside a tag and becomes `<b>x</b>`; below, a line `<b>x` gets its
    // closing tag. Only the first and the last tag are looked at.
    if (const QString first = TagAt(line, line.indexOf('<')); first.startsWith("</"))
        line.prepend('<' + first.sliced(2));
    if (const QString last = TagAt(line, line.lastIndexOf('<')); !last.isEmpty() && !last.startsWith("</"))
        line.append("</" + last.sliced(1));
    return line;
}

QString ColourFixerRightToLeft(const QString& text)
{
    if (!text.contains("color"))
        return text;

    QStringList parts = text.split('>');
    // An opening part is used for one swap; a second opening before any closing takes its place.
    std::optional<qsizetype> opening;
    for (qsizetype index = 0; index < parts.size(); ++index) {
        if (parts[index].contains("<c"))
            opening = index;
        else if (opening && parts[index].contains("</c"))
            parts.swapItemsAt(*std::exchange(opening, std::nullopt), index);
    }

    // Cutting at the closing tags sets them aside, so that the replacement touches opening ones
    // only; the join then brings the cut ones back as opening tags.
    QStringList betweenClosings = parts.join("> ").split("</c");
    return betweenClosings.replaceInStrings("<c", "</c").join("<c");
}

QString FixBraskMorsenFormatting(QString text)
{
    // A full stop starts no word, so in reversed text it is a run of its own and ends up in front
    // of the name.
    return text.replace(".Brask Inc", "Brask Inc.").replace(".Morsen Inc", "Morsen Inc.");
}

} // namespace ostrel::RightToLeft
