#include "foundation/localisation/Locale.h"
#include "foundation/services/FoundationServices.h"
#include "platform/text/PlainText.h"
#include "support/ui/Screen.h"
#include "ui/toolkit/Buttons.h"
#include "ui/toolkit/Layouts.h"
#include "ui/toolkit/RightToLeft.h"
#include "ui/toolkit/RightToLeftSwap.h"

#include <QFontMetrics>

namespace ostrel {
namespace {

using testing::ElementsAre;

TEST(Markup, KnowsThreeTagsAndTakesAllElseAsText)
{
    // Tags match in either case, and one left open still works. A closing tag with nothing to
    // close, an unknown tag or a bad colour stays as text, and of two opening brackets the first
    // is text.
    const std::pair<QString, QString> cases[] = {
        {"<b>a<I>b</i></b><color=#f00>c</color>", "abc"},
        {"<img src='/etc/passwd'><a href=x>&amp;", "<img src='/etc/passwd'><a href=x>&amp;"},
        {"1 < 2 </b> <color=nonsense>x</color>", "1 < 2 </b> <color=nonsense>x</color>"},
        {"<<b>open", "<open"},
    };
    for (const auto& [marked, plain] : cases)
        EXPECT_EQ(ParseMarkup(marked).plain, plain);
}

TEST(Markup, ShowsEscapedTextAsItStands)
{
    for (const QString outside : {"<b>bold</b>", "<color=#0000>hidden</color><i>", "<<b>x", "a < b", "<\u2060b>"}) {
        // Escaped twice to show that a second pass does no harm.
        const MarkedText shown = ParseMarkup("<b>Error:</b> " + EscapeMarkup(EscapeMarkup(outside)));
        // The plain text carries no escape marks, not even one that the outside text brought
        // along.
        EXPECT_EQ(shown.plain, "Error: " + QString(outside).remove(markupEscape)) << outside.toStdString();
        // The one format is that of the bold "Error:"; the outside text adds none.
        EXPECT_EQ(shown.formats.size(), 1) << outside.toStdString();
    }
}

TEST(Markup, NestsFormats)
{
    const auto formats = ParseMarkup("a<color=#11223380>b<b>c</b></color>d").formats;
    ASSERT_EQ(formats.size(), 2);
    // The plain text is "abcd", so the bold part starts at index 2. It keeps the colour of the tag
    // around it, whose last two digits are the alpha.
    EXPECT_EQ(formats[1].start, 2);
    EXPECT_EQ(formats[1].format.fontWeight(), QFont::Bold);
    EXPECT_EQ(formats[1].format.foreground().color(), QColor(0x11, 0x22, 0x33, 0x80));
}

TEST(Label, ShrinksOnlyWithBestFitAndOnlyAsFarAsNeeded)
{
    Label label(Theme::TextStyle::Heading, "Regierungsunterstützung");
    const QSize natural = label.sizeHint();
    label.resize(natural);
    EXPECT_FALSE(label.IsCutOff());

    label.resize(natural.width() * 5 / 6, natural.height());
    EXPECT_TRUE(label.IsCutOff());
    label.SetBestFit(true);
    EXPECT_FALSE(label.IsCutOff());
    // At five sixths of the width, a size of 20 would shrink in proportion to about 16.7. The
    // lower bound of 15 catches shrinking much further than needed.
    EXPECT_THAT(label.FittedFontSize(), testing::AllOf(testing::Lt(20), testing::Ge(15)));
}

// At namespace scope because the services hand out its address and the current language may refer
// to it between tests.
const Language arabic("ar", "AR", "Arabic", "Arabic", "ar", "ar", "arabic", {}, "ar", "{0}", '"', '"', '\'', '\'', true,
                      true);

// Upper case makes it plain that a text went through translation, without a dictionary.
struct Shouting : ILocalizer
{
    std::optional<QString> Localize(const QString& text) const override { return text.toUpper(); }
};

/// Offers three languages, of which Japanese shouts.
struct Services : FoundationServices
{
    Services() : FoundationServices(true) {}

    // The choice is kept in memory, so switching languages in a test stores nothing elsewhere.
    void SaveUserPreferredlanguage(const QString& ident) override { preferred = ident; }
    std::optional<QString> GetUserPreferredLanguage() override { return preferred; }
    Languages GetAvailableLanguages() override { return {&Locale::EN, &Locale::JA, &arabic}; }
    Localizers GetLocalizers(const Language& language) override
    {
        if (language == Locale::JA)
            return {std::make_shared<Shouting>()};
        return {std::make_shared<DefaultLocalizer>(language)};
    }

    QString preferred = Locale::EN.ident;
};

class LocalizedTextTest : public testing::Test
{
protected:
    LocalizedTextTest() { FoundationServices::SetupOnce<Services>(); }
    // The language is shared by the whole process, so a test that leaves it switched would affect
    // the next.
    ~LocalizedTextTest() override { Locale::SwitchLanguage(Locale::EN); }

