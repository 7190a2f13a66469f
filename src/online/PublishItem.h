#pragma once

#include "foundation/error/Error.h"
#include "platform/fields/FieldTable.h"

namespace ostrel {

/// The publication record of a scenario folder: whether it was published, when, and under which ids.
class PublishItem
{
public:
    NAMED_MEMBER_ENUM(Visibility, "roz.uvozirevuvederu.foundation.PublishItem+Visibility", Public, FriendsOnly, Private,
                      None);

    /// What a store shows of an item.
    struct Meta
    {
        QString path;
        QString title;
        QString description;
        QString preview;
        QStringList tags;
    };

    static constexpr const char* filename = "publish.json";
    static const FieldTable<PublishItem>& Fields();

    /// Of a scenario that is not published.
    PublishItem() = default;
    PublishItem(QString publishId, bool hasPublished, Visibility visibility, qint64 ticksLastPublished);
    PublishItem(QString publishId, QString ostrelPublishId, bool hasPublished, Visibility visibility,
                qint64 ticksLastPublished);

    /// None if the folder has no record, or one that cannot be read.
    static std::optional<PublishItem> LoadLocalItem(const QString& path);
    /// Creates the folder if it is missing.
    static Error SaveLocalItem(const QString& path, const PublishItem& item);

    friend bool operator==(const PublishItem&, const PublishItem&) = default;

    Visibility visibility = Visibility::Public;
    /// The desktop store's id, in decimal.
    QString publishId;
    /// The scenario service's id, in decimal.
    QString ostrelPublishId;
    bool hasPublished = false;
    /// On the UTC clock, like a scenario's time of saving.
    qint64 localTicksLastPublished = 0;
};

} // namespace ostrel
