#pragma once

#include "platform/graphics/Material.h"
#include "platform/text/NamedEnum.h"

namespace ostrel {

/// A fill runs from left to right, from bottom to top, or clockwise from the top; or it blends everywhere at once.
NAMED_ENUM(FillType, "ostrel.engine.FillType", Horizontal, Vertical, Radial, Transparency);

} // namespace ostrel

/// The painter behind fill materials. It shows the second picture in the "to" colour as far as the fill reaches, and
/// the main picture in the "from" colour elsewhere.
namespace ostrel::FillShader {

inline const QString forImages = QStringLiteral("Ostrel/UI/SornUIShader");
inline const QString forSprites = QStringLiteral("Ostrel/SornSpriteShader");

inline const QString mainTexture = QStringLiteral("_MainTex");
inline const QString secondTexture = QStringLiteral("_SecondTex");
inline const QString fromColor = QStringLiteral("_From");
inline const QString toColor = QStringLiteral("_To");
/// Where a radial fill turns: its offset from the picture's middle, in picture sizes, with y up.
inline const QString pivot = QStringLiteral("_Pivot");
inline const QString fill = QStringLiteral("_Fill");

/// Without this keyword the main picture stands in for the second.
inline const QString useSecondTexture = QStringLiteral("USE_SECOND_TEXTURE");
/// The fill runs the other way.
inline const QString flip = QStringLiteral("FLIP");
inline const QString grayscale = QStringLiteral("GRAYSCALE");
QString KeywordOf(FillType type);

bool Exists(const QString& shader);
/// The material's picture at a size in device pixels, multiplied by the tint.
QImage Render(const Material& material, QSize pixels, Color tint = {1, 1, 1});

} // namespace ostrel::FillShader