    LocalizedText text{Theme::TextStyle::Body, "Settings"};
};

TEST_F(LocalizedTextTest, TakesItsKeyWhenFirstShownAndFollowsTheLanguage)
{
    IconButton back(Button::Kind::Bar, {}, "Back");
    Locale::SwitchLanguage(Locale::JA);
    // The button's name is translated although it was never shown, while the text waits until its
    // first showing.
    EXPECT_EQ(back.accessibleName(), "BACK");
    EXPECT_EQ(text.Text(), "Settings");
    text.show();
    EXPECT_EQ(text.Text(), "SETTINGS");

    // Replaces the displayed words but not the key, so the next switch of language brings
    // "Settings" back, even while the text is hidden.
    text.SetText("As it is");
    EXPECT_EQ(text.Text(), "As it is");
    text.hide();
    Locale::SwitchLanguage(Locale::EN);
    EXPECT_EQ(text.Text(), "Settings");
}

TEST_F(LocalizedTextTest, KeepsAKeySetBeforeItIsFirstShown)
{
    Locale::SwitchLanguage(Locale::JA);
    // The first showing must not replace this key with the text given at construction.
    text.SetEnglishText("Save");
    text.show();
    EXPECT_EQ(text.Text(), "SAVE");
    Locale::SwitchLanguage(Locale::EN);
    EXPECT_EQ(text.Text(), "Save");
}

TEST_F(LocalizedTextTest, CanStayUntranslatedAndStopShrinkingForSomeLanguages)
{
    text.neverLocalize = text.disableBestFitForSomeLanguages = true;
    text.SetBestFit(true);
    text.show();
    Locale::SwitchLanguage(Locale::JA);
    EXPECT_EQ(text.Text(), "Settings");
    // Japanese is among the languages that turn best fit off. The wish for it is remembered and
    // takes effect again in English.
    EXPECT_FALSE(text.BestFit());
    Locale::SwitchLanguage(Locale::EN);
    EXPECT_TRUE(text.BestFit());
}

TEST_F(LocalizedTextTest, IsMirroredAndBrokenIntoLinesForRightToLeft)
{
    text.SetAlignment(Qt::AlignTop | Qt::AlignLeft);
    // Wide enough for the first two words and 3 pixels more, so the third has to go to a second
    // line.
    text.resize(QFontMetrics(text.font()).horizontalAdvance("אב גד ") + 3, 100);
    text.SetEnglishText("אב גד הו");
    Locale::SwitchLanguage(arabic);
    EXPECT_EQ(text.Alignment(), Qt::AlignTop | Qt::AlignRight);
    // Lines are broken in reading order first and then reversed one by one. Reversing the whole
    // text first would put the last word on the first line.
    EXPECT_EQ(text.Text(), "דג בא \nוה \n");

    text.dontReformatRTL = true;
    // Latin letters, digits and tags keep their own direction while the words around them change
    // places.
    EXPECT_EQ(text.FormatRightToLeft("אב OK 12 <b>(גד)</b>"), " <b>(דג)</b> 12 OK בא");

    // Going back starts from the stored key and so needs no reversal of the displayed text.
    Locale::SwitchLanguage(Locale::EN);
    EXPECT_EQ(text.Alignment(), Qt::AlignTop | Qt::AlignLeft);
    EXPECT_EQ(text.Text(), "אב גד הו");
}

TEST_F(LocalizedTextTest, ARowSwapsItsObjectsOnlyForRightToLeft)
{
    QWidget row;
    auto* layout = new QHBoxLayout(&row);
    const QWidgetList objects{new QWidget, new QWidget};
    for (QWidget* object : objects)
        layout->addWidget(object);
    auto* swap = new RightToLeftSwap(row, objects, {1, 0});
    swap->group = layout;
    swap->swapToRightAnchor = true;

    // Arabic comes first, so the pass in English checks that the swap and the alignment are
    // undone. The row is hidden during each switch and takes up the new order when shown.
    for (const Language* language : {&arabic, &Locale::EN}) {
        Locale::SwitchLanguage(*language);
        row.show();
        EXPECT_EQ(SiblingIndex(*objects[0]), language->rightToLeft ? 1 : 0);
        EXPECT_EQ(layout->alignment().testFlag(Qt::AlignRight), language->rightToLeft);
        row.hide();
    }
}

TEST(RightToLeft, RestoresTheRunsThatReadFromLeftToRight)
{
    // The left strings are already reversed throughout. Runs of Latin letters, numbers, braces and
    // tags are turned back, as 5.21 becomes 12.5, while a lone bracket between Hebrew letters
    // stays as it is.
    const std::pair<QString, QString> cases[] = {
        {"אבג", "אבג"},
        {"אב KO גד", "אב OK גד"},
        {"א 5.21 בג", "א 12.5 בג"},
        {"}0{ א >b<", "{0} א <b>"},
        {"א < ב", "א < ב"},
        {"KO!", "!OK"},
        {"", ""},
    };
    for (const auto& [reversed, restored] : cases)
        EXPECT_EQ(RightToLeft::ReverseUnReversables(reversed), restored);
}

TEST(RightToLeft, JoinsArabicLettersAndRepairsWhatReversalBreaks)
{
    using namespace RightToLeft;
    // Four letters become three glyphs in reversed order, because lam and alef join into one.
    EXPECT_EQ(ShapeArabic("\u0633\u0644\u0627\u0645"), "\ufee1\ufefc\ufeb3");
    // The last line comes first. A closing tag without an opening one gets it added in front, and
    // an unclosed tag is closed at the end.
    EXPECT_EQ(CombineLines({"a</b> <i>b\n", "c < d"}), "c < d<b>a</b> <i>b\n</i>");
    EXPECT_EQ(ColourFixerRightToLeft("<color>a</color=red>"), "a<color=red> </color> ");
    EXPECT_EQ(FixBraskMorsenFormatting(".Brask Inc .Morsen Inc"), "Brask Inc. Morsen Inc.");
    // Nothing needs to wrap at this width, yet each line still ends with a space and a line break.
    EXPECT_THAT(LineBrokenMultiLine({"a b", "c"}, QFont(), 1000), ElementsAre("a b \n", "c \n"));
}

} // namespace
} // namespace ostrel
