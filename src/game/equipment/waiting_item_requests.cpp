/*
 * Inspects and edits the network manager's queue so that the inventory positions named by waiting
 * item requests stay right when a granted item arrives. Small helpers classify a request by the
 * end of its path and work out which position it names and how it changes the inventory's length.
 * PlaceGrantedItem undoes those changes to get back to the server's list, then replays them
 * request by request. Notes from NoteLastRequest supply what a body lacks, such as the checkpoint
 * for taking an action back.
 */
#include "game/equipment/waiting_item_requests.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "engine/core/raised_flag.h"
#include "game/foundation/rules/game_const.h"
#include "game/profile/http_network_manager.h"

namespace lantern {
namespace {

using Request = HttpNetworkManager::NetworkReqData;

std::deque<Request>& Queue() {
    return HttpNetworkManager::instance->reqQueue;
}

// The leading slash matters: a bare "equipItem" would also match a path that ends in
// "/unequipItem".
bool IsOneOf(const Request& request, std::initializer_list<std::string_view> paths) {
    return std::ranges::any_of(paths, [&](std::string_view path) { return request.path.ends_with(path); });
}

/// The key that holds a position in the inventory, if there is one.
const char* PositionKey(const Request& request) {
    if (IsOneOf(request, {"/equipItem"})) return "invenIdx";
    if (IsOneOf(request, {"/inheritItem"})) return "idx";
    const bool addressed = IsOneOf(request, {"/upgradeItem", "/sellItem", "/modifyItem", "/enchantItem"});
    // Only a negative myCharacterIdx makes idx an inventory position. Otherwise the null key keeps
    // PlaceGrantedItem from shifting it.
    return addressed && request.data.At("myCharacterIdx").AsInt() < 0 ? "idx" : nullptr;
}

// Upgrade, modify and enchant requests can name a position too, but the item stays in its cell.
bool TakesFromInventory(const Request& request) {
    return PositionKey(request) && IsOneOf(request, {"/equipItem", "/inheritItem", "/sellItem"});
}

ItemRequestNote NoteOf(const Request& request) {
    const auto* note = std::any_cast<ItemRequestNote>(&request.note);
    return note ? *note : ItemRequestNote();
}

/// By how many items it lengthens the inventory.
int GrowthOf(const Request& request) {
    // A plain equip gives 0 - 1 = -1, one that displaces an item 1 - 1 = 0, and an unequip 1.
    const bool appends = IsOneOf(request, {"/unequipItem"}) || NoteOf(request).displaces;
    return (appends ? 1 : 0) - (TakesFromInventory(request) ? 1 : 0);
}

}  // namespace

bool IsRequestWaiting(std::string_view actionPath) {
    return std::ranges::any_of(Queue(), [&](const Request& request) { return IsOneOf(request, {actionPath}); });
}

void WithdrawItemRequests(const Json& refusal, std::size_t firstRequest) {
    // A withdrawn sale goes back to its own checkpoint, which must leave the requests before it alone.
    static bool withdrawing = false;
    if (withdrawing) return;
    const RaisedFlag guard(withdrawing);

    std::vector<Promise<Json>> withdrawn;
    // Runs from the back, so an erase moves only requests that were already checked.
    for (std::size_t index = Queue().size(); index-- > firstRequest;) {
        if (!IsOneOf(Queue()[index], {"/equipItem", "/unequipItem", "/upgradeItem", "/sellItem", "/inheritItem",
                                      "/modifyItem", "/enchantItem"}))
            continue;
        withdrawn.push_back(Queue()[index].promise);
        Queue().erase(Queue().begin() + static_cast<std::ptrdiff_t>(index));
    }
    // Resolved only after the queue has been cut, since a handler may touch the queue itself.
    for (const auto& promise : withdrawn) promise.Resolve(refusal);
}

void NoteLastRequest(ItemRequestNote note) {
    // Once networking has ended nothing is queued.
    if (!Queue().empty()) Queue().back().note = std::move(note);
}

bool PlaceGrantedItem(std::vector<Shared<ItemInfo>>& inventory, const Shared<ItemInfo>& item) {
    // Starts at the end of the server's inventory, and follows the item through the waiting requests.
    int position = static_cast<int>(inventory.size());
    // With 10 items here and one unequip waiting, the server has 9, so the item belongs at index
    // 9, before the unequipped one.
    for (const Request& request : Queue()) position -= GrowthOf(request);
    if (position >= GameConst::MaxItemCount) return false;

    // The server's item count with the granted item, carried forward through each request.
    int count = position + 1;
    for (std::size_t index = 0; index < Queue().size(); ++index) {
        Request& request = Queue()[index];
        // This copy of the pointer keeps the checkpoint alive even if Restore drops the request
        // from the queue.
        const auto before = NoteOf(request).before;
        if (before) before->Insert(position, item);
        if ((count += GrowthOf(request)) > GameConst::MaxItemCount && before) {
            before->Restore(Json::Object({{"success", false}, {"failReason", "인벤토리에 빈칸이 부족합니다."}}), index);
            // Skips the insert at the end, because the checkpoint was given the item just above.
            return true;
        }
        const char* key = PositionKey(request);
        if (!key) continue;
        const int named = request.data.At(key).AsInt();
        // Both numbers describe the list as it is just before this request. With the item at 9, a
        // request that names 9 must now name 10, while a sale of 3 moves the item down to 8 for
        // the requests after it.
        if (named >= position) {
            request.data.Set(key, named + 1);
        } else if (TakesFromInventory(request)) {
            --position;
        }
    }
    inventory.insert(inventory.begin() + std::clamp(position, 0, static_cast<int>(inventory.size())), item);
    return true;
}

}  // namespace lantern
