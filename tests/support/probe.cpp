/*
 * Writes the callbacks of probes into a journal kept by the current scene, so probes in one scene
 * share a single order of events.
 */
#include "support/probe.h"

#include "engine/scene/game_time.h"

namespace lantern {
namespace {

struct Journal {
    std::string text;
};

}  // namespace

REGISTER_COMPONENT(Probe);
REGISTER_COMPONENT(EarlyProbe);

std::string Probe::TakeJournal() {
    return std::exchange(Scene::Current().Local<Journal>().text, {});
}

void Probe::Note(std::string_view what) const {
    std::string& text = Scene::Current().Local<Journal>().text;
    text += fmt::format("{}{} {}", text.empty() ? "" : ", ", what, Owner().name);
}

void Probe::Awake() {
    // Noted first, because a throw would skip it and hiding or destroying the owner may add notes
    // of its own.
    Note("awake");
    if (onAwake == "hide") Owner().SetActive(false);
    if (onAwake == "destroy") DestroyImmediate(&Owner());
    if (onAwake == "throw") throw Error("thrown on purpose");
}

void Probe::Update() {
    frameTime += Time::Delta();
}

}  // namespace lantern
