/*
 * Splits marked text into plain characters and the format ranges that lie over them. `ParseMarkup`
 * walks from tag to tag, and `OpenTags` keeps what is open between them. The text before a tag is
 * appended before the tag is applied, so it gets the format that held until then.
 */
#include "ui/toolkit/Markup.h"

#include "platform/text/PlainText.h"

#include <QRegularExpression>

#include <vector>

namespace ostrel {
namespace {

// Quotes are dropped, and #FF000080, with its alpha last, becomes #80FF0000. An unknown name gives
// an invalid colour.
QColor ParseColor(QString name)
{
    name.remove('"');
    // Qt expects the alpha first.
    if (name.startsWith('#') && name.size() == 9)
        name = '#' + name.right(2) + name.mid(1, 6);
    return QColor::fromString(name);
}

class OpenTags
{
public:
    /// False when the tag means nothing here.
    bool Apply(const QString& tag)
    {
        if (tag.startsWith("color=")) {
            const QColor color = ParseColor(tag.section('=', 1));
            if (color.isValid())
                colors.push_back(color);
            return color.isValid();
        }
        if (tag == "/color") {
            if (colors.empty())
                return false;
            colors.pop_back();
            return true;
        }
        // The pattern leaves just the bold and italic tags here. Depths are counted so that in
        // `<b><b>x</b>y</b>` the y is still bold.
        int& depth = tag.endsWith('b') ? bold : italic;
        const int step = tag.startsWith('/') ? -1 : 1;
        if (depth + step < 0)
            return false;
        depth += step;
        return true;
    }

    QTextCharFormat Format() const
    {
        QTextCharFormat format;
        if (bold > 0)
            format.setFontWeight(QFont::Bold);
        if (italic > 0)
            format.setFontItalic(true);
        if (!colors.empty())
            format.setForeground(colors.back());
        return format;
    }

private:
    int bold = 0;
    int italic = 0;
    std::vector<QColor> colors;
};

} // namespace

MarkedText ParseMarkup(const QString& text)
{
    // The escape begins with the same character, so without it there is nothing to unescape
    // either.
    if (!text.contains('<'))
        return {text};

    MarkedText marked;
    OpenTags open;
    const QString escaped = QString('<') + markupEscape;
    const auto append = [&](QStringView view) {
        const QString piece = view.toString().replace(escaped, "<");
        // The range starts where the plain text ends so far, so it must be added before the piece.
        // `a<b>b</b>` gives "ab" with one range at 1, of length 1.
        if (const QTextCharFormat format = open.Format(); !piece.isEmpty() && format.propertyCount() > 0)
            marked.formats.append({static_cast<int>(marked.plain.size()), static_cast<int>(piece.size()), format});
        marked.plain += piece;
    };

    static const QRegularExpression tags("<(/?b|/?i|/color|color=[^<>]+)>", QRegularExpression::CaseInsensitiveOption);
    qsizetype position = 0;
    for (const QRegularExpressionMatch& tag : tags.globalMatch(text)) {
        append(QStringView(text).sliced(position, tag.capturedStart() - position));
        // A refused tag is put back as text, in its own spelling and in the format that is open
        // around it.
        if (!open.Apply(tag.captured(1).toLower()))
            append(tag.capturedView());
        position = tag.capturedEnd();
    }
    append(QStringView(text).sliced(position));
    return marked;
}

} // namespace ostrel
