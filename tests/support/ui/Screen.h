#pragma once

#include <QStringList>
#include <QWidget>

namespace ostrel {

/// A shown and active window in the theme's look, tagged as the master canvas.
class TestWindow : public QWidget
{
public:
    explicit TestWindow(QSize size = {1280, 720});

    /// Shows a widget in the window, which takes it over.
    template <std::derived_from<QWidget> T>
    T& Add(T* widget, QRect place)
    {
        Place(*widget, place);
        return *widget;
    }

private:
    void Place(QWidget& widget, QRect place);
};

} // namespace ostrel

/// What a user can see.
namespace ostrel::screen {

/// Lets layouts, queued calls and deletions happen.
void Settle();

/// What a screen reader would call the widget.
QString NameOf(QWidget& widget);
/// The visible widgets of that accessible name at or below the root, from the top down. Labels come last.
QWidgetList FindAll(QWidget& root, const QString& name);

/// The first of them that is a T, or null.
template <class T = QWidget>
T* Find(QWidget& root, const QString& name)
{
    for (QWidget* widget : FindAll(root, name))
        if (auto* found = dynamic_cast<T*>(widget))
            return found;
    return nullptr;
}

/// The texts of the visible labels, without markup.
QStringList Texts(QWidget& root);
/// Those of them that do not fit their labels.
QStringList CutOffTexts(QWidget& root);
/// The name of the widget with the focus.
QString Focused();

struct PopupContent
{
    explicit operator bool() const { return isOpen; }

    bool isOpen = false;
    QString title;
    QString description;
    /// In the order in which they stand.
    QStringList buttons;
    bool hasCloseButton = false;
    bool isBusy = false;
};

/// The topmost popup.
PopupContent OpenPopup();

} // namespace ostrel::screen
