/*
 * Fills one recycled list row with a scenario's card and handles its selection. The widgets are
 * built once in the constructor; each later bind goes through `SetTypedAttribute`, which writes
 * the texts, starts the read of the picture and shows the publish state. A press runs from
 * `OnPressed` to `OnClick`, which marks the bundle as selected, and then to the action of the
 * attribute. Deselection returns through the callback that the bind leaves in the attribute.
 * `isRemoteScenario` must be set early in the bind, because the picture, the publish state and the
 * colours all depend on it.
 */
#include "editor/uiwidgets/WidgetScenario.h"

#include "editor/uiwidgets/LoadFromScenario.h"
#include "foundation/logging/Log.h"
#include "platform/resources/Resources.h"
#include "scenarios/Scenario.h"
#include "scenarios/ScenarioSaver.h"
#include "scenarios/localisation/Tags.h"
#include "ui/sprites/StateSprite.h"
#include "ui/toolkit/Button.h"
#include "ui/toolkit/ClickSound.h"
#include "ui/toolkit/Image.h"
#include "ui/toolkit/Panel.h"

#include <QBoxLayout>
#include <QDir>
#include <QTextBoundaryFinder>

namespace ostrel::editor {
namespace {

constexpr int cardPictureSize = 88;
constexpr int cardStatusWidth = 96;
constexpr int cardHeight = cardPictureSize + 2 * Theme::cardPadding;

/// The start of a description, on one paragraph. The scenario's panel has the whole of it.
QString ExcerptOf(const QString& description)
{
    constexpr qsizetype length = 100;
    // Line breaks and runs of spaces collapse first, so the limit counts only what the card would
    // show.
    const QString text = description.simplified();
    if (text.size() <= length)
        return text;

    // The cut falls where a line could break, which keeps words whole. A single word of 150
    // characters has no such place after its start, so `end` is not above 0 and the text is cut
    // hard at 100.
    QTextBoundaryFinder breaks(QTextBoundaryFinder::Line, text);
    breaks.setPosition(length);
    const qsizetype end = breaks.toPreviousBoundary();
    return text.first(end > 0 ? end : length).trimmed() + u'…';
}

QString CardDate(qint64 ticks)
{
    // The conversion to local time precedes the date, so a change made near midnight shows the
    // user's own day.
    const QDate day = Ticks::ToDateTime(ticks).toLocalTime().date();
    return Locale::CurrentLanguage().culture.toString(day, QString(WidgetScenario::dateFormat));
}

QString CategoryTitle(const MetaVariables& meta)
{
    const std::optional<DataOption> option = sources::ScenarioCategory().GetOption(meta.category);
    return option ? Locale::Text(option->title) : "N/A";
}

QString FactsOf(const ScenarioAttribute& card)
{
    const qint64 created = card.ScenarioDateCreated();
    const qint64 updated = card.ScenarioDateUpdated();
    // An update time of 0 means there is none, and the creation date stands in for it.
    const QString modified = Locale::Text("<b>Date Modified:</b> {0}", CardDate(updated != 0 ? updated : created));
    // A remote card leaves here, before anything reads `card.meta`.
    if (card.IsRemoteScenario())
        return modified;

    const QStringList lines{Locale::Text("<b>Creation Date:</b> {0}", CardDate(created)), modified,
                            Locale::Text("<b>Version Number:</b> {0}", card.meta->version),
                            Locale::Text("<b>Category:</b> {0}", CategoryTitle(*card.meta))};
    return lines.join(u'\n');
}

QString ImagesFolderOf(const ScenarioAttribute& card)
{
    if (card.IsRemoteScenario())
        return {};
    const QDir folder(QDir(ScenarioSaver::GetScenarioSaveRoot()).filePath(card.meta->UniqueDir()));
    return folder.filePath(Scenario::ImagesFolderName);
}

QString PublishStateName(ScenarioAttribute::PublishState state)
{
    using enum ScenarioAttribute::PublishState;
    // The names are keys, not texts for the user: `ShowPublication` hands them to the sprite, so
    // they must match the idents in `CreateStatus` and stay untranslated. A value outside the enum
    // passes the switch and counts as unpublished.
    switch (state) {
    case Unpublished: return "Unpublished";
    case Published: return "Published";
    case Changed: return "Changed";
    }
    Log::Info("No publish state, setting icon to Unpublished");
    return "Unpublished";
}

} // namespace

// The card's height is in pixels, but row heights are kept in canvas units, which
// `WidgetSystem::GetCellViewSize` converts back.
WidgetScenario::WidgetScenario(WidgetType type)
    : GenericWidget(type, Theme::ToCanvasUnits(cardHeight)), button(new Button(Button::Kind::Card)), preview(new Image),
      defaultIcon(Resources::LoadSprite("icons/zazodara")), infoText(new Label(Theme::TextStyle::Caption)),
      publishedText(new Label(Theme::TextStyle::Caption)), publishID(new Label(Theme::TextStyle::Caption)),
      publishIDFrame(new Panel(Theme::line, Theme::controlRadius))
{
    new ClickSound(*button);
    // The click goes to `OnPressed` rather than `OnClick`, since only the former also runs the
    // attribute's action.
    connect(button, &Button::clicked, this, &WidgetScenario::OnPressed);
    preview->setFixedSize(cardPictureSize, cardPictureSize);
    preview->SetCornerRadius(Theme::controlRadius);
    infoText->SetColor(Theme::muted);
    // The columns of all cards line up, whatever their texts.
    infoText->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);

