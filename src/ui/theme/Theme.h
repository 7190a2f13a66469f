#pragma once

#include <QColor>
#include <QFont>
#include <QSize>

class QApplication;

/// Every colour, size and font of the product. Sizes are device-independent pixels.
namespace ostrel::Theme {

// The dark surfaces: top bar, menus, tool tips, and the backdrop behind the cards.
inline constexpr QColor bar{0x14, 0x19, 0x1c};
inline constexpr QColor barRaised{0x23, 0x2b, 0x30};
inline constexpr QColor barLine{0x36, 0x41, 0x47};
inline constexpr QColor backdrop{0x26, 0x32, 0x36};
inline constexpr QColor textOnDark{0xf5, 0xf2, 0xea};
inline constexpr QColor mutedOnDark{0xa9, 0xb5, 0xb8};
inline constexpr QColor accentOnDark{0x56, 0xcf, 0xc3};

// The light surfaces: cards, popups and the fields on them.
inline constexpr QColor card{0xf7, 0xf3, 0xea};
inline constexpr QColor cardSunken{0xec, 0xe6, 0xd8};
inline constexpr QColor field{0xff, 0xfe, 0xfb};
inline constexpr QColor line{0xdd, 0xd5, 0xc4};
inline constexpr QColor outline{0xb8, 0xaf, 0x9b};
inline constexpr QColor text{0x1e, 0x26, 0x29};
inline constexpr QColor muted{0x5b, 0x64, 0x66};
inline constexpr QColor placeholder{0x85, 0x88, 0x83};

inline constexpr QColor accent{0x0c, 0x7b, 0x76};
inline constexpr QColor accentSoft{0xd8, 0xec, 0xe6};
inline constexpr QColor textOnAccent{0xff, 0xff, 0xff};
inline constexpr QColor selection{0xa9, 0xdd, 0xd6};
/// Also the government's colour.
inline constexpr QColor success{0x2f, 0x85, 0x47};
/// Also the insurgents' colour.
inline constexpr QColor danger{0xbb, 0x36, 0x2e};
inline constexpr QColor dangerSoft{0xf9, 0xe2, 0xdc};

/// Dims the page behind a popup.
inline constexpr QColor cloak{0x08, 0x0c, 0x0e, 0xb0};
inline constexpr QColor shadow{0x05, 0x09, 0x0b};
/// These stand out from light and dark surfaces alike.
inline constexpr QColor focusRing{0x14, 0x9e, 0x96};
inline constexpr QColor scrollThumb{0x80, 0x91, 0x93};

inline constexpr qreal disabledOpacity = 0.42;
/// How far a surface moves toward the colour of its text under the pointer, and while it is held.
inline constexpr qreal hoverStrength = 0.08;
inline constexpr qreal pressStrength = 0.18;

/// Row heights and text estimates are given in canvas units: a row is 150 high, a line 28.
inline constexpr float pixelsPerCanvasUnit = 0.5f;

constexpr int FromCanvasUnits(float units)
{
    return qRound(units * pixelsPerCanvasUnit);
}

constexpr float ToCanvasUnits(int pixels)
{
    return static_cast<float>(pixels) / pixelsPerCanvasUnit;
}

/// The least width and height of anything that can be tapped.
inline constexpr int touchTarget = 44;
inline constexpr int topBarHeight = 56;
inline constexpr int columnWidth = 760;
inline constexpr int smallGap = 4;
inline constexpr int gap = 8;
inline constexpr int largeGap = 16;
inline constexpr int cardPadding = 16;
inline constexpr int cardRadius = 10;
inline constexpr int controlRadius = 8;
/// Between a control's edge and its text.
inline constexpr int controlPadding = 14;
/// A control draws its body this far inside its rectangle, which leaves room for the focus ring.
inline constexpr int focusMargin = 3;
inline constexpr int controlHeight = 48;
inline constexpr int iconSize = 20;
inline constexpr int largeIconSize = 24;
inline constexpr QSize switchSize{52, 30};
inline constexpr int wheelSize = 40;
inline constexpr int numberFieldWidth = 132;
inline constexpr int dropdownWidth = 260;
inline constexpr int optionImageSize = 32;
inline constexpr int menuWidth = 320;
inline constexpr int mainMenuWidth = 420;
inline constexpr int emblemSize = 160;
inline constexpr int menuButtonHeight = 60;
inline constexpr int mapPreviewHeight = 160;
/// The facts of a zone, where they stand beside the map.
inline constexpr int zoneBarWidth = 168;
/// The buttons beside the initiative grid. Four of them fit the lowest screen.
inline constexpr QSize railButtonSize{112, 70};
inline constexpr QSize minimumScreenSize{640, 360};
inline constexpr int scrollBarWidth = 14;
inline constexpr int dialogButtonWidth = 112;
inline constexpr int popupWidth = 480;
inline constexpr int widePopupWidth = 720;
inline constexpr int popupPadding = 24;
inline constexpr int popupRadius = 14;
inline constexpr int popupImageSize = 80;
inline constexpr int gridCellSize = 100;

/// How long a control takes to move between two states.
inline constexpr float transitionSeconds = 0.12f;

enum class TextStyle {
    /// A page's header.
    Display,
    /// A popup's title, a section.
    Heading,
    /// A row's title.
    Title,
    Body,
    Button,
    /// The muted text below a title.
    Help,
    /// Badges and notes.
    Caption
};

QFont Font(TextStyle style);

/// Gives the application its style, palette and font. Call it once, before the first widget is made.
void Apply(QApplication& application);

} // namespace ostrel::Theme
