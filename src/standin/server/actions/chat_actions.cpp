// Who may speak in the world chat, and the moderators' commands.

#include "engine/core/text_util.h"
#include "game/shell/rules/chat_rules.h"
#include "standin/server/action.h"

namespace lantern::standin {
namespace {

// Decides who may post in the world chat and lets moderators block or unblock other players by
// nickname. AllowMessage stores nothing: it checks the sender's block flag, stage progress and
// message length, and passes or refuses. The four moderator commands share Moderate, which checks
// the caller's grade, finds the target account and applies a small change function to it.
void AllowMessage(Call& call) {
    Require(call.Info().chatBlock < 1, "chatBlock");
    Require(call.Info().clearedStageNum >= kChatStage, "아직 채팅을 할 수 없습니다.");
    const std::string& message = call.request.Text("message");
    Require(!message.empty() && Utf16Length(message) <= kLongestChatMessage);
}

void Moderate(Call& call, void (*change)(Account&)) {
    Require(call.Info().devGrade >= 1, "권한이 없습니다.");
    const auto userIdx = call.accounts.Owner("nickname", call.request.Text("userNickName"));
    Require(userIdx.has_value(), "그런 이름의 플레이어가 없습니다.");
    // The moderator's own account is saved after the action, over any other copy.
    if (*userIdx == call.Info().userIdx) return change(call.Player());

    // Another player's account has to be saved here, because only the caller's own is saved after
    // the action.
    const auto account = call.accounts.Load(*userIdx);
    change(*account);
    call.accounts.Save(*account);
}

template <bool blocked>
void SetChatBlock(Call& call) {
    // The flag is a template parameter because a lambda that captured it could not convert to the
    // plain function pointer Moderate takes.
    Moderate(call, [](Account& account) { account.userInfo.chatBlock = blocked ? 1 : 0; });
}

template <bool blocked>
void SetGameBlock(Call& call) {
    // Admit in the login actions reads this flag and refuses the login with "gameBlock".
    Moderate(call, [](Account& account) { account.blocked = blocked; });
}

const Action kActions[] = {
    {"/chat", AllowMessage},
    {"/chatBlock", SetChatBlock<true>},
    {"/chatAllow", SetChatBlock<false>},
    {"/gameBlock", SetGameBlock<true>},
    {"/gameAllow", SetGameBlock<false>},
};

}  // namespace
}  // namespace lantern::standin