    auto* columns = new QHBoxLayout(button);
    columns->setContentsMargins(Theme::cardPadding, Theme::cardPadding, Theme::cardPadding, Theme::cardPadding);
    columns->setSpacing(Theme::largeGap);
    columns->addWidget(preview, 0, Qt::AlignVCenter);
    // The picture and the status column have fixed widths, and these two share the rest 3 to 2: of
    // 500 pixels the summary gets 300 and the facts 200.
    columns->addLayout(CreateSummary(), 3);
    columns->addWidget(infoText, 2);
    columns->addLayout(CreateStatus());

    auto* row = new QVBoxLayout(this);
    row->setContentsMargins({});
    row->addWidget(button);
}

QLayout* WidgetScenario::CreateSummary()
{
    title = new Label(Theme::TextStyle::Heading);
    description = new Label(Theme::TextStyle::Help);
    errorBox = new WidgetErrorBox;
    errorBox->SetAlignment(Qt::AlignLeft | Qt::AlignVCenter);

    auto* summary = new QVBoxLayout;
    summary->setSpacing(Theme::smallGap);
    summary->addStretch();
    for (Label* label : std::initializer_list<Label*>{title, description, errorBox}) {
        // Titles, descriptions and errors are shown as typed, so a tag within them is not taken
        // for markup as it is in the facts.
        label->SetRichText(false);
        label->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
        summary->addWidget(label);
    }
    summary->addStretch();
    return summary;
}

QLayout* WidgetScenario::CreateStatus()
{
    const auto state = [](const char* name, const char* icon, const QColor& color) {
        return StateSprite::Bundle{.ident = name, .sprite = Resources::LoadSprite(icon), .color = Color(color)};
    };
    auto* icon = new Image;
    icon->setFixedSize(cardStatusWidth, Theme::optionImageSize);
    // `ShowPublication` selects a state by its ident. The first three are the results of
    // `PublishStateName`; the last replaces them for a remote card.
    publishStateSprite = new StateSprite(*icon, {state("Unpublished", "icons/unpublish", Theme::outline),
                                                 state("Published", "icons/publish", Theme::success),
                                                 state("Changed", "icons/caution", Theme::danger),
                                                 state("Kyvex", "icons/download", Theme::accent)});

    publishedText->SetColor(Theme::success);
    publishedText->SetAlignment(Qt::AlignCenter);
    publishedText->setFixedWidth(cardStatusWidth);
    publishID->SetAlignment(Qt::AlignCenter);
    publishIDFrame->setFixedWidth(cardStatusWidth);
    auto* framed = new QVBoxLayout(publishIDFrame);
    framed->setContentsMargins(Theme::smallGap, Theme::smallGap / 2, Theme::smallGap, Theme::smallGap / 2);
    framed->addWidget(publishID);

    auto* status = new QVBoxLayout;
    status->setSpacing(Theme::smallGap);
    status->addStretch();
    status->addWidget(icon);
    status->addWidget(publishedText);
    status->addWidget(publishIDFrame);
    status->addStretch();
    return status;
}

