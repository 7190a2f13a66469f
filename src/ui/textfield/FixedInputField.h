#pragma once

#include "platform/frames/Routine.h"
#include "ui/textfield/CaretBlink.h"
#include "ui/textfield/FieldLabel.h"
#include "ui/textfield/OnScreenKeyboard.h"

#include <QPointer>
#include <QWidget>

#include <functional>
#include <memory>

namespace ostrel {

/// The editable text control: one line or several, with character filters, a length limit and a password mask.
///
/// What an input method is still composing is shown at the caret but is no part of `Text()` until it is committed.
/// Positions count 16-bit units. Editing starts with focus, with all text selected, and ends with Return, Escape (which
/// restores the text), loss of focus, hiding or disabling. A listener may hide the field but must not delete it at
/// once.
class FixedInputField : public QWidget
{
    Q_OBJECT

public:
    /// A preset of line type, input type, keyboard type and validation.
    enum class ContentType {
        Standard,
        Autocorrected,
        IntegerNumber,
        DecimalNumber,
        Alphanumeric,
        Name,
        EmailAddress,
        Password,
        Pin,
        Custom,
    };
    enum class InputType { Standard, AutoCorrect, Password };
    enum class CharacterValidation { None, Integer, Decimal, Alphanumeric, Name, EmailAddress };
    /// Return ends editing unless the type is `MultiLineNewline`.
    enum class LineType { SingleLine, MultiLineSubmit, MultiLineNewline };
    enum class EditState { Continue, Finish };

    /// Gives the character to insert, or a null character to reject it.
    using OnValidateInput = std::function<QChar(const QString& text, int charIndex, QChar addedChar)>;

    static constexpr int k_MaxTextLength = 16382;

    explicit FixedInputField(QWidget* parent = nullptr);
    ~FixedInputField() override;

    const QString& Text() const { return m_Text; }
    /// The value passes through the filter and the limit, also in a read-only field.
    void SetText(const QString& value, bool sendCallback = true);
    void SetTextWithoutNotify(const QString& value) { SetText(value, false); }
    /// What may be shown or read aloud of the text: for a password, mask characters.
    QString MaskedText() const { return Masked(m_Text); }

    // Settings.
    ContentType GetContentType() const { return m_ContentType; }
    void SetContentType(ContentType value);
    LineType GetLineType() const { return m_LineType; }
    void SetLineType(LineType value);
    bool MultiLine() const { return m_LineType != LineType::SingleLine; }
    InputType GetInputType() const { return m_InputType; }
    void SetInputType(InputType value);
    OnScreenKeyboard::Kind KeyboardType() const { return m_KeyboardType; }
    void SetKeyboardType(OnScreenKeyboard::Kind value);
    CharacterValidation GetCharacterValidation() const { return m_CharacterValidation; }
    void SetCharacterValidation(CharacterValidation value);
    /// Takes precedence over the character validation. An empty function removes it.
    void SetOnValidateInput(OnValidateInput filter) { m_OnValidateInput = std::move(filter); }
    const OnValidateInput& GetOnValidateInput() const { return m_OnValidateInput; }
    /// 0 means no limit.
    int CharacterLimit() const { return m_CharacterLimit; }
    void SetCharacterLimit(int value);
    bool ReadOnly() const { return m_ReadOnly; }
    void SetReadOnly(bool value) { m_ReadOnly = value; }
    /// False only where the on-screen keyboard is to show the text in a box of its own.
    bool ShouldHideMobileInput() const { return m_HideMobileInput || !OnScreenKeyboard::IsSupported(); }
    void SetShouldHideMobileInput(bool value) { m_HideMobileInput = value; }

    // Look.
    FieldLabel& TextComponent() const { return *m_TextComponent; }
    /// The field takes the label over and deletes the one it had.
    void SetTextComponent(std::unique_ptr<FieldLabel> label);
    /// Shown while the field is empty. At first it is a muted label that `SetPlaceholderText` fills.
    QWidget* Placeholder() const { return m_Placeholder; }
    /// The field takes the widget over and deletes the one it had.
    void SetPlaceholder(std::unique_ptr<QWidget> placeholder);
    QString PlaceholderText() const;
    void SetPlaceholderText(const QString& text);
    QChar AsteriskChar() const { return m_AsteriskChar; }
    void SetAsteriskChar(QChar value);
    /// The label's colour unless the custom colour is switched on.
    QColor CaretColor() const { return m_CustomCaretColor ? m_CaretColor : m_TextComponent->TextColor(); }
    void SetCaretColor(const QColor& value) { SetLook(m_CaretColor, value); }
    bool CustomCaretColor() const { return m_CustomCaretColor; }
    void SetCustomCaretColor(bool value) { SetLook(m_CustomCaretColor, value); }
    QColor SelectionColor() const { return m_SelectionColor; }
    void SetSelectionColor(const QColor& value) { SetLook(m_SelectionColor, value); }
    int CaretWidth() const { return m_CaretWidth; }
    void SetCaretWidth(int value) { SetLook(m_CaretWidth, value); }
    /// Blinks per second; 0 or less keeps the caret steady.
    float CaretBlinkRate() const { return m_CaretBlinkRate; }
    void SetCaretBlinkRate(float value);
    bool IsCaretBlinking() const { return m_Blink.IsRunning(); }
    /// The room that the text needs without the frame: on one line, and wrapped as it is now.
    int PreferredWidth() const;
    int PreferredHeight() const;
    void ForceLabelUpdate() { UpdateLabel(); }
    /// Draws the frame in the colour of a fault.
    void SetHasError(bool value) { SetLook(m_HasError, value); }

