/*
 * Shows the chosen option on a button and opens a DropdownList on a click, Down or F4. Every
 * change of options or value passes through SetValueWithoutNotify, which keeps the index in range
 * and refreshes caption and picture. The list pointer is also the open state, so opening twice or
 * closing twice does nothing.
 */
#include "ui/toolkit/Dropdown.h"

#include "platform/resources/Resources.h"
#include "ui/theme/Painting.h"
#include "ui/toolkit/DropdownList.h"
#include "ui/toolkit/Image.h"
#include "ui/toolkit/Label.h"

#include <QBoxLayout>
#include <QKeyEvent>
#include <QPainter>

namespace ostrel {

Dropdown::Dropdown(QWidget* parent) : Button(Kind::Neutral, parent), image(MakeOptionImage({})), caption(new Label)
{
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(Theme::controlPadding, Theme::gap, Theme::controlPadding, Theme::gap);
    row->addWidget(image);
    row->addWidget(caption, 1);
    row->addWidget(Image::Icon(Resources::LoadSprite("icons/chevron_down"), Theme::iconSize));
    image->hide();
    setMinimumHeight(Theme::controlHeight);
    connect(this, &QAbstractButton::clicked, this, &Dropdown::Open);
}

Dropdown::~Dropdown()
{
    // Deleted at once, since a deferred deletion as in Close could let the list outlive its
    // dropdown.
    delete list;
}

void Dropdown::SetOptions(std::vector<Option> newOptions)
{
    Close();
    options = std::move(newOptions);
    // The index is kept where possible: 4 becomes 2 when only three options remain. No signal
    // tells of it.
    SetValueWithoutNotify(value);
}

void Dropdown::SetValue(int index)
{
    const int previous = value;
    SetValueWithoutNotify(index);
    // Compared after clamping, so asking for index 9 while the last of three options is chosen
    // emits nothing.
    if (value != previous)
        emit ValueChanged(value);
}

void Dropdown::SetValueWithoutNotify(int index)
{
    // Without options the upper bound is -1, and the outer max lifts the result to 0. The order of
    // min and max matters here.
    value = std::max(std::min(index, static_cast<int>(options.size()) - 1), 0);
    const Option chosen = options.empty() ? Option() : options[value];
    caption->SetText(chosen.text);
    ShowOptionImage(*image, chosen);
    image->setVisible(showsImage && chosen.image);
}

QString Dropdown::CurrentText() const
{
    return caption->PlainText();
}

void Dropdown::SetShowsImage(bool shows)
{
    showsImage = shows;
    SetValueWithoutNotify(value);
}

void Dropdown::Open()
{
    if (list || options.empty() || !isVisible())
        return;
    list = new DropdownList(*this);
    list->Open();
    update();
}

void Dropdown::Close()
{
    // The member is emptied first, so a nested Close finds nothing to do. Deferred deletion lets a
    // handler of the list that led here finish.
    if (const QPointer<DropdownList> closing = std::exchange(list, nullptr)) {
        closing->hide();
        closing->deleteLater();
        update();
    }
}

bool Dropdown::IsOpen() const
{
    return !list.isNull();
}

QSize Dropdown::sizeHint() const
{
    // The caption does not count, so choosing a longer text leaves the hint unchanged.
    return {Theme::dropdownWidth, Button::sizeHint().height()};
}

void Dropdown::hideEvent(QHideEvent*)
{
    Close();
}

void Dropdown::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Down || event->key() == Qt::Key_F4)
        Open();
    else
        Button::keyPressEvent(event);
}

void Dropdown::paintEvent(QPaintEvent*)
{
    Theme::FieldState state = Theme::FieldState::Of(*this);
    state.isFocused = ShowsFocus() || isDown() || IsOpen();
    QPainter painter(this);
    Theme::PaintFieldFrame(painter, rect(), state);
}

} // namespace ostrel
