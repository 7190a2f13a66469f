/*
 * Builds ready-made buttons and a captioned picture by laying out labels and images. Signals from
 * these children keep the button's own text and the icon's visibility in step with the content.
 * The row of a LabelButton is stretch, label, stretch, and the alignment methods and
 * LabelIconButton address its items by index, so that order must stay.
 */
#include "ui/toolkit/Buttons.h"

#include "foundation/localisation/Locale.h"

#include <QBoxLayout>

namespace ostrel {

IconButton::IconButton(Kind kind, Sprite sprite, const QString& englishName, QWidget* parent)
    : Button(kind, parent), icon(Image::Icon(std::move(sprite), Theme::largeIconSize))
{
    setFixedSize(Theme::controlHeight, Theme::controlHeight);
    (new QHBoxLayout(this))->addWidget(icon, 0, Qt::AlignCenter);

    // The lambda outlives the constructor, so it holds its own copy of the English name and
    // translates afresh from it at each language switch.
    const auto translate = [this, englishName] {
        setAccessibleName(Locale::Text(englishName));
        setToolTip(accessibleName());
    };
    translate();
    Locale::OnLanguageSwitched(*this, translate);
}

LabelButton::LabelButton(Kind kind, const QString& englishText, QWidget* parent)
    : Button(kind, parent), label(new LocalizedText(Theme::TextStyle::Button))
{
    constexpr int side = Theme::focusMargin + Theme::largeGap;
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(side, Theme::gap, side, Theme::gap);
    row->addStretch(1);
    row->addWidget(label);
    row->addStretch(1);
    setMinimumHeight(Theme::controlHeight);

    label->SetAlignment(Qt::AlignCenter);
    // A single ampersand would make a shortcut of the next letter.
    connect(label, &Label::TextChanged, this, [this] { setText(QString(label->PlainText()).replace("&", "&&")); });
    // Set after the connection, so that this first change reaches the button's own text too.
    if (!englishText.isEmpty())
        label->SetEnglishText(englishText);
}

void LabelButton::AlignLeft()
{
    // Item 0 is the leading stretch. Without it, all spare width gathers behind the label.
    static_cast<QBoxLayout*>(layout())->setStretch(0, 0);
    if (label)
        label->SetAlignment(Qt::AlignLeft | Qt::AlignVCenter);
}

void LabelButton::AlignCenter()
{
    static_cast<QBoxLayout*>(layout())->setStretch(0, 1);
    if (label)
        label->SetAlignment(Qt::AlignCenter);
}

LabelIconButton::LabelIconButton(Kind kind, const QString& englishText, Sprite sprite, QWidget* parent)
    : LabelButton(kind, englishText, parent), icon(Image::Icon({}, Theme::iconSize, this))
{
    // Index 1 lies between the leading stretch and the label.
    static_cast<QBoxLayout*>(layout())->insertWidget(1, icon);
    connect(icon, &Image::SpriteChanged, this, [this] { icon->setVisible(static_cast<bool>(icon->GetSprite())); });
    // The icon starts empty and gets its sprite only now, so that the handler above sees the
    // change.
    icon->SetSprite(std::move(sprite));
}

LabelIconButton* LabelIconButton::Clone(QWidget* parent) const
{
    // A colour from SetNormalColor and a left alignment are not carried over.
    auto* copy = new LabelIconButton(GetKind(), {}, icon ? icon->GetSprite() : Sprite(), parent);
    copy->setObjectName(objectName());
    if (label) {
        // Copied before the text, so that it is already in force when SetText runs.
        copy->label->neverLocalize = label->neverLocalize;
        copy->label->SetText(label->Text());
    } else {
        // The constructor makes both parts, so one that the source has lost is deleted here, and
        // the copy's pointer turns null.
        delete copy->label;
    }
    if (!icon)
        delete copy->icon;
    return copy;
}

LabelIcon::LabelIcon(QWidget* parent) : QWidget(parent), label(new Label(Theme::TextStyle::Caption)), icon(new Image)
{
    label->SetAlignment(Qt::AlignHCenter | Qt::AlignTop);
    label->SetBestFit(true);
    auto* column = new QVBoxLayout(this);
    column->setSpacing(Theme::smallGap);
    column->addWidget(icon, 1);
    column->addWidget(label);
}

} // namespace ostrel
