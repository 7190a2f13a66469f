// Library code: no program uses it yet.
#pragma once

#include <QString>

#include <vector>

namespace ostrel {

/// A list of named choices without idents or pictures.
class Options
{
public:
    struct Option
    {
        QString name;
    };

    void Add(Option option) { options.push_back(std::move(option)); }

    std::vector<Option> options;
};

class DayOfWeek : public Options
{
public:
    DayOfWeek()
    {
        Add(Monday);
        Add(Tuesday);
    }

    Option Monday{"Monday"};
    Option Tuesday{"Tuesday"};
};

} // namespace ostrel
