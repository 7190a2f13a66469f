/*
 * Keeps an English key and shows its translation in the current language. The key comes from
 * `SetEnglishText` or from the text held at the first show, and `ReLocalise` looks it up again at
 * each switch. Right-to-left text passes through reversal, shaping and line breaking on its way to
 * the base label. Alignment and best fit are remembered before a language changes them, so that a
 * later switch can restore them.
 */
#include "ui/toolkit/LocalizedText.h"

#include "foundation/extensions/SceneSearch.h"
#include "foundation/localisation/Locale.h"
#include "foundation/logging/Log.h"
#include "ui/toolkit/RightToLeft.h"

#include <QFontInfo>

namespace ostrel {
namespace {

QString Shaped(const QString& reversed)
{
    return RightToLeft::ReverseUnReversables(RightToLeft::ShapeArabic(RightToLeft::Reversed(reversed)));
}

} // namespace

LocalizedText::LocalizedText(Theme::TextStyle style, const QString& englishText, QWidget* parent)
    : Label(style, englishText, parent)
{
    // The constructor's text reaches the base untranslated and waits there for `showEvent` to take
    // it as the key.
    Locale::OnLanguageSwitched(*this, [this] { ReLocalise(); });
}

void LocalizedText::SetText(const QString& value)
{
    // Before the label is localized its text is still the key, so it is stored unformatted even in
    // a right-to-left language; `showEvent` reads it back from there.
    const bool isRightToLeft = isLocalized && Locale::CurrentLanguage().rightToLeft;
    SetInDisplayOrder(isRightToLeft);
    Label::SetText(isRightToLeft ? FormatRightToLeft(value) : value);
}

void LocalizedText::SetEnglishText(const QString& englishText)
{
    englishCache = englishText;
    // With `neverLocalize` set, the key is stored but the visible text stays.
    if (!neverLocalize)
        isLocalized = true;
    ReLocalise();
}

void LocalizedText::ReLocalise()
{
    if (isLocalized && !neverLocalize) {
        SetText(Locale::Text(englishCache));
        UpdateAlignment();
    }
    ConfigureBestFit();
}

void LocalizedText::UpdateAlignment()
{
    // `leftAlignmentRTL` outweighs `dontRightAlignRTL`. Taking the stored alignment out as it is
    // restored keeps a later call from overwriting one set in the meantime.
    if (!Locale::CurrentLanguage().rightToLeft || (dontRightAlignRTL && !leftAlignmentRTL)) {
        if (defaultAnchor)
            SetAlignment(*std::exchange(defaultAnchor, std::nullopt));
        return;
    }
    const auto [from, to] =
        leftAlignmentRTL ? std::pair(Qt::AlignRight, Qt::AlignLeft) : std::pair(Qt::AlignLeft, Qt::AlignRight);
    // Left and centred vertically becomes right and centred vertically. A second call no longer
    // finds the left flag and changes nothing, so the stored alignment stays the designed one.
    if (Alignment().testFlag(from)) {
        defaultAnchor = defaultAnchor.value_or(Alignment());
        SetAlignment(Alignment().setFlag(from, false).setFlag(to));
    }
}

void LocalizedText::ConfigureBestFit()
{
    if (disableBestFitForSomeLanguages && !Locale::CurrentLanguage().prefers_best_fit) {
        // The first value seen is kept, since by the next call `BestFit()` would report the false
        // set here.
        cacheBestFit = cacheBestFit.value_or(BestFit());
        SetBestFit(false);
    } else if (cacheBestFit) {
        SetBestFit(*cacheBestFit);
    }
}

QString LocalizedText::FormatRightToLeft(QString textRtL)
{
    using namespace RightToLeft;
    if (isEntirelyEnglish)
        return FixBraskMorsenFormatting(textRtL);

    if (!dontReverseRTL)
        textRtL = SwapSpecialCharacters(ReverseUnReversables(Reversed(textRtL)));
    if (alreadyLineBrokenRTLMultiLine || (mightHaveNewLines && textRtL.contains('\n')))
        alreadyLineBrokenRTL = true;
    return FixBraskMorsenFormatting(ColourFixerRightToLeft(ArrangeWords(textRtL)));
}

QString LocalizedText::ArrangeWords(const QString& reversed) const
{
    QStringList words = reversed.split(' ');
    // A single word has no place to break, and without its font the widths would be measured
    // wrongly, so the text is shaped whole.
    if (!dontReformatRTL && (words.size() < 2 || !HasFont()))
        return Shaped(reversed);

    std::ranges::transform(words, words.begin(), Shaped);
    return dontReformatRTL ? ' ' + words.join(' ') : RightToLeft::CombineLines(BreakWords(words));
}

QStringList LocalizedText::BreakWords(const QStringList& words) const
{
    // Breaking measures against the label's present width, so the result holds for that width and
    // is not redone here when the label is resized.
    if (!alreadyLineBrokenRTL)
        return RightToLeft::BreakIntolines(words, font(), width());

    QStringList lines = words.join(' ').split('\n');
    if (alreadyLineBrokenRTLMultiLine)
        return RightToLeft::LineBrokenMultiLine(lines, font(), width());
    for (QString& line : lines)
        line += "\n ";
    return lines;
}

bool LocalizedText::HasFont() const
{
    // `QFontInfo` tells which font is really in use, so a substitute shows up under another family
    // name.
    return QFontInfo(font()).family().startsWith(font().family(), Qt::CaseInsensitive);
}

void LocalizedText::showEvent(QShowEvent*)
{
    if (!HasFont())
        Log::Once("Font is missing for object with name '{0}' at path: '{1}'", objectName(),
                  Utils::GetSceneObjectPath(this));
    // Localizing sets `isLocalized`, so a later show does not mistake the translation for a key.
    if (!isLocalized && !neverLocalize)
        SetEnglishText(Text());
    ConfigureBestFit();
}

} // namespace ostrel
