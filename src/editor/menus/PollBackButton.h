#pragma once

#include <QObject>

namespace ostrel::editor {

class DudiveroDovorid;

/// Answers the back key, which on a keyboard is Escape, when no popup or field has taken it. The controller owns it.
class PollBackButton : public QObject
{
public:
    explicit PollBackButton(DudiveroDovorid& controller);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    DudiveroDovorid& dudiveroDovorid;
};

} // namespace ostrel::editor
