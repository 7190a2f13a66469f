#pragma once

#include <QString>

#include <functional>

class QWidget;

namespace ostrel {

class GridPopup;
class Popup;

/// Builds a popup with all its parts under a parent.
template <class T>
using PopupTemplate = std::function<T*(QWidget* parent)>;

namespace PopupTemplates {

inline constexpr const char* defaultPopup = "popups/DefaultPopup";
/// Wider, for long texts.
inline constexpr const char* scrollingTextPopup = "popups/ScrollingTextPopup";
inline constexpr const char* gridPopup = "popups/GridPopup";

/// The path ignores case. One that names no template for a T is logged and gives the usual one, since a dialog that
/// fails to appear would leave the user without an answer.
template <class T>
PopupTemplate<T> Load(const QString& resource);
template <>
PopupTemplate<Popup> Load(const QString& resource);
template <>
PopupTemplate<GridPopup> Load(const QString& resource);

} // namespace PopupTemplates
} // namespace ostrel
