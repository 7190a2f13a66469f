#pragma once

#include "ui/toolkit/Buttons.h"
#include "ui/toolkit/Overlay.h"

#include <initializer_list>

namespace ostrel {

class ScrollArea;
class SpinningWheel;

/// A dialog: a panel in the middle of a dimmed page. A `PopupBuilder` makes and shows it; it lives until one of its
/// buttons is used or `CloseAndDestroy` is called. Texts are shown as given, so callers translate them.
///
/// It answers the keyboard on its own: it opens with the focus on its default button, Enter presses that button
/// wherever the focus is in the popup, and Escape or the back key presses its cancel button.
class Popup : public Overlay
{
    Q_OBJECT

public:
    explicit Popup(QWidget* parent = nullptr);

    /// The open popup that takes the input, or null when none is open.
    static Popup* Current();

    /// Hides every part, so that only those appear that a step asks for.
    virtual void SetUp();
    /// The popup is gone from the screen at once and deleted a moment later. A second call does no harm.
    virtual void CloseAndDestroy();
    /// Puts negative buttons first and positive ones last.
    virtual void Finalise();

    void AddTitle(const QString& text);
    void AddDescription(const QString& text);
    void ShowImage();
    void SetImage(const Sprite& sprite);
    void SetImage(const QString& resource);
    void AddSpinningWheel();

    // A button runs its callback, which may be empty, and then closes the popup.
    /// Escape presses this button too.
    void AddCloseButton(Action callback);
    void AddPositiveButton(const QString& text, const Sprite& icon, Action callback);
    void AddNeutralButton(const QString& text, const Sprite& icon, Action callback);
    void AddNegativeButton(const QString& text, const Sprite& icon, Action callback);
    /// Null without a template.
    LabelIconButton* AddButton(const LabelIconButton* buttonTemplate, const QString& text, const Sprite& icon,
                               Action callback);
    static LabelIconButton* GetButtonTemplate(std::initializer_list<LabelIconButton*> candidates);

    /// The first button added as positive or as negative; null while there is none.
    LabelIconButton* PositiveButton() const { return positiveButton; }
    LabelIconButton* NegativeButton() const { return negativeButton; }
    /// What Enter presses: the positive button, or else the only button, or else the close button when it is all there
    /// is.
    Button* DefaultButton() const;
    /// What Escape presses: the close button where it is shown, or else the negative button, or else the only button;
    /// never a button in the danger style, since a reflex must not destroy anything. Null when there is none.
    Button* CancelButton() const;

    void setVisible(bool isVisible) override;

    // The parts, which a template fills in. Any may be absent; a step for an absent part does nothing.
    /// Centred, as wide as its size hint and as high as it needs to be, as far as the page allows.
    QPointer<QWidget> panel;
    /// Scrolls what does not fit into the panel.
    QPointer<ScrollArea> scrollRect;
    QPointer<LabelIconButton> buttonNeutral;
    QPointer<LabelIconButton> buttonPositive;
    QPointer<LabelIconButton> buttonNegative;
    QPointer<Label> title;
    QPointer<Label> description;
    QPointer<Image> image;
    QPointer<Button> closeButton;
    QPointer<QWidget> spinningWheelContainer;
    QPointer<SpinningWheel> spinningWheel;

    /// In the order of their creation.
    std::vector<LabelIconButton*> buttons;

signals:
    void Closed();

protected:
    void Arrange() override;
    void OnEscape() override;
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    Action ThenClose(Action callback);
    LabelIconButton* OnlyButton() const;

    QPointer<LabelIconButton> positiveButton;
    QPointer<LabelIconButton> negativeButton;
    bool isClosed = false;
};

} // namespace ostrel
