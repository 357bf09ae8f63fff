/*
 * Shows a request as a window and passes its answer on once. `Show` fills the sheet, `Update` runs
 * the countdown if there is one, and a button, the back key or the end of the countdown leads to
 * `Answer`, which removes the sheet.
 */
#include "standin/services/sheet.h"

#include "engine/assets/resources.h"
#include "engine/scene/game_time.h"
#include "engine/scene/input.h"
#include "engine/scene/instantiate.h"
#include "engine/scene/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace lantern::standin {

REGISTER_COMPONENT(Sheet);

void Sheet::Show(Request request) {
    Sheet& sheet = *Instantiate(Resources::Load<Sheet>("StandIn/Sheet"));
    sheet.textTitle->text = request.title;
    sheet.textBody->text = request.body;
    sheet.Offer(*sheet.buttonConfirm, request.confirm, true);
    sheet.Offer(*sheet.buttonCancel, request.cancel, false);
    // With `seconds` at 5 the confirm button is locked for five seconds, while cancel works
    // throughout.
    sheet.buttonConfirm->interactable = request.seconds <= 0;
    sheet.progress->SetActive(request.seconds > 0);
    // Moved last, because the lines above still read the request.
    sheet.request_ = std::move(request);
}

void Sheet::TakeBackKey() {
    Input& input = Input::Current();
    if (!input.WentDown(Key::Escape)) return;
    const auto sheets = Scene::Current().FindComponents<Sheet>();
    if (sheets.empty()) return;
    // Taken out only when a sheet is open; otherwise the game gets the key.
    std::erase(input.keysWentDown, Key::Escape);
    sheets.back()->Answer(false);
}

void Sheet::Offer(Button& button, const std::string& label, bool confirms) {
    button.Owner().GetComponentInChildren<Text>()->text = label;
    button.Owner().SetActive(!label.empty());
    button.onClick.Add(this, [this, confirms] { Answer(confirms); });
}

void Sheet::Update() {
    if (request_.seconds <= 0) return;
    // Unscaled, so that a paused or slowed game does not hold up the countdown.
    elapsed_ += Time::UnscaledDelta();
    progressFill->fillAmount = std::min(1.0F, elapsed_ / request_.seconds);
    if (elapsed_ < request_.seconds) return;
    buttonConfirm->interactable = true;
    if (request_.endsByItself) Answer(true);
}

void Sheet::Answer(bool confirmed) {
    // The callback moves into the posted call, so it does not need the sheet, which is destroyed
    // below.
    if (request_.onAnswer) Scene::Current().Post(std::bind_front(std::move(request_.onAnswer), confirmed));
    Owner().SetActive(false);
    Destroy(&Owner());
}

}  // namespace lantern::standin
