#pragma once

#include <QAccessibleWidget>

namespace ostrel {

class FixedInputField;

/// A text field as screen readers and other aids see it. A password only ever shows as its mask. Qt owns it.
class AccessibleInputField : public QAccessibleWidget,
                             public QAccessibleTextInterface,
                             public QAccessibleEditableTextInterface
{
public:
    /// Makes Qt use this class for every text field.
    static void Install();
    /// Tells the listening aids what has changed since they last heard of the field.
    static void Announce(FixedInputField& field);

    explicit AccessibleInputField(FixedInputField& field);

    void* interface_cast(QAccessible::InterfaceType type) override;
    int childCount() const override { return 0; }
    QAccessibleInterface* child(int) const override { return nullptr; }
    QAccessible::State state() const override;
    QString text(QAccessible::Text kind) const override;
    void setText(QAccessible::Text kind, const QString& text) override;

    QString text(int startOffset, int endOffset) const override;
    int characterCount() const override;
    QRect characterRect(int offset) const override;
    int offsetAtPoint(const QPoint& point) const override;
    QString attributes(int offset, int* startOffset, int* endOffset) const override;
    int cursorPosition() const override;
    void setCursorPosition(int position) override;
    int selectionCount() const override;
    void selection(int selectionIndex, int* startOffset, int* endOffset) const override;
    void addSelection(int startOffset, int endOffset) override;
    void setSelection(int selectionIndex, int startOffset, int endOffset) override;
    void removeSelection(int selectionIndex) override;
    void scrollToSubstring(int startIndex, int endIndex) override;

    void deleteText(int startOffset, int endOffset) override;
    void insertText(int offset, const QString& text) override;
    void replaceText(int startOffset, int endOffset, const QString& text) override;

private:
    void AnnounceText();
    void AnnounceSelection();

    FixedInputField& field;
    QString announcedText;
    std::pair<int, int> announcedSelection;
};

} // namespace ostrel
