/*
 * Replaces a wholly transparent picture with the sign for none, judging each by a small drawn
 * sample.
 */
#include "editor/uiwidgets/images/BlankPicture.h"

#include "foundation/extensions/Collections.h"
#include "platform/resources/Resources.h"

#include <QImage>
#include <QPixmap>
#include <R.h>

namespace ostrel::editor {
namespace {

/// Large enough to catch a thin stroke, small enough to draw at once.
constexpr QSize sampleSize(16, 16);

bool IsBlank(const Sprite& picture)
{
    const QImage sample = picture.Pixmap(sampleSize, Qt::white).toImage().convertToFormat(QImage::Format_ARGB32);
    // A sample that could not be drawn does not count as blank, so the caller keeps the original
    // picture.
    if (sample.isNull())
        return false;
    // One pixel with an alpha of 1 out of 255 is enough to keep the picture.
    for (int y = 0; y < sample.height(); ++y)
        for (int x = 0; x < sample.width(); ++x)
            if (qAlpha(sample.pixel(x, y)) > 0)
                return false;
    return true;
}

} // namespace

Sprite ShownFor(const Sprite& picture)
{
    if (!picture || !IsBlank(picture))
        return picture;
    Sprite none = Resources::LoadSprite(R::categoryicons::none);
    none.SetName(picture.Name());
    return none;
}

std::vector<Sprite> ShownFor(const std::vector<Sprite>& pictures)
{
    // The size must be the one that IsBlank asks for, or drawing ahead would not help it.
    for (const Sprite& picture : pictures)
        picture.DrawAhead(sampleSize);
    return Extensions::Map(pictures, [](const Sprite& picture) { return ShownFor(picture); });
}

} // namespace ostrel::editor
