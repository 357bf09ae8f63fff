#pragma once

#include "game/profile/server_action.h"

// What the account screens share.

namespace lantern {

class BaseFrame;

/// A request that locks `button` and the frame's ways out, and shows a refusal's reason as it comes.
ServerAction AccountAction(std::string path, const BaseFrame& frame, const Ref<Button>& button);
inline constexpr const char* kAccountErrorToast = "서버 저장 에러입니다: {}";

/// Asks for the account that `authKey` leads to and makes it the one that this device logs in to. The stored account
/// stays unless the reply names the new one completely.
void LoadAccountByKey(std::string path, const BaseFrame& frame, const Ref<Button>& button, const std::string& authKey,
                      std::function<void()> onLoaded);

}  // namespace lantern
