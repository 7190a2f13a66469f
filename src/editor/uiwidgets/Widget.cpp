/*
 * Binds a recycled form row to one attribute after another, carries edits back and paints the card
 * behind the row. SetAttribute fills in the shared texts and then calls Bind for what differs by
 * kind; an edit goes the other way through Commit and ends in OnValueComitted with its outcome.
 * During a binding isUserInteracting is false, which silences SoundClick and
 * GenericWidget::Commit. Labels, error box and control start out null and may stay so, hence the
 * tests before their use.
 */
#include "editor/uiwidgets/Widget.h"

#include "editor/uiwidgets/IEditor.h"
#include "editor/uiwidgets/WidgetSystem.h"
#include "foundation/audio/SoundController.h"
#include "foundation/localisation/Locale.h"
#include "foundation/localisation/Symbols.h"
#include "foundation/logging/Log.h"
#include "platform/scene/Scene.h"
#include "ui/theme/Painting.h"

#include <QBoxLayout>
#include <QPainter>
#include <QScopedValueRollback>

namespace ostrel::editor {

WidgetErrorBox::WidgetErrorBox(QWidget* parent) : Label(Theme::TextStyle::Caption, {}, parent)
{
    SetColor(Theme::danger);
    SetAlignment(Qt::AlignRight | Qt::AlignVCenter);
    SetRichText(false);
    hide();
}

void WidgetErrorBox::ShowError(const Error& error)
{
    SetText(error.GetLocalisedError());
    setVisible(error.HasError());
}

Widget::Widget(WidgetType type, float cellHeight) : type(type), cellHeight(cellHeight)
{
    setObjectName(NameOf(type));
}

bool Widget::StandsOnCard(WidgetType type)
{
    using enum WidgetType;
    // A type missing from this list stands on a card, so a new type gets one unless it is added
    // here. ButtonMenu is found once, which yields false.
    constexpr std::array onBackdrop{Header,   SubHeader, SecondarySection, Divider, ButtonMenu,
                                    Scenario, Spinner,   HexGrid,          Minimap};
    return std::ranges::count(onBackdrop, type) == 0;
}

void Widget::SetAttribute(FieldBinding newBinding)
{
    // The rollback restores the earlier value, not simply true, so a binding nested in another
    // does not switch commits back on too early.
    const QScopedValueRollback quiet(isUserInteracting, false);
    binding = std::move(newBinding);
    const AttributeBundle& bundle = *binding.bundle;
    const SymbolSet symbols = Locale::AddSymbolSet(bundle.meta->GetSymbols());

    if (bundle.meta->doLocalise) {
        InitLocalizedText(bundle.meta->title, bundle.description);
    } else {
        SetTitle(bundle.meta->title);
        SetDescription(bundle.description);
    }
    // Clears the refusal left by the previous record. It must precede Bind, which can itself
    // report an error, as WidgetDropdown does for an option it cannot get; the other order would
    // wipe that out.
    OnValueComitted(Error::none);
    if (!Bind())
        Log::Error("Widget '{0}' received incorrect property type.", objectName());
}

void Widget::SetJoins(Joins value)
{
    joins = value;
    // The bottom margin is the gap to the next card. A row joined to the one below has none, so
    // paintEvent, which starts from contentsRect, leaves no seam.
    setContentsMargins(0, 0, 0, StandsOnCard(type) && !joins.below ? Theme::gap : 0);
    update();
}

float Widget::EstimateHeight(const AttributeBundle& data, const WidgetSystem& column) const
{
    // The label only tells whether this kind of row has a help text at all; the text to measure
    // comes from data, since a prototype row is never bound.
    if (!description)
        return cellHeight;
    return cellHeight + EstimateHeight(data.description, Theme::ToCanvasUnits(column.width()));
}

// Counts wrapped lines from a fixed character width. A column of 277.4 units holds 20 characters
// per line, so 45 characters without a line break need ceil(2.25) = 3 lines, or 84 units. No text
// gives 0, an empty one still a line of 28.
float Widget::EstimateHeight(const std::optional<QString>& measuringString, float columnWidth)
{
    constexpr float characterWidth = 13.87f;
    constexpr float lineHeight = 28;
    if (!measuringString)
        return 0;

    const QString& text = *measuringString;
    const float charactersPerLine = std::max(columnWidth / characterWidth, 1.0f);
    float lines = 0;
    qsizetype start = 0;
    do {
        const qsizetype lineBreak = text.indexOf(u'\n', start);
        const qsizetype end = lineBreak < 0 ? text.size() : lineBreak;
        lines += std::ceil(static_cast<float>(end - start) / charactersPerLine);
        start = end + 1;
    } while (start < text.size() - 1);
    return lineHeight * std::max(lines, 1.0f);
}

void Widget::OnValueChanged()
{
    Log::Warning("Widget '{0}' value changed; but no saving code exists.", objectName());
}

void Widget::OnClick()
{
    // The search runs from the back, so the last visible child that Tab can reach gets the focus.
    // A row without one ignores the click.
    const QWidgetList children = findChildren<QWidget*>();
    const auto last = std::find_if(children.rbegin(), children.rend(), [](const QWidget* child) {
        return child->isVisible() && (child->focusPolicy() & Qt::TabFocus);
    });
    if (last == children.rend())
        return;
    (*last)->setFocus(Qt::MouseFocusReason);
    Log::Debug("selected: {0}", (*last)->objectName());
}

// Call it once per row, since it installs the widget's layout. With the control at the right, item
// 0 is the line of texts and control and item 1 the error box; WidgetMapSelect inserts its picture
// by that order.
void Widget::LayOutAround(QWidget* newControl, ControlPlace place)
{
    control = newControl;
    title = new Label(Theme::TextStyle::Title);
    description = new Label(Theme::TextStyle::Help);
    errorBox = new WidgetErrorBox;
    ApplyCustomStyling(*description);

    auto* texts = new QVBoxLayout;
    texts->setSpacing(Theme::smallGap / 2);
    texts->addStretch();
    texts->addWidget(title);
    texts->addWidget(description);
    texts->addStretch();

    auto* row = new QVBoxLayout(this);
    constexpr int edge = Theme::gap + Theme::smallGap;
    row->setContentsMargins(Theme::cardPadding, edge, Theme::cardPadding - Theme::focusMargin, edge);
    row->setSpacing(Theme::smallGap);
    if (place == ControlPlace::Right) {
        auto* line = new QHBoxLayout;
        line->setSpacing(Theme::largeGap);
        line->addLayout(texts, 1);
        line->addWidget(control, 0, Qt::AlignVCenter);
        row->addLayout(line);
    } else {
        row->addLayout(texts);
        row->addWidget(control);
    }
    row->addWidget(errorBox);
}

void Widget::Commit(const FieldValue& value, const FieldBinding::Validator& validate)
{
    // The page may answer the edit by rebuilding its form, which binds this row anew.
    const FieldBinding edited = binding;
    const Error outcome = edited.Commit(value, validate);
    // Once the row shows another field, the outcome would appear under the wrong one, so it is
    // dropped.
    if (!edited.bundle || binding.IsSameField(edited))
        OnValueComitted(outcome);
}

void Widget::OnValueComitted(const Error& error)
{
    if (errorBox)
        errorBox->ShowError(error);
    else if (error.HasError())
        Log::Warning("Unhandled user error: {0}", error.GetLocalisedError());
}

void Widget::InitLocalizedText(const QString& englishTitle, const QString& englishDescription)
{
    SetTitle(Locale::Text(englishTitle));
    SetDescription(Locale::Text(englishDescription));
}

void Widget::SetTitle(const QString& text)
{
    ShowText(title, text, "Widget '{0}' has no title UI component, but text was provided. Text cannot be shown");
    // The control is set only in LayOutAround, together with both labels, so title is not null
    // here.
    if (control)
        control->setAccessibleName(title->PlainText());
}

void Widget::SetDescription(const QString& text)
{
    ShowText(description, text,
             "Widget '{0}' has no description UI component, but text was provided. Text cannot be shown");
    if (description)
        description->setVisible(!text.isEmpty());
    if (control)
        control->setAccessibleDescription(description->PlainText());
}

void Widget::ShowText(Label* label, const QString& text, const char* complaint) const
{
    if (label)
        label->SetText(text);
    else if (!text.isEmpty())
        Log::Warning(complaint, objectName());
}

void Widget::ApplyCustomStyling(Label& text)
{
    // This captures the label itself, not the parameter of this call, so the stored function can
    // still run after the return, as long as the label lives.
    const auto apply = [&text] { text.SetBestFit(Locale::CurrentLanguage().prefers_best_fit); };
    apply();
    Locale::OnLanguageSwitched(text, apply);
}

void Widget::SoundClick() const
{
    if (isUserInteracting)
        SoundController::Click();
}

IEditor* Widget::FindEditor()
{
    return Scene::FindInParents<IEditor>(this);
}

void Widget::mousePressEvent(QMouseEvent* event)
{
    event->setAccepted(control != nullptr);
}

void Widget::mouseReleaseEvent(QMouseEvent* event)
{
    // Letting go outside the row cancels the click.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        OnClick();
}

void Widget::paintEvent(QPaintEvent*)
{
    if (!StandsOnCard(type))
        return;

    // Toward a neighbour the card reaches beyond the row, which cuts its rounded corners off.
    constexpr int beyond = 2 * Theme::cardRadius;
    QPainter painter(this);
    const QRect card = contentsRect().adjusted(0, joins.above ? -beyond : 0, 0, joins.below ? beyond : 0);
    Theme::PaintPanel(painter, card, Theme::cardRadius, Theme::card);
}

} // namespace ostrel::editor
