#include "game/equipment/waiting_item_requests.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "game/profile/http_network_manager.h"

namespace lantern {
namespace {

using Request = HttpNetworkManager::NetworkReqData;

/// Each mark is owned by its request, and expires with it however the request ends.
struct Mark {};
std::vector<std::weak_ptr<Mark>> displacingEquips;

std::deque<Request>& Queue() {
    return HttpNetworkManager::instance->reqQueue;
}

bool IsOneOf(const Request& request, std::initializer_list<std::string_view> paths) {
    return std::ranges::any_of(paths, [&](std::string_view path) { return request.path.ends_with(path); });
}

/// The key that holds a position in the inventory, if there is one.
const char* PositionKey(const Request& request) {
    if (IsOneOf(request, {"/equipItem"})) return "invenIdx";
    if (IsOneOf(request, {"/inheritItem"})) return "idx";
    const bool addressed = IsOneOf(request, {"/upgradeItem", "/sellItem", "/modifyItem", "/enchantItem"});
    return addressed && request.data.At("myCharacterIdx").AsInt() < 0 ? "idx" : nullptr;
}

bool TakesFromInventory(const Request& request) {
    return PositionKey(request) && IsOneOf(request, {"/equipItem", "/inheritItem", "/sellItem"});
}

/// By how many items the inventory here is ahead of the server's.
int PendingGrowth() {
    auto growth = std::ranges::count_if(displacingEquips, [](const auto& mark) { return !mark.expired(); });
    for (const Request& request : Queue()) {
        if (IsOneOf(request, {"/unequipItem"})) ++growth;
        if (TakesFromInventory(request)) --growth;
    }
    return static_cast<int>(growth);
}

}  // namespace

bool IsRequestWaiting(std::string_view actionPath) {
    return std::ranges::any_of(Queue(), [&](const Request& request) { return IsOneOf(request, {actionPath}); });
}

void WithdrawItemRequests(const Json& refusal) {
    std::vector<Promise<Json>> withdrawn;
    std::erase_if(Queue(), [&](const Request& request) {
        const bool namesAnItem = IsOneOf(request, {"/equipItem", "/unequipItem", "/upgradeItem", "/sellItem",
                                                   "/inheritItem", "/modifyItem", "/enchantItem"});
        if (namesAnItem) withdrawn.insert(withdrawn.begin(), request.promise);
        return namesAnItem;
    });
    for (const auto& promise : withdrawn) promise.Resolve(refusal);
}

void NoteDisplacingEquip() {
    // Once networking has ended nothing is queued.
    if (Queue().empty()) return;
    std::erase_if(displacingEquips, [](const auto& mark) { return mark.expired(); });
    const auto mark = std::make_shared<Mark>();
    displacingEquips.push_back(mark);
    Queue().back().promise.Then([mark](const Json&) {});
}

int MakeRoomForGrantedItem(int size) {
    // Starts at the end of the server's inventory, and follows the item through the waiting requests.
    int position = size - PendingGrowth();
    for (Request& request : Queue()) {
        const char* key = PositionKey(request);
        if (!key) continue;
        const int named = request.data.At(key).AsInt();
        if (named >= position) {
            request.data.Set(key, named + 1);
        } else if (TakesFromInventory(request)) {
            --position;
        }
    }
    return std::clamp(position, 0, size);
}

}  // namespace lantern
