#pragma once

#include "platform/fields/FieldTable.h"

namespace ostrel {

/// The user's sound choices: which channels are on, and their levels from 0 to 1.
struct AudioSettings
{
    static const FieldTable<AudioSettings>& Fields()
    {
        static const FieldTable<AudioSettings> fields{FIELD(MasterVol),  FIELD(SFXVol),       FIELD(MusicVol),
                                                      FIELD(UIVol),      FIELD(MasterVolume), FIELD(SFXVolume),
                                                      FIELD(MusicVolume)};
        return fields;
    }

    bool MasterVol = true;
    bool SFXVol = true;
    bool MusicVol = true;
    bool UIVol = true;
    float MasterVolume = 1;
    float SFXVolume = 1;
    float MusicVolume = 1;
};

} // namespace ostrel
