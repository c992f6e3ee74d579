/*
 * Builds a shot record from parsed key and value texts. Most fields keep their default when their
 * key is absent, but delay, volley count, volley spacing and speed are read regardless. type,
 * counter and damage have no key here and keep their defaults.
 */
#include "world/ShotDefinition.h"

#include <cmath>

#include "engine/DataNumber.h"

namespace {

using Entries = std::map<std::string, std::string>;

bool has(const Entries& e, const char* key) { return e.find(key) != e.end(); }

std::string text(const Entries& e, const char* key)
{
    // find leaves the map alone, where operator[] would insert a missing key and does not compile
    // on a const map.
    auto it = e.find(key);
    return it == e.end() ? std::string() : it->second;
}

int integer(const Entries& e, const char* key) { return DataNumber::parseInt(text(e, key)); }
float real(const Entries& e, const char* key) { return DataNumber::parseFloat(text(e, key)); }

} // namespace

ShotDefinition ShotDefinition::fromEntries(const Entries& e)
{
    ShotDefinition d;
    // Absent timing keys read as 0 here, not as the constructor's 1: the fire schedule guards them.
    d.delay = integer(e, "delay");
    d.nbShoot = integer(e, "nb_shoot");
    d.shootDelay = integer(e, "shoot_delay");
    d.shootSpeed = real(e, "shoot_speed");

    // angle wins over space when both are present. With neither, shoot_fire is not even read:
    // shootFire stays 0 and the gun never fires.
    if (has(e, "angle")) {
        d.shootFire = integer(e, "shoot_fire");
        d.angle = real(e, "angle");
    } else if (has(e, "space")) {
        d.shootFire = integer(e, "shoot_fire");
        d.space = real(e, "space");
    }

    // Both keys are needed; one alone is ignored.
    if (has(e, "accelerate_y") && has(e, "accelerate_z"))
        d.acceleration = Vector3(0.0f, real(e, "accelerate_y"), real(e, "accelerate_z"));

    if (has(e, "vector_y") && has(e, "vector_z")) {
        const float y = real(e, "vector_y");
        const float z = real(e, "vector_z");
        // Scales the direction to length 1, so the file's numbers set only the heading: y = 3 and
        // z = 4 have length 5 and give 0.6 and 0.8.
        const float length = std::sqrt(y * y + z * z);
        // A zero direction stays zero: dividing would give shots that never leave play.
        if (length > 0.0f)
            d.vector = Vector3(0.0f, y / length, z / length);
    }

    if (has(e, "rotate")) d.rotate = real(e, "rotate");
    if (has(e, "accelerate_rotate")) d.accelerateRotate = real(e, "accelerate_rotate");
    // An unlisted word, even a misspelt one, selects 3, while a missing key leaves 0.
    if (has(e, "colision")) {
        const std::string word = text(e, "colision");
        if (word == "aucune") d.collision = 0;
        else if (word == "disparais") d.collision = 1;
        else if (word == "explose") d.collision = 2;
        else d.collision = 3;
    }
    if (has(e, "size_x")) d.sizeX = real(e, "size_x");
    if (has(e, "size_y")) d.sizeY = real(e, "size_y");
    if (has(e, "change_size_x")) d.changeSizeX = real(e, "change_size_x");
    if (has(e, "change_size_y")) d.changeSizeY = real(e, "change_size_y");
    if (has(e, "disperse_angle")) d.disperseAngle = real(e, "disperse_angle");
    if (has(e, "disperse_radius")) d.disperseRadius = real(e, "disperse_radius");
    if (has(e, "death_speed")) d.deathSpeed = integer(e, "death_speed");
    if (has(e, "burst")) d.burst = integer(e, "burst");
    if (has(e, "particle_period")) d.particlePeriod = integer(e, "particle_period");
    if (has(e, "target_player")) d.targetPlayer = integer(e, "target_player");
    // Without the key the field keeps -1, which stays distinct from a written 0.
    if (has(e, "target_time")) d.targetTime = integer(e, "target_time");
    return d;
}
