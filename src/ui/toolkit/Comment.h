// Library code: no program uses it yet.
#pragma once

#include <QObject>

namespace ostrel {

/// A developer's note on an object of the scene, which owns it.
class Comment : public QObject
{
    Q_OBJECT

public:
    /// An object has one note at most; it is made when it is first asked for.
    static Comment& Of(QObject& object)
    {
        auto* existing = object.findChild<Comment*>({}, Qt::FindDirectChildrenOnly);
        return existing ? *existing : *new Comment(object);
    }

    QString comment;

private:
    explicit Comment(QObject& object) : QObject(&object) {}
};

} // namespace ostrel