    // The editing session.
    /// Editing starts with the next frame, so a listener of `onEndEdit` may ask for it.
    void ActivateInputField();
    void DeactivateInputField();
    /// Whether editing is under way. After Return the field keeps the keyboard focus without it.
    bool IsFocused() const { return m_AllowInput; }
    bool WasCanceled() const { return m_WasCanceled; }
    OnScreenKeyboard* Keyboard() const { return m_Keyboard.get(); }
    void ProcessEvent(const QKeyEvent& event) { KeyPressed(event); }

    // Caret and selection. These positions include the composition, and cannot be set while there is one.
    int CaretPosition() const { return SelectionFocusPosition(); }
    void SetCaretPosition(int position) { SetSelection(position, position); }
    int SelectionAnchorPosition() const { return m_CaretPosition + CompositionLength(); }
    void SetSelectionAnchorPosition(int position) { SetSelection(position, m_CaretSelectPosition); }
    int SelectionFocusPosition() const { return m_CaretSelectPosition + CompositionLength(); }
    void SetSelectionFocusPosition(int position) { SetSelection(m_CaretPosition, position); }
    void SetSelection(int anchor, int focus);
    bool HasSelection() const { return m_CaretPosition != m_CaretSelectPosition; }
    bool IsSelectionVisible() const;
    QString GetSelectedString() const;
    void SelectAll();
    void MoveTextStart(bool shift);
    void MoveTextEnd(bool shift);

    /// Enters text at the caret as if it were typed, with one change event for all of it.
    virtual void Append(const QString& input);
    /// The built-in filter: the character to insert at `pos`, or a null character.
    QChar Validate(const QString& text, int pos, QChar ch) const;
    /// From the screen's coordinates into the label's.
    QPointF ScreenToLocal(QPointF screen) const { return m_TextComponent->mapFromGlobal(screen); }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    QVariant inputMethodQuery(Qt::InputMethodQuery query) const override;

signals:
    void onValueChanged(const QString& text);
    /// After a cancel the text has already been restored.
    void onEndEdit(const QString& text);
    /// After `onEndEdit`, when the editing was ended by Enter, as a request to act on the text.
    void onSubmit(const QString& text);

public:
    [[deprecated("onValueChange has been renamed to onValueChanged")]] static constexpr auto onValueChange =
        &FixedInputField::onValueChanged;

protected:
    virtual void Append(QChar input);

