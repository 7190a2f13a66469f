/*
 * Turns the theme's constants into what Qt takes: fonts, a palette and the application's style.
 * Apply installs them for the whole application and also tells the scene code which widgets count
 * as hidden. Font can be called separately for a single text style.
 */
#include "ui/theme/Theme.h"

#include "platform/scene/Scene.h"
#include "ui/theme/ThemeStyle.h"

#include <QApplication>
#include <QToolTip>
#include <QWidget>

namespace ostrel::Theme {
namespace {

QFont MakeFont(int pixelSize, QFont::Weight weight)
{
    QFont font("Inter");
    font.setPixelSize(pixelSize);
    font.setWeight(weight);
    // Unhinted text keeps its width at every scale, so a line breaks at the same word on every screen.
    font.setHintingPreference(QFont::PreferVerticalHinting);
    font.setStyleStrategy(QFont::NoSubpixelAntialias);
    return font;
}

QPalette MakePalette()
{
    // The order is window text, button, light, dark, mid, text, bright text, base and window.
    QPalette palette(text, card, field, outline, line, text, textOnAccent, field, card);
    palette.setColor(QPalette::AlternateBase, cardSunken);
    palette.setColor(QPalette::Highlight, selection);
    palette.setColor(QPalette::HighlightedText, text);
    palette.setColor(QPalette::PlaceholderText, placeholder);
    palette.setColor(QPalette::Link, accent);
    palette.setColor(QPalette::ToolTipBase, barRaised);
    palette.setColor(QPalette::ToolTipText, textOnDark);
    // The colours above apply to enabled and disabled widgets alike; this dims the disabled text
    // afterwards.
    for (const auto role : {QPalette::Text, QPalette::WindowText, QPalette::ButtonText})
        palette.setColor(QPalette::Disabled, role, placeholder);
    return palette;
}

bool IsHiddenOnPurpose(const QObject& object)
{
    // The object must be a QWidget, as the cast does not check.
    const auto& widget = static_cast<const QWidget&>(object);
    // A widget that has not been shown yet is hidden too, but lacks the explicit mark that show
    // and hide calls leave.
    return widget.isHidden() && widget.testAttribute(Qt::WA_WState_ExplicitShowHide);
}

} // namespace

QFont Font(TextStyle style)
{
    switch (style) {
    case TextStyle::Display: return MakeFont(26, QFont::Bold);
    case TextStyle::Heading: return MakeFont(20, QFont::Bold);
    case TextStyle::Title: return MakeFont(16, QFont::DemiBold);
    case TextStyle::Button: return MakeFont(15, QFont::DemiBold);
    case TextStyle::Help: return MakeFont(14, QFont::Normal);
    case TextStyle::Caption: return MakeFont(12, QFont::Medium);
    // Leaves the switch to share the final return, which also serves a value outside the enum.
    case TextStyle::Body: break;
    }
    return MakeFont(15, QFont::Normal);
}

void Apply(QApplication& application)
{
    Scene::SetHiddenTest(IsHiddenOnPurpose);
    // The application takes ownership of the style and deletes it.
    application.setStyle(new ThemeStyle);
    application.setPalette(MakePalette());
    application.setFont(Font(TextStyle::Body));
    // Tool tips keep a palette and font of their own, so they are set separately.
    QToolTip::setPalette(application.palette());
    QToolTip::setFont(Font(TextStyle::Help));
}

} // namespace ostrel::Theme
