/*
 * Gives access to the scene's input and clears its one-frame parts, while pointer position, held
 * state and composing text carry over.
 */
#include "engine/scene/input.h"

#include "engine/scene/scene.h"

namespace lantern {

Input& Input::Current() {
    return Scene::Current().Local<Input>();
}

bool Input::WentDown(Key key) const {
    return std::ranges::find(keysWentDown, key) != keysWentDown.end();
}

void Input::EndFrame() {
    pointerWentDown = false;
    pointerWentUp = false;
    wheel = 0;
    keysWentDown.clear();
    typed.clear();
    // Finished touches go first, since the loop below would make them Stationary and so keep them.
    std::erase_if(touches, [](const Touch& touch) {
        return touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled;
    });
    for (Touch& touch : touches) touch.phase = TouchPhase::Stationary;
}

}  // namespace lantern
