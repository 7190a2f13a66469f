#pragma once

#include "platform/math/Color.h"
#include "platform/math/Vector.h"

class QPainter;

/// Debug drawing in world units, seen along z. Outside a `Pass` nothing is drawn. It belongs to the main thread.
namespace ostrel::Gizmos {

/// The colour of whatever is drawn next.
inline Color color{1, 1, 1, 1};

/// Sends the drawings to a painter for as long as it lives. The painter's transform places the world.
class Pass
{
public:
    explicit Pass(QPainter& painter);
    ~Pass();
    Q_DISABLE_COPY_MOVE(Pass)

private:
    QPainter* outer;
};

/// One pixel wide at any scale.
void DrawLine(Vector3 from, Vector3 to);
void DrawCube(Vector3 center, Vector3 size);
void DrawSphere(Vector3 center, float radius);
/// Upright and `fontSize` pixels high at any scale.
void DrawLabel(Vector3 center, const QString& text, int fontSize);

} // namespace ostrel::Gizmos
