#pragma once

#include <QDesktopServices>
#include <QObject>
#include <QUrl>

namespace ostrel {

/// Takes the links that the program opens while it lives, so that no browser or mailer starts.
class LinkCatcher : public QObject
{
    Q_OBJECT

public:
    LinkCatcher()
    {
        for (const char* scheme : schemes)
            QDesktopServices::setUrlHandler(scheme, this, "Open");
    }

    ~LinkCatcher() override
    {
        for (const char* scheme : schemes)
            QDesktopServices::unsetUrlHandler(scheme);
    }

    int opened = 0;

public slots:
    void Open(const QUrl&) { ++opened; }

private:
    static constexpr const char* schemes[] = {"http", "https", "mailto", "market", "steam"};
};

} // namespace ostrel
