#pragma once

#include "ui/toolkit/Label.h"

namespace ostrel {

/// A label that follows the language. The text that it holds when it is first shown is its English key; a text set
/// after that is shown as it is, until the next switch of language brings the key's translation back.
class LocalizedText : public Label
{
    Q_OBJECT

public:
    explicit LocalizedText(Theme::TextStyle style = Theme::TextStyle::Body, const QString& englishText = {},
                           QWidget* parent = nullptr);

    void SetText(const QString& value) override;
    /// Changes the key and shows its translation, also before the label is first shown.
    void SetEnglishText(const QString& englishText);
    bool IsLocalized() const { return isLocalized; }

    void ReLocalise();
    void UpdateAlignment();
    void ConfigureBestFit();
    /// Gives the text in display order, broken into lines of the label's present width.
    QString FormatRightToLeft(QString textRtL);

    bool neverLocalize = false;
    /// Switches best fit off in the languages that prefer not to shrink.
    bool disableBestFitForSomeLanguages = false;

    // These apply to right-to-left languages only.
    /// Treats each word by itself and breaks no lines.
    bool dontReformatRTL = false;
    bool dontRightAlignRTL = false;
    bool leftAlignmentRTL = false;
    bool dontReverseRTL = false;
    /// The text brings its own line breaks.
    bool alreadyLineBrokenRTL = false;
    /// The same, and each of its lines is broken again to fit.
    bool alreadyLineBrokenRTLMultiLine = false;
    bool mightHaveNewLines = false;
    bool isEntirelyEnglish = false;

protected:
    void showEvent(QShowEvent* event) override;

private:
    bool HasFont() const;
    QString ArrangeWords(const QString& reversed) const;
    QStringList BreakWords(const QStringList& words) const;

    bool isLocalized = false;
    /// The designed alignment, while a right-to-left language has mirrored it.
    std::optional<Qt::Alignment> defaultAnchor;
    QString englishCache;
    std::optional<bool> cacheBestFit;
};

} // namespace ostrel
