/*
 * Turns the key and value pairs of an enemy file into a definition and fetches the resources it
 * names on the way. Path and model are read first, because timing depends on the trajectory, then
 * the guns, the optional effects and the shots. Optional keys are tested with has, so the struct's
 * defaults survive when they are missing.
 */
#include "world/EnemyDefinition.h"

#include "engine/DataNumber.h"
#include "world/Trajectory.h"

namespace {

using Entries = std::map<std::string, std::string>;

bool has(const Entries& e, const std::string& key) { return e.find(key) != e.end(); }

// A missing key reads as an empty text, the same as a key without a value.
std::string text(const Entries& e, const std::string& key)
{
    auto it = e.find(key);
    return it == e.end() ? std::string() : it->second;
}

int integer(const Entries& e, const std::string& key) { return DataNumber::parseInt(text(e, key)); }
float real(const Entries& e, const std::string& key) { return DataNumber::parseFloat(text(e, key)); }

// A missing or unknown word keeps the type that came with the shot definition.
int shotType(const std::string& word, int unchanged)
{
    static const std::map<std::string, int> kTypes = {
        {"basic", 0}, {"accelerate", 1}, {"resizable", 2}, {"spinning", 3}, {"orientable", 4},
        {"plasma", 5}, {"solid", 6}, {"acceleratehoming", 7}, {"orientablehoming", 8}, {"spinninghoming", 9}};
    auto it = kTypes.find(word);
    return it == kTypes.end() ? unchanged : it->second;
}

} // namespace

EnemyDefinition EnemyDefinition::fromEntries(const std::string& name, const Entries& e, EnemyAssets& assets)
{
    // The result is used at once for the duration, so the assets must not answer null.
    Trajectory* trajectory = assets.trajectory(text(e, "trajectoire"));
    const std::string model = text(e, "model");
    assets.fetchMesh(model);

    EnemyDefinition d;
    d.duration = real(e, "speed") * trajectory->speedFactor;
    // Sampling divides by the duration: a definition without a usable one cannot fly.
    if (!(d.duration > 0.0f))
        throw std::string("EnemyDefinition.load : no path duration in '" + name + "'");
    // Ends play 2.1 key frame intervals before the path does: a duration of 200 with 20 key frames
    // gives 200 - 10 * 2.1 = 179.
    d.endTime = d.duration - d.duration / static_cast<float>(trajectory->keyFrameCount()) * 2.1f;
    d.life = integer(e, "life");
    d.cash = integer(e, "cash");
    d.points = integer(e, "points");
    d.trajectory = trajectory;
    d.model = model;

    // The first gun's coordinates carry no number, while its shot keys further down do ("shoot1").
    static const char* const kSuffix[kGuns] = {"", "2", "3"};
    for (int g = 0; g < kGuns; ++g) {
        const std::string s = kSuffix[g];
        d.gunOffsets[g] = Vector3(real(e, "gun_coord_x" + s), real(e, "gun_coord_y" + s), real(e, "gun_coord_z" + s));
    }

    // All three coordinates or none: a partial position is ignored.
    if (has(e, "reactor_pos_x") && has(e, "reactor_pos_y") && has(e, "reactor_pos_z"))
        d.reactorPosition = Vector3(real(e, "reactor_pos_x"), real(e, "reactor_pos_y"), real(e, "reactor_pos_z"));
    if (has(e, "reactor_disperse")) d.reactorDisperse = real(e, "reactor_disperse");
    if (has(e, "reactor_death")) d.reactorDeath = real(e, "reactor_death");
    if (has(e, "reactor_speed")) d.reactorSpeed = real(e, "reactor_speed");
    if (has(e, "reactor_burst")) d.reactorBurst = DataNumber::toInt(real(e, "reactor_burst"));
    if (has(e, "reactor_texture")) d.reactorTexture = text(e, "reactor_texture");
    if (has(e, "wave_on")) d.waveOn = integer(e, "wave_on");
    d.waveTexture = text(e, "wave_tex");
    if (has(e, "wave_speed")) d.waveSpeed = real(e, "wave_speed");
    if (has(e, "wave_fade")) d.waveFade = real(e, "wave_fade");
    if (has(e, "boom_nb")) d.boomCount = integer(e, "boom_nb");
    if (has(e, "boom_size")) d.boomSize = static_cast<float>(integer(e, "boom_size"));
    d.deathType = text(e, "death_type") == "fall_slow" ? 1 : 0;

    for (int g = 0; g < kGuns; ++g) {
        const std::string number = std::to_string(g + 1);
        const std::string shotKey = "shoot" + number;
        if (!has(e, shotKey))
            continue;
        const std::string texture = text(e, "texture_shoot" + number);
        assets.fetchTexture(texture);
        // The definition replaces the whole entry, so the type override has to follow it.
        d.shots[g] = assets.shotDefinition(text(e, shotKey));
        d.shotTextures[g] = texture;
        d.shots[g].type = shotType(text(e, shotKey + "type"), d.shots[g].type);
        if (has(e, shotKey + "sound")) {
            d.shotSounds[g] = text(e, shotKey + "sound");
            assets.fetchSound(d.shotSounds[g]);
        }
    }
    return d;
}
