#include "ui/textfield/FixedInputField.h"

#include "ui/textfield/AccessibleInputField.h"
#include "ui/theme/Theme.h"

#include <QApplication>

namespace ostrel {
namespace {

struct Preset
{
    FixedInputField::InputType inputType;
    OnScreenKeyboard::Kind keyboard;
    FixedInputField::CharacterValidation validation;
};

std::optional<Preset> PresetOf(FixedInputField::ContentType type)
{
    using enum FixedInputField::ContentType;
    using Input = FixedInputField::InputType;
    using Keys = OnScreenKeyboard::Kind;
    using Filter = FixedInputField::CharacterValidation;
    switch (type) {
    case Standard: return Preset{Input::Standard, Keys::Default, Filter::None};
    case Autocorrected: return Preset{Input::AutoCorrect, Keys::Default, Filter::None};
    case IntegerNumber: return Preset{Input::Standard, Keys::NumberPad, Filter::Integer};
    case DecimalNumber: return Preset{Input::Standard, Keys::NumbersAndPunctuation, Filter::Decimal};
    case Alphanumeric: return Preset{Input::Standard, Keys::ASCIICapable, Filter::Alphanumeric};
    case Name: return Preset{Input::Standard, Keys::NamePhonePad, Filter::Name};
    case EmailAddress: return Preset{Input::Standard, Keys::EmailAddress, Filter::EmailAddress};
    case Password: return Preset{Input::Password, Keys::Default, Filter::None};
    case Pin: return Preset{Input::Password, Keys::NumberPad, Filter::Integer};
    case Custom: break;
    }
    return std::nullopt;
}

std::unique_ptr<FieldLabel> MakeLabel(const QColor& color)
{
    auto label = std::make_unique<FieldLabel>();
    label->SetTextColor(color);
    return label;
}

} // namespace

FixedInputField::FixedInputField(QWidget* parent) : QWidget(parent), m_SelectionColor(Theme::selection)
{
    AccessibleInputField::Install();
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_Hover);
    setCursor(Qt::IBeamCursor);
    setFont(Theme::Font(Theme::TextStyle::Body));
    SetTextComponent(MakeLabel(Theme::text));
    SetPlaceholder(MakeLabel(Theme::placeholder));

    connect(&m_Blink, &CaretBlink::Switched, this, [this] { update(CaretRect()); });
    // Focus that moves on while the window is not active sends the field no event.
    connect(qApp, &QApplication::focusChanged, this, [this] {
        if (m_IsSelected && window()->focusWidget() != this)
            OnDeselect();
    });
}

FixedInputField::~FixedInputField()
{
    // The base class gives up the focus when this class is already gone.
    qApp->disconnect(this);
}

void FixedInputField::SetContentType(ContentType value)
{
    if (std::exchange(m_ContentType, value) != value)
        EnforceContentType();
}

void FixedInputField::SetLineType(LineType value)
{
    if (std::exchange(m_LineType, value) == value)
        return;
    SetToCustomIfContentTypeIsNot({ContentType::Standard, ContentType::Autocorrected});
    EnforceTextHOverflow();
}

void FixedInputField::SetInputType(InputType value)
{
    if (std::exchange(m_InputType, value) == value)
        return;
    SetToCustom();
    UpdateLabel();
}

void FixedInputField::SetKeyboardType(OnScreenKeyboard::Kind value)
{
    if (std::exchange(m_KeyboardType, value) != value)
        SetToCustom();
}

void FixedInputField::SetCharacterValidation(CharacterValidation value)
{
    if (std::exchange(m_CharacterValidation, value) != value)
        SetToCustom();
}

void FixedInputField::SetCharacterLimit(int value)
{
    m_CharacterLimit = std::max(0, value);
    if (m_Keyboard)
        m_Keyboard->options.characterLimit = m_CharacterLimit;
}

void FixedInputField::SetTextComponent(std::unique_ptr<FieldLabel> label)
{
    delete std::exchange(m_TextComponent, label.release());
    m_TextComponent->setParent(this);
    m_TextComponent->show();
    connect(m_TextComponent, &FieldLabel::Reflowed, this, &FixedInputField::UpdateLabel);
    EnforceTextHOverflow();
}

void FixedInputField::SetPlaceholder(std::unique_ptr<QWidget> placeholder)
{
    delete std::exchange(m_Placeholder, placeholder.release());
    if (m_Placeholder) {
        m_Placeholder->setParent(this);
        m_Placeholder->setAttribute(Qt::WA_TransparentForMouseEvents);
    }
    EnforceTextHOverflow();
}

QString FixedInputField::PlaceholderText() const
{
    const auto* label = qobject_cast<FieldLabel*>(m_Placeholder);
    return label ? label->Text() : QString();
}

void FixedInputField::SetPlaceholderText(const QString& text)
{
    if (auto* label = qobject_cast<FieldLabel*>(m_Placeholder))
        label->SetText(text);
}

void FixedInputField::SetAsteriskChar(QChar value)
{
    if (std::exchange(m_AsteriskChar, value) != value)
        UpdateLabel();
}

void FixedInputField::SetCaretBlinkRate(float value)
{
    if (std::exchange(m_CaretBlinkRate, value) != value)
        SetCaretVisible();
}

void FixedInputField::EnforceContentType()
{
    if (const auto preset = PresetOf(m_ContentType)) {
        if (m_ContentType != ContentType::Standard && m_ContentType != ContentType::Autocorrected)
            m_LineType = LineType::SingleLine;
        m_InputType = preset->inputType;
        m_KeyboardType = preset->keyboard;
        m_CharacterValidation = preset->validation;
    }
    EnforceTextHOverflow();
}

void FixedInputField::EnforceTextHOverflow()
{
    m_TextComponent->SetWraps(MultiLine());
    if (auto* label = qobject_cast<FieldLabel*>(m_Placeholder))
        label->SetWraps(MultiLine());
    setSizePolicy(QSizePolicy::Expanding, MultiLine() ? QSizePolicy::Preferred : QSizePolicy::Fixed);
    updateGeometry();
    PlaceLabels();
    UpdateLabel();
}

void FixedInputField::SetToCustomIfContentTypeIsNot(std::initializer_list<ContentType> allowed)
{
    if (std::ranges::find(allowed, m_ContentType) == allowed.end())
        SetToCustom();
}

} // namespace ostrel
