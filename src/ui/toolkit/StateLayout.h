#pragma once

#include "foundation/logging/Log.h"

#include <QPointer>
#include <QWidget>

#include <algorithm>
#include <deque>
#include <map>
#include <vector>

namespace ostrel {

/// Whether the controls that a state shows take input while it lasts.
enum class Selectables { Enabled, Disabled };

/// Switches a region of the screen between sets of widgets, one for each value of an enumeration. It owns none of them.
template <NamedEnum Enum>
class StateLayout
{
public:
    /// The first call for a state creates it.
    void Add(Enum state, const QWidgetList& objects)
    {
        Widgets& listed = states[state].objects;
        listed.insert(listed.end(), objects.begin(), objects.end());
    }

    /// Replaces the controls that entering the state shows, and enables or disables.
    void AddSelectable(Enum state, Selectables input, const QWidgetList& selectables)
    {
        const auto found = states.find(state);
        if (found == states.end())
            return Log::Warning("Failed to find state {0}, cannot add selectable(s)", state);
        found->second.selectableObjects.assign(selectables.begin(), selectables.end());
        found->second.selectableInteractive = input == Selectables::Enabled;
    }

    /// Adds one control to those that entering the state shows, and enables or disables.
    void AppendSelectable(Enum state, QWidget* selectable)
    {
        if (const auto found = states.find(state); found != states.end())
            found->second.selectableObjects.emplace_back(selectable);
        else
            Log::Warning("Failed to find state {0}, cannot add selectable(s)", state);
    }

    void Switch(Enum state)
    {
        const auto found = states.find(state);
        const State target = found != states.end() ? found->second : State();

        // What both states show is never hidden in between, which would cost it the focus.
        for (const auto& [value, other] : states)
            for (QWidget* object : other.objects)
                if (object && !Holds(target.objects, object) && !Holds(target.selectableObjects, object))
                    object->hide();
        Enter(target);
        if (found == states.end())
            Log::Error("Failed to change state to {0}", state);

        history.push_back(state);
        if (history.size() > historyCapacity)
            history.pop_front();
    }

    /// Hides one of the state's objects until the next switch.
    void DisableObject(Enum state, QWidget* object)
    {
        if (const auto found = states.find(state); object && found != states.end())
            if (Holds(found->second.objects, object))
                object->hide();
    }

    /// The last three states switched to, the oldest first.
    const std::deque<Enum>& stateHistory() const { return history; }

private:
    using Widgets = std::vector<QPointer<QWidget>>;
    static constexpr std::size_t historyCapacity = 3;

    struct State
    {
        Widgets objects;
        Widgets selectableObjects;
        bool selectableInteractive = false;
    };

    static bool Holds(const Widgets& widgets, const QWidget* widget)
    {
        return std::ranges::count(widgets, widget, &QPointer<QWidget>::data) > 0;
    }

    static void Enter(const State& state)
    {
        for (QWidget* object : state.objects)
            if (object)
                object->show();
        for (QWidget* selectable : state.selectableObjects) {
            if (selectable) {
                selectable->show();
                selectable->setEnabled(state.selectableInteractive);
            }
        }
    }

    std::map<Enum, State> states;
    std::deque<Enum> history;
};

} // namespace ostrel