void WidgetScenario::SetTypedAttribute()
{
    if (!FindEditor())
        return Log::Error("Unable to obtain reference to DudiveroDovorid.");

    // Kept in the row because the picture may arrive, and a press may come, long after this bind.
    isRemoteScenario = attribute->IsRemoteScenario();
    SetDescription(ExcerptOf(binding.bundle->description));
    infoText->SetText(FactsOf(*attribute));
    // The button covers the whole card, so it speaks for the labels within it. Its description is
    // taken from `infoText`, which must be filled before.
    button->setAccessibleName(title->PlainText());
    button->setAccessibleDescription(infoText->PlainText());
    ShowPreview();
    ShowPublication();
    // Selection wins over the remote look, so a selected card that scrolls out and back is still
    // drawn as selected.
    Play(binding.bundle->selected ? Look::Selected : isRemoteScenario ? Look::Kyvex : Look::Normal);

    // By the time of the call this row may show another card, or be gone.
    attribute->OnDeselect = [row = QPointer(this), shown = std::weak_ptr(binding.bundle)] {
        // A row that still shows this bundle repaints itself and clears the flag. If the row has
        // moved on, only the flag changes, and the bundle's next bind draws it unselected.
        const BundlePtr bundle = shown.lock();
        if (row && row->GetAttribute() == bundle)
            row->OnDeselect();
        else if (bundle)
            bundle->selected = false;
    };
}

// A stop source cannot be used again once it has been stopped, so a fresh one takes its place
// before the old read is told to stop. The new read then gets its token from the fresh source.
void WidgetScenario::ShowPreview()
{
    // The file is read on a worker, so that scrolling through cards never waits for the disk; until it is there the
    // plate stays empty rather than show another card's picture.
    std::exchange(pictureRead, {}).request_stop();
    errorBox->ShowError(Error::none);
    preview->SetSprite(Sprite());
    // The row may be destroyed before the read ends, hence the guarded pointer instead of a plain
    // `this`.
    const auto show = [row = QPointer(this)](const ErrorOr<Sprite>& picture) {
        if (!row)
            return;
        // A failed read shows its error and falls back to the default icon.
        row->errorBox->ShowError(picture.Demote());
        row->ShowPicture(picture.HasValue() ? picture.GetValue() : row->defaultIcon);
    };
    LoadFromScenario::ReadSpriteAsync(ImagesFolderOf(*attribute), attribute->ScenarioPreview(), pictureRead.get_token(),
                                      show);
}

void WidgetScenario::ShowPublication()
{
    constexpr qsizetype shownIdLength = 8;
    // An ID of up to 8 characters appears whole; of a longer one only the start is shown.
    publishID->SetText(Locale::Text("<b>ID:</b> {0}", attribute->publishID.left(shownIdLength)));
    publishIDFrame->setVisible(attribute->IsPublished());

    const QString state = PublishStateName(attribute->publishState);
    // Only the sprite treats a remote card differently. The label below still follows the publish
    // state, and is visible for "Changed" as well as "Published".
    publishStateSprite->SwitchState(isRemoteScenario ? "Kyvex" : state);
    publishedText->SetText(Locale::Text("Published"));
    publishedText->setVisible(state != "Unpublished");
}

void WidgetScenario::ShowPicture(const Sprite& picture, const QColor& plate)
{
    // Emblems are shown whole, with a margin on their plate, while a scenario's own picture fills
    // the square and may be cropped. The comparison recognises the fallback that `ShowPreview`
    // passes.
    const bool isEmblem = isRemoteScenario || picture == defaultIcon;
    preview->SetSprite(picture);
    preview->SetFit(isEmblem ? Image::Fit::Contain : Image::Fit::Cover);
    preview->SetPlate(plate, isEmblem ? Theme::largeGap : 0);
}

void WidgetScenario::Play(Look look)
{
    // Both remote looks end in the same sunken colour, so four looks give three colours.
    button->SetNormalColor(look == Look::Selected ? Theme::accentSoft
                           : look == Look::Normal ? Theme::card
                                                  : Theme::cardSunken);
}

void WidgetScenario::OnPressed()
{
    // A row that has not been bound yet has no attribute to act on.
    if (!attribute)
        return;
    // The selection comes first, so the action already finds the bundle marked as selected.
    OnClick();
    // A copy, since the action may bind this row anew and so drop the attribute that holds it.
    if (const std::function<void()> action = attribute->onClick)
        action();
    else
        Log::Warning("Button on widget with property title '{0}' has no click listener.", title->Text());
}

void WidgetScenario::OnClick()
{
    GenericWidget::OnClick();
    // A remote card trades its picture for an emblem here, and `OnDeselect` puts another in its
    // place. The preview returns only when the row is bound again.
    if (isRemoteScenario)
        ShowPicture(Resources::LoadSprite("icons/steam_black"), Theme::field);
    binding.bundle->selected = true;
    Play(Look::Selected);
}

// Reached through the callback set in `SetTypedAttribute`, and only while this row still shows the
// bundle in question.
void WidgetScenario::OnDeselect()
{
    binding.bundle->selected = false;
    Play(isRemoteScenario ? Look::Workshop : Look::Normal);
    if (isRemoteScenario)
        ShowPicture(Resources::LoadSprite("icons/steam"));
}

} // namespace ostrel::editor
