#include "ui/textfield/AccessibleInputField.h"

#include "ui/textfield/FixedInputField.h"

namespace ostrel {
namespace {

QAccessibleInterface* CreateInterface(const QString&, QObject* object)
{
    auto* field = qobject_cast<FixedInputField*>(object);
    return field ? new AccessibleInputField(*field) : nullptr;
}

} // namespace

void AccessibleInputField::Install()
{
    QAccessible::installFactory(CreateInterface);
}

void AccessibleInputField::Announce(FixedInputField& field)
{
    if (!QAccessible::isActive())
        return;
    if (auto* accessible = dynamic_cast<AccessibleInputField*>(QAccessible::queryAccessibleInterface(&field))) {
        accessible->AnnounceText();
        accessible->AnnounceSelection();
    }
}

AccessibleInputField::AccessibleInputField(FixedInputField& field)
    : QAccessibleWidget(&field, QAccessible::EditableText), field(field), announcedText(field.MaskedText())
{}

void AccessibleInputField::AnnounceText()
{
    const QString now = field.MaskedText();
    const QString before = std::exchange(announcedText, now);
    if (now == before)
        return;

    const auto start = std::ranges::mismatch(before, now).in1 - before.begin();
    QString removed = before.mid(start);
    QString inserted = now.mid(start);
    while (!removed.isEmpty() && inserted.endsWith(removed.back())) {
        removed.chop(1);
        inserted.chop(1);
    }
    QAccessibleTextUpdateEvent event(this, int(start), removed, inserted);
    QAccessible::updateAccessibility(&event);
}

void AccessibleInputField::AnnounceSelection()
{
    const std::pair now(field.m_CaretPosition, field.m_CaretSelectPosition);
    const auto before = std::exchange(announcedSelection, now);
    if (now == before)
        return;

    if (field.HasSelection() || before.first != before.second) {
        QAccessibleTextSelectionEvent event(this, field.SelectionStart(), field.SelectionEnd());
        QAccessible::updateAccessibility(&event);
    }
    QAccessibleTextCursorEvent event(this, cursorPosition());
    QAccessible::updateAccessibility(&event);
}

void* AccessibleInputField::interface_cast(QAccessible::InterfaceType type)
{
    if (type == QAccessible::TextInterface)
        return static_cast<QAccessibleTextInterface*>(this);
    if (type == QAccessible::EditableTextInterface)
        return static_cast<QAccessibleEditableTextInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
}

QAccessible::State AccessibleInputField::state() const
{
    QAccessible::State state = QAccessibleWidget::state();
    state.editable = !field.ReadOnly();
    state.readOnly = field.ReadOnly();
    state.multiLine = field.MultiLine();
    state.passwordEdit = field.IsPassword();
    state.selectableText = true;
    return state;
}

QString AccessibleInputField::text(QAccessible::Text kind) const
{
    return kind == QAccessible::Value ? field.MaskedText() : QAccessibleWidget::text(kind);
}

void AccessibleInputField::setText(QAccessible::Text kind, const QString& text)
{
    if (kind == QAccessible::Value && field.isEnabled() && !field.ReadOnly())
        field.SetText(text);
}

QString AccessibleInputField::text(int startOffset, int endOffset) const
{
    return startOffset < endOffset ? field.MaskedText().left(endOffset).mid(startOffset) : QString();
}

int AccessibleInputField::characterCount() const
{
    return field.TextLength();
}

QRect AccessibleInputField::characterRect(int offset) const
{
    const FieldLabel& label = field.TextComponent();
    const QList<QRectF> rects = label.RangeRects(field.ClampPos(offset), field.NextCharacter(offset));
    return rects.isEmpty() ? QRect() : rects.first().toAlignedRect().translated(label.mapToGlobal(QPoint()));
}

int AccessibleInputField::offsetAtPoint(const QPoint& point) const
{
    return rect().contains(point) ? field.ClampPos(field.CharacterAt(field.mapFromGlobal(point))) : -1;
}

QString AccessibleInputField::attributes(int, int* startOffset, int* endOffset) const
{
    *startOffset = 0;
    *endOffset = characterCount();
    return {};
}

int AccessibleInputField::cursorPosition() const
{
    return field.m_CaretSelectPosition;
}

void AccessibleInputField::setCursorPosition(int position)
{
    field.SetCaretPosition(position);
}

int AccessibleInputField::selectionCount() const
{
    return field.HasSelection() ? 1 : 0;
}

void AccessibleInputField::selection(int selectionIndex, int* startOffset, int* endOffset) const
{
    const bool exists = selectionIndex == 0 && field.HasSelection();
    *startOffset = exists ? field.SelectionStart() : 0;
    *endOffset = exists ? field.SelectionEnd() : 0;
}

void AccessibleInputField::addSelection(int startOffset, int endOffset)
{
    field.SetSelection(startOffset, endOffset);
}

void AccessibleInputField::setSelection(int selectionIndex, int startOffset, int endOffset)
{
    if (selectionIndex == 0)
        field.SetSelection(startOffset, endOffset);
}

void AccessibleInputField::removeSelection(int selectionIndex)
{
    setSelection(selectionIndex, cursorPosition(), cursorPosition());
}

void AccessibleInputField::scrollToSubstring(int startIndex, int endIndex)
{
    for (const int position : {endIndex, startIndex})
        field.TextComponent().SetDrawRangeToContainCaretPosition(field.ClampPos(position), field.CaretWidth());
    field.update();
}

void AccessibleInputField::deleteText(int startOffset, int endOffset)
{
    replaceText(startOffset, endOffset, {});
}

void AccessibleInputField::insertText(int offset, const QString& text)
{
    replaceText(offset, offset, text);
}

void AccessibleInputField::replaceText(int startOffset, int endOffset, const QString& text)
{
    if (!field.isEnabled())
        return;
    field.CommitComposition();
    field.ReplaceRange(startOffset, endOffset, text);
}

} // namespace ostrel
