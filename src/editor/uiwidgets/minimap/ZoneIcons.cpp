/*
 * Turns a zone's flags into icon paths and paints their pictures in at most two rows. Show stores
 * the sprites, Place stores the centre and the icon size, and both end in Fit, which computes the
 * geometry from all of these, so they may come in either order and be repeated. Until Place has
 * run, side is 0 and the group has no area.
 */
#include "editor/uiwidgets/minimap/ZoneIcons.h"

#include "foundation/logging/Log.h"
#include "platform/resources/Resources.h"
#include "scenarios/variables/ZoneVariables.h"
#include "ui/theme/Theme.h"

#include <QPainter>
#include <R.h>

namespace ostrel::editor {
namespace {

/// In map units.
constexpr qreal iconSide = 56;
/// More icons than this overlap, so that a crowded zone does not hide its neighbours.
constexpr qsizetype iconsSideBySide = 6;

// The order here is the order of IconsOf's list. Passed to Show, a zone with has_vip, has_tunnel,
// has_ambush and has_blockade gets the first three icons in the top row and the blockade below.
constexpr std::pair<bool ZoneVariables::*, QLatin1String> featureIcons[]{
    {&ZoneVariables::has_brask_base, R::zoneicons::brask_base},
    {&ZoneVariables::has_vip, R::zoneicons::vip_icon},
    {&ZoneVariables::start_with_cave, R::zoneicons::cave_token},
    {&ZoneVariables::start_with_garrison, R::zoneicons::icon_afghanfort},
    {&ZoneVariables::has_tank_depot, R::zoneicons::tank_depot},
    {&ZoneVariables::has_urban_specialist, R::zoneicons::urban_depot},
    {&ZoneVariables::has_rural_specialist, R::zoneicons::rural_depot},
    {&ZoneVariables::has_remote_specialist, R::zoneicons::remote_depot},
    {&ZoneVariables::has_minefield, R::zoneicons::minefield},
    {&ZoneVariables::has_opium_farm, R::zoneicons::opium_building},
    {&ZoneVariables::has_stronghold, R::zoneicons::brask_stronghold},
    {&ZoneVariables::has_tunnel, R::zoneicons::tunnel},
    {&ZoneVariables::has_ambush, R::zoneicons::brask_ambush},
    {&ZoneVariables::has_large_ambush, R::zoneicons::brask_largeambush},
    {&ZoneVariables::has_arms_factory, R::zoneicons::brask_armsfactory},
    {&ZoneVariables::has_training_camp, R::zoneicons::brask_trainingcomplex},
    {&ZoneVariables::has_fanatical_outpost, R::zoneicons::brask_fanaticaloutpost},
    {&ZoneVariables::has_oil_derrick, R::zoneicons::oilderrick},
    {&ZoneVariables::has_rogue_outpost, R::zoneicons::brask_rogueoutpost},
    {&ZoneVariables::has_smuggling_post, R::zoneicons::brask_smugglingpost},
    {&ZoneVariables::has_blockade, R::zoneicons::blockade},
    {&ZoneVariables::has_control_point, R::zoneicons::brask_controlpoint},
};

} // namespace

QStringList IconsOf(const ZoneVariables& zone)
{
    QStringList paths;
    for (const auto& [flag, icon] : featureIcons)
        if (zone.*flag)
            paths.append(icon);
    return paths;
}

ZoneIcons::ZoneIcons(QWidget* parent) : QWidget(parent)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    hide();
}

void ZoneIcons::Show(const QStringList& paths)
{
    const auto& known = R::zoneicons::array_representation;
    topIcons.clear();
    bottomIcons.clear();
    // A rejected path still uses up its slot: if the second of four is unknown, the top row gets
    // two icons and the fourth still goes below.
    for (qsizetype slot = 0; slot < std::min<qsizetype>(paths.size(), std::ssize(known)); ++slot) {
        if (std::ranges::any_of(known, [&](QLatin1String path) { return path == paths[slot]; }))
            (slot < wrapIconsThreshold ? topIcons : bottomIcons).push_back(Resources::LoadSprite(paths[slot]));
        else
            Log::Warning("Failed to set icon sprite, invalid zone icon \"{0}\".", paths[slot]);
    }
    Fit();
    setVisible(!topIcons.empty() || !bottomIcons.empty());
    update();
}

void ZoneIcons::Place(QPointF newCentre, qreal scale)
{
    centre = newCentre;
    // Icons scale with the map, but not below Theme::iconSize: at a scale of 0.5 the 56 units give
    // 28 pixels, or that minimum if it is larger.
    side = std::max(qRound(iconSide * scale), Theme::iconSize);
    Fit();
}

void ZoneIcons::Fit()
{
    const QSize size(std::max(RowWidth(topIcons), RowWidth(bottomIcons)), bottomIcons.empty() ? side : 2 * side);
    // The furthest corner that keeps the group inside the parent: 240 wide in a parent of 300 and
    // centred on 280, it moves from 160 to 60. For a group larger than its parent this is
    // negative, and the outer max pins the corner to 0.
    const QSize room = parentWidget()->size() - size;
    const QPoint corner = centre.toPoint() - QPoint(size.width(), size.height()) / 2;
    setGeometry(std::max(std::min(corner.x(), room.width()), 0), std::max(std::min(corner.y(), room.height()), 0),
                size.width(), size.height());
}

int ZoneIcons::RowWidth(const std::vector<Sprite>& row) const
{
    return side * static_cast<int>(std::min<qsizetype>(std::ssize(row), iconsSideBySide));
}

void ZoneIcons::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    PaintRow(painter, topIcons, 0);
    PaintRow(painter, bottomIcons, side);
}

void ZoneIcons::PaintRow(QPainter& painter, const std::vector<Sprite>& row, int top) const
{
    const int left = (width() - RowWidth(row)) / 2;
    const int last = static_cast<int>(row.size()) - 1;
    // From the right, so that the more important icon lies on top.
    for (int i = last; i >= 0; --i) {
        // Up to six icons stand edge to edge; more share the same width. Eight of side 40 have
        // 240, so they start at 0, 28, 57 and so on to 200. The max avoids a division by zero for
        // a single icon.
        const QRect place(left + (RowWidth(row) - side) * i / std::max(last, 1), top, side, side);
        painter.drawPixmap(place, row[i].Pixmap(place.size() * devicePixelRatioF()));
    }
}

} // namespace ostrel::editor
