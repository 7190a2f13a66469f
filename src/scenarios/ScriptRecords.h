#pragma once

#include <QString>

#include <vector>

// What the game's scripted scenarios are made of. The editor neither reads nor writes any of it.

namespace ostrel {

/// A script file and the checksum that it should have.
struct SCPath
{
    QString filename;
    QString hash;
};

struct LanguageOverrides
{
    QString filename;
    QString tab;
};

struct LuaEventInfo
{
    QString name;
    QString global;
    QString local;
    QString outcome;
    int maxfire = 1;
    int recent_event_and_dec_counter = 1;
    bool reset_event_counter = true;
    QString trigger;
    int spacing = 0;
    int repeat_interval = 0;
};

struct LuaDecisionOption
{
    QString title;
    QString description;
    QString outcome;
};

struct LuaDecisionInfo : LuaEventInfo
{
    QString title;
    QString description;
    QString icon;
    std::vector<LuaDecisionOption> options;
    int deadline = 20;
};

struct LuaScenarioRoot
{
    int version = 0;
    std::vector<LuaEventInfo> events;
    std::vector<LuaDecisionInfo> decisions;
};

} // namespace ostrel
