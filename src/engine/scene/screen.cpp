/*
 * Gives the scene's own Screen, made with its defaults on first use.
 */
#include "engine/scene/screen.h"

#include "engine/scene/scene.h"

namespace lantern {

Screen& Screen::Current() {
    return Scene::Current().Local<Screen>();
}

}  // namespace lantern
