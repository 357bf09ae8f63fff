#pragma once

#include "game/profile/server_action.h"

namespace lantern {

/// A request of the equipment shop, whose toasts do not name the action.
inline ServerAction ShopRequest(std::string path, std::vector<Ref<Button>> buttons) {
    return ServerAction(std::move(path), "")
        .Toasts("요청 실패: {}", "서버 저장 에러입니다: {}")
        .Locking(std::move(buttons));
}

}  // namespace lantern
