/*
 * Turns a list of steps into a dialog on the screen. The constructor picks a template, the `Add`
 * methods store closures in `commands`, and `Show` builds a popup under the scene root and runs
 * them on it. The closures hold copies of the texts, pictures and callbacks, so the caller's
 * arguments may be gone by the time of `Show`. The builder keeps no hold on a popup it has shown,
 * so steps added later reach only later popups.
 */
#pragma once

#include "ui/popup/GridPopup.h"
#include "ui/popup/MasterCanvas.h"
#include "ui/popup/PopupTemplates.h"

#include <variant>

namespace ostrel {

/// A picture, or the path of a built-in one.
using SpriteOrPath = std::variant<Sprite, QString>;
/// Absent for a path that names no picture.
Sprite Resolve(const SpriteOrPath& picture);

/// Records what a dialog needs; each `Show` makes a new popup and replays the steps on it, in order.
/// Pictures given by path are loaded then.
template <std::derived_from<Popup> T>
class BasicPopupBuilder
{
public:
    using Command = std::function<void(T&)>;

    // The path is looked up once, here, so an unknown one is logged when the builder is made and
    // not at each `Show`.
    explicit BasicPopupBuilder(const QString& resource) : popupTemplate(PopupTemplates::Load<T>(resource)) {}
    explicit BasicPopupBuilder(PopupTemplate<T> popupTemplate) : popupTemplate(std::move(popupTemplate)) {}

    // The template stays, so the builder can be filled again for another dialog of the same kind.
    void Reset() { commands.clear(); }
    void AddCommand(Command command) { commands.push_back(std::move(command)); }

    void AddTitle(const QString& title)
    {
        AddCommand([=](T& popup) { popup.AddTitle(title); });
    }
    void AddDescription(const QString& description)
    {
        AddCommand([=](T& popup) { popup.AddDescription(description); });
    }

    void ShowImage() { AddCommand(&T::ShowImage); }
    void AddImage(const Sprite& sprite)
    {
        AddCommand([=](T& popup) { popup.SetImage(sprite); });
    }
    void AddImage(const QString& resource)
    {
        AddCommand([=](T& popup) { popup.SetImage(resource); });
    }

    void AddSpinningWheel() { AddCommand(&T::AddSpinningWheel); }
    void AddCloseButton(const Action& onClick = {})
    {
        AddCommand([=](T& popup) { popup.AddCloseButton(onClick); });
    }

    void AddPositiveButton(const QString& title, Action onClick = {}) { AddPositiveButton(title, Sprite(), onClick); }
    void AddNeutralButton(const QString& title, Action onClick = {}) { AddNeutralButton(title, Sprite(), onClick); }
    void AddNegativeButton(const QString& title, Action onClick = {}) { AddNegativeButton(title, Sprite(), onClick); }

    void AddPositiveButton(const QString& title, const SpriteOrPath& icon, Action onClick)
    {
        AddButton(&T::AddPositiveButton, title, icon, onClick);
    }
    void AddNeutralButton(const QString& title, const SpriteOrPath& icon, Action onClick)
    {
        AddButton(&T::AddNeutralButton, title, icon, onClick);
    }
    void AddNegativeButton(const QString& title, const SpriteOrPath& icon, Action onClick)
    {
        AddButton(&T::AddNegativeButton, title, icon, onClick);
    }

    /// The handle turns null when the popup has been destroyed.
    QPointer<T> Show() const
    {
        // The order matters: `SetUp` hides the parts, the steps bring back those they need, and
        // `Finalise` can sort the buttons only once all have been added.
        T* popup = popupTemplate(FindSceneRoot());
        popup->SetUp();
        for (const Command& command : commands)
            command(*popup);
        popup->Finalise();
        popup->show();
        return popup;
    }

    static QWidget* FindSceneRoot() { return MasterCanvas::Find(); }

private:
    // `add` points to a member of `Popup` even where T is derived from it, because an inherited
    // method named through T keeps the type of its base.
    void AddButton(void (Popup::*add)(const QString&, const Sprite&, Action), const QString& title,
                   const SpriteOrPath& icon, const Action& onClick)
    {
        // The icon is resolved inside the step, so a builder that is never shown loads none.
        AddCommand([=](T& popup) { (popup.*add)(title, Resolve(icon), onClick); });
    }

    PopupTemplate<T> popupTemplate;
    std::vector<Command> commands;
};

class PopupBuilder : public BasicPopupBuilder<Popup>
{
public:
    using BasicPopupBuilder::BasicPopupBuilder;

    /// Shows a description and a close button.
    static void ShowWorkInProgress(const QString& resource, const QString& description);
};

class GridPopupBuilder : public BasicPopupBuilder<GridPopup>
{
public:
    using BasicPopupBuilder::BasicPopupBuilder;

    void AddGridCell(const SpriteOrPath& preview, const Action& onClick);
};

} // namespace ostrel
