// Library code: no program uses it yet.
#pragma once

#include "online/OstrelUGC.h"

/// What the game's desktop store would plug in. In this build the store is never there.
namespace ostrel::server {

/// A scenario client without an account.
class SteamShadowUGC : public OstrelUGC
{
public:
    explicit SteamShadowUGC(QString rootURL) : OstrelUGC(std::move(rootURL), nullptr) {}
};

/// A scene component that answers the store's request to open something.
class SteamLaunch : public QObject
{
public:
    using QObject::QObject;

    void HandleQuery()
    {
        Respond();
        hadFirstQuery = true;
    }

    bool HadFirstQuery() const { return hadFirstQuery; }

protected:
    virtual void Respond() = 0;

private:
    bool hadFirstQuery = false;
};

class SteamManager
{
public:
    static SteamManager* sharedInstance() { return nullptr; }
    static SteamShadowUGC* Workshop() { return nullptr; }
    static bool Initialized() { return false; }

    void HandleNewLaunchQuery() {}
    SteamLaunch* GetLaunchHandler() const { return nullptr; }
};

} // namespace ostrel::server
