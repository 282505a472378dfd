// Setting every effect of an engine at once, for the effects tests.
#pragma once

#include "engine/map_api.h"

struct EngineEffects {
    MapEffect reverb;
    MapEffect echo;
    MapEffect surround;
    MapEffect chorus;
    std::int32_t bassBoost;
};

inline void SetEngineEffects(PlayerEngine* engine, const EngineEffects& effects) {
    mapSetEffect(engine, MAP_REVERB, &effects.reverb);
    mapSetEffect(engine, MAP_ECHO, &effects.echo);
    mapSetEffect(engine, MAP_SURROUND, &effects.surround);
    mapSetEffect(engine, MAP_CHORUS3D, &effects.chorus);
    mapSetBassBoost(engine, effects.bassBoost);
}
