/*
 * Polls the key array once per loop and turns held keys into repeated hits. update must run before
 * the queries, because it fetches the array that isDown reads and ages the counters that keyHit
 * sets.
 */
#include "engine/Keyboard.h"

#include "platform/InputSdl.h"

Keyboard::Keyboard(InputSource* source)
    : source_(source ? source : &InputSdl::instance())
{
}

void Keyboard::update()
{
    int count = 0;
    keys = source_->keyState(count);
    keyCount = keys ? count : 0;
    for (int code = 0; code < kKeyCodes; ++code) {
        if (counters[code] > 0)
            --counters[code];
        // Releasing a key clears its wait, so a quick second press hits at once.
        if (!isDown(code))
            counters[code] = 0;
    }
}

bool Keyboard::isDown(int code) const
{
    return keys && code >= 0 && code < keyCount && keys[code] != 0;
}

bool Keyboard::keyHit(int code)
{
    if (code < 0 || code >= kKeyCodes || !isDown(code) || counters[code] != 0)
        return false;
    // With a delay of 200, the next hit comes 200 updates later if the key stays down.
    counters[code] = repeatDelay;
    return true;
}