    bool event(QEvent* event) override;
    void changeEvent(QEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    friend class AccessibleInputField;

    /// What the input method is still building.
    struct Composition
    {
        QString text;
        /// Within the text.
        int cursor = 0;
        FieldLabel::Formats formats;
    };

    /// A press of the primary button that has not been released.
    struct Drag
    {
        QPointF origin;
        QPointF position;
        bool hasBegun = false;
    };

    template <class T>
    void SetLook(T& setting, const T& value)
    {
        if (std::exchange(setting, value) != value)
            update();
    }

    // FixedInputField.cpp
    void EnforceContentType();
    void EnforceTextHOverflow();
    void SetToCustomIfContentTypeIsNot(std::initializer_list<ContentType> allowed);
    void SetToCustom() { m_ContentType = ContentType::Custom; }
    bool IsPassword() const { return m_InputType == InputType::Password; }

    // FixedInputFieldEditing.cpp
    bool HasFilter() const { return m_OnValidateInput || m_CharacterValidation != CharacterValidation::None; }
    QChar Filter(const QString& text, int pos, QChar ch) const;
    QString CutToLimit(const QString& text) const;
    bool IsValidChar(QChar c) const;
    void Edit(const std::function<void()>& change);
    void Insert(QChar c);
    void Delete();
    void Backspace();
    void ForwardSpace();
    void ReplaceRange(int start, int end, const QString& text);
    void Copy() const;
    void SendOnValueChanged();
    void SendOnValueChangedAndUpdateLabel();
    void SendOnSubmit() { emit onEndEdit(QString(m_Text)); }

    // FixedInputFieldCaret.cpp
    int TextLength() const { return int(m_Text.size()); }
    int CompositionLength() const { return int(m_Composition.text.size()); }
    int SelectionStart() const { return std::min(m_CaretPosition, m_CaretSelectPosition); }
    int SelectionEnd() const { return std::max(m_CaretPosition, m_CaretSelectPosition); }
    int ClampPos(int position) const;
    void Select(int anchor, int focus);
    void SelectWordAt(int position);
    void MoveTo(int position, bool shift = false);
    void MoveLeft(bool shift, bool ctrl);
    void MoveRight(bool shift, bool ctrl);
    void MoveUp(bool shift, bool goToFirstChar = true);
    void MoveDown(bool shift, bool goToLastChar = true);
    int PreviousCharacter(int position) const;
    int NextCharacter(int position) const;
    int FindtPrevWordBegin() const;
    int FindtNextWordBegin() const;
    int LineUpCharacterPosition(int pos, bool goToFirstChar) const;
    int LineDownCharacterPosition(int pos, bool goToLastChar) const;

    // FixedInputFieldPointer.cpp
    bool MayDrag() const { return InPlaceEditing() || m_HideMobileInput; }
    int CharacterAt(QPointF point) const;
    bool IsDragOutOfBounds() const;
    Routine ScrollWhileDraggingOutside();

    // FixedInputFieldDisplay.cpp
    QString Masked(const QString& text) const;
    void UpdateLabel();
    void PlaceLabels();
    void SetCaretVisible();
    int ShownCaretPosition() const;
    QRect CaretRect() const;
    void GenerateCaret(QPainter& painter) const;
    void GenerateHighlight(QPainter& painter) const;
    void PaintScrollThumb(QPainter& painter) const;

    // FixedInputFieldFocus.cpp
    void OnSelect();
    void OnDeselect();
    void OnFocus() { SelectAll(); }
    void BeginEditing();
    bool UsesKey(const QKeyEvent& event) const;
    EditState KeyPressed(const QKeyEvent& event);
    bool RunShortcut(int key);
    void TypeCharacters(const QString& characters);
    static QString WithLineFeeds(QString typed);

    // FixedInputFieldInputMethod.cpp
    bool IsComposing() const { return !m_Composition.text.isEmpty(); }
    void SetComposition(const QInputMethodEvent& event);
    void CommitComposition();
    void DropComposition();
    OnScreenKeyboard::Options KeyboardOptions() const;
    bool InPlaceEditing() const { return !OnScreenKeyboard::IsSupported() || m_TouchKeyboardAllowsInPlaceEditing; }
    void OpenKeyboard();
    void CloseKeyboard();
    void FollowKeyboard();
    void TakeTextFromKeyboard();
    void UpdateCaretFromKeyboard();
    void UpdateTouchKeyboardFromEditChanges();

    FieldLabel* m_TextComponent = nullptr;
    QPointer<QWidget> m_Placeholder;
    ContentType m_ContentType = ContentType::Standard;
    InputType m_InputType = InputType::Standard;
    QChar m_AsteriskChar = u'*';
    OnScreenKeyboard::Kind m_KeyboardType = OnScreenKeyboard::Kind::Default;
    LineType m_LineType = LineType::SingleLine;
    bool m_HideMobileInput = false;
    CharacterValidation m_CharacterValidation = CharacterValidation::None;
    int m_CharacterLimit = 0;
    OnValidateInput m_OnValidateInput;
    QColor m_CaretColor{50, 50, 50};
    bool m_CustomCaretColor = false;
    QColor m_SelectionColor;
    QString m_Text;
    float m_CaretBlinkRate = 0.85f;
    int m_CaretWidth = 1;
    bool m_ReadOnly = false;
    bool m_HasError = false;

    /// The anchor and the moving end of the selection, in the committed text.
    int m_CaretPosition = 0;
    int m_CaretSelectPosition = 0;
    Composition m_Composition;
    /// The field is its window's focus widget, whether or not that window is active.
    bool m_IsSelected = false;
    bool m_AllowInput = false;
    FrameClock::Subscription m_ShouldActivateNextUpdate;
    QString m_OriginalText;
    bool m_WasCanceled = false;
    /// The press that is about to arrive is the one that gave the field its focus.
    bool m_IsFocusingPress = false;
    /// Within `Edit`: whether the text has been touched.
    std::optional<bool> m_HasEdited;
    std::unique_ptr<OnScreenKeyboard> m_Keyboard;
    bool m_TouchKeyboardAllowsInPlaceEditing = false;
    CaretBlink m_Blink;
    std::optional<Drag> m_Drag;
    RoutineHandle m_DragScroll;
    /// Turns of the wheel that do not yet make a line.
    int m_WheelRemainder = 0;
};

} // namespace ostrel
