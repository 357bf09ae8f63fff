// Looking after an account: its e-mail address, its key and its nickname.

#include <cctype>
#include <filesystem>
#include <ranges>

#include "engine/core/text_util.h"
#include "game/shell/rules/chat_rules.h"
#include "game/shell/rules/nickname_rules.h"
#include "platform/files.h"
#include "standin/server/action.h"
#include "standin/server/auth_key.h"
#include "standin/server/rewards.h"

namespace lantern::standin {
namespace {

// Both limits count UTF-16 units, so a character outside the basic plane, such as an emoji, counts
// as two.
constexpr std::size_t kShortestNickname = 2;
constexpr std::size_t kLongestNickname = 12;

bool IsOneLine(std::string_view text) {
    // Decoded first, so that the test sees whole characters rather than single bytes.
    return std::ranges::none_of(DecodeUtf8(text), IsControlCharacter);
}

/// Letters, digits, hyphens and any character beyond ASCII, so that names in other scripts pass.
bool IsNameCharacter(unsigned char character) {
    // The parameter is unsigned because `isalnum` is undefined for negative values, and so that
    // the bytes of multibyte UTF-8 characters compare as 0x80 or more.
    return std::isalnum(character) || character == '-' || character >= 0x80;
}

/// `name@host.example`: a name of the usual characters with no empty part between dots, and a host of at least two
/// labels, none of which starts or ends with a hyphen.
bool IsMailAddress(std::string_view address) {
    constexpr std::size_t kLongestAddress = 254;
    constexpr std::size_t kLongestName = 64;
    constexpr std::size_t kLongestLabel = 63;
    constexpr std::string_view kNameMarks = "!#$%&'*+/=?^_`{|}~";
    // Splits at the first @. A second one lands in the host, where `IsNameCharacter` refuses it.
    const auto at = address.find('@');
    if (address.size() > kLongestAddress || at == std::string_view::npos) return false;
    const std::string_view name = address.substr(0, at);
    const std::string_view host = address.substr(at + 1);
    const auto parts = [](std::string_view text) {
        std::vector<std::string_view> pieces;
        for (const auto piece : std::views::split(text, '.')) pieces.emplace_back(piece.begin(), piece.end());
        return pieces;
    };
    // Splitting an empty text gives no parts at all, so the loop below would let an empty name
    // through.
    if (name.empty() || name.size() > kLongestName) return false;
    for (const std::string_view part : parts(name)) {
        const bool fine = std::ranges::all_of(part, [&](unsigned char character) {
            return IsNameCharacter(character) ||
                   kNameMarks.find(static_cast<char>(character)) != std::string_view::npos;
        });
        // "a..b" splits into "a", "" and "b", and the empty middle part is refused. The same goes
        // for a dot at either end.
        if (part.empty() || !fine) return false;
    }
    const auto labels = parts(host);
    return labels.size() >= 2 && std::ranges::all_of(labels, [&](std::string_view label) {
               return !label.empty() && label.size() <= kLongestLabel && label.front() != '-' && label.back() != '-' &&
                      std::ranges::all_of(label, IsNameCharacter);
           });
}

void RegistEmail(Call& call) {
    UserInfo& info = call.Info();
    const std::string& address = call.request.Text("mailAddress");
    Require(!address.empty() && IsOneLine(address), "이메일을 정확하게 입력해주세요.");
    Require(IsMailAddress(address), "올바른 이메일 주소가 아닙니다.");
    // The old address is released before the new one is claimed, because `Claim` also refuses a
    // name that the same account holds. In the other order, registering the current address again
    // would fail.
    call.accounts.Release("email", info.email);
    Require(call.accounts.Claim("email", address, info.userIdx), "다른 계정에 등록된 이메일입니다.");
    info.email = address;
}

void GetAuthKey(Call& call) {
    IssueAuthKey(call);
    call.Reply("authKey", call.Info().authKey);
}

// Answers two paths, one of them open to callers who are not logged in, so it takes nothing from
// `call.Info()`. The ids in the reply belong to the owner of the key, who need not be the caller.
void LoadByKey(Call& call) {
    const auto account = AccountOfKey(call, call.request.Text("authKey"));
    Require(account != nullptr, "KEY에 해당하는 계정이 없습니다.");
    call.Reply("userId", account->userInfo.userId);
    call.Reply("loginKey", account->userInfo.loginKey);
}

/// No e-mail leaves the machine: each is a file in the outbox folder beside the database.
void GetKeyByEmail(Call& call) {
    const auto userIdx = call.accounts.Owner("email", call.request.Text("mailAddress"));
    Require(userIdx.has_value(), "등록되지 않은 이메일입니다.");
    const auto account = call.accounts.Load(*userIdx);
    const UserInfo& info = account->userInfo;

    const std::string outbox = call.database.Folder() + "/outbox";
    std::filesystem::create_directories(outbox);
    // The name is made of the second and the account number, so two requests for one account
    // within the same second share a file name.
    WriteFileAtomically(fmt::format("{}/{}-{}.txt", outbox, call.now.Format("yyyyMMdd-HHmmss"), info.userIdx),
                        fmt::format("To: {}\nSubject: 등불 행진 계정 KEY\n\n{}님의 계정 KEY는 {} 입니다.\n", info.email,
                                    info.userNickName, info.authKey));
}

void ChangeNick(Call& call) {
    // Puts the nickname prefix in front of the reason, for every refusal made directly in this
    // method.
    const auto require = [](bool condition, std::string_view reason) {
        Require(condition, fmt::format("{}{}", kNicknameRefusalPrefix, reason));
    };
    UserInfo& info = call.Info();
    const std::string& name = call.request.Text("newNickName");
    // The price depends on how many changes came before, so it is read before the count goes up.
    const int price = NicknamePrice(info.nickChangeCount);
    require(info.dia >= price, "보석이 부족합니다.");
    require(Utf16Length(name) >= kShortestNickname && Utf16Length(name) <= kLongestNickname,
            fmt::format("이름은 {}~{}자로 지어 주세요.", kShortestNickname, kLongestNickname));
    // Comparing with the trimmed text refuses blanks at either end instead of quietly removing
    // them.
    require(IsOneLine(name) && Trim(name) == name, "사용할 수 없는 이름입니다.");
    // The claim comes after the other checks because it already writes to the database. The
    // player's current nickname is refused here too, as it is still claimed.
    require(call.accounts.Claim("nickname", name, info.userIdx), "이미 사용 중인 이름입니다.");

    // The old name becomes free for others only once the new one is secured. It must be released
    // before `userNickName` is overwritten.
    call.accounts.Release("nickname", info.userNickName);
    Spend(info, RewardType::dia, price);
    info.userNickName = name;
    ++info.nickChangeCount;
    call.Withhold("nickChangeCount");
    call.Reply("newNickName", name);
}

// Entries that name no access get `Access::Player`.
const Action kActions[] = {
    {"/registEmail", RegistEmail},
    {"/getAuthKey", GetAuthKey},
    {"/loadData", LoadByKey},
    {"/loadFromKey", LoadByKey, Access::Anyone},
    {"/getKeyByEmail", GetKeyByEmail, Access::Anyone},
    {"/changeNick", ChangeNick},
};

}  // namespace
}  // namespace lantern::standin
