#include "editor/uiwidgets/images/BlankPicture.h"

#include "platform/resources/Resources.h"

#include <QImage>
#include <QPixmap>
#include <R.h>

namespace ostrel::editor {
namespace {

bool IsBlank(const Sprite& picture)
{
    const QImage sample = picture.Pixmap({16, 16}, Qt::white).toImage().convertToFormat(QImage::Format_ARGB32);
    if (sample.isNull())
        return false;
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

} // namespace ostrel::editor
