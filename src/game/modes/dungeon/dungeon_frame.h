/*
 * Declares the dungeon menu, whose state is a page, the dungeon clicked last and the ticket's shop
 * row. Page and button position together give a dungeon's number through `DungeonAt`, and page
 * changes pass through `TurnTo`.
 */
#pragma once

#include <string>

#include "game/foundation/screens/base_frame.h"

namespace lantern {

class PopupConfirm;
class PopupStartDungeon;
class Text;
class ToggleFrameButton;
struct ShopCsvData;
enum class DungeonType;

/// The dungeon menu: the dungeons page by page, the way into the defence dungeon, and the sale of keys.
class DungeonFrame : public BaseFrame {
public:
    // Should match the number of buttons under `dungeonButtonsParent`: with fewer, some dungeons
    // would have no button, and with more, pages would overlap.
    static constexpr int kDungeonsPerPage = 25;

    /// The menu button that opens this frame.
    Ref<ToggleFrameButton> buttonDungeon;
    Ref<Button> buttonPrev;
    Ref<Button> buttonNext;
    Ref<Button> buttonStartDefense;
    Ref<Button> buttonDungeonHelp;
    Ref<Button> buttonBuyDungeonTicket;
    Ref<PopupConfirm> popupDungeonHelp;
    Ref<PopupConfirm> popupBuyDungeonTicket;
    Ref<PopupStartDungeon> popupStartDungeon;
    /// Holds one page's buttons.
    Ref<GameObject> dungeonButtonsParent;
    Ref<Text> textDungeonTicketPrice;
    Ref<Text> textDungeonTicket;
    Ref<Text> textDefenseTicket;
    FIELDS(DungeonFrame, BaseFrame, buttonDungeon, buttonPrev, buttonNext, buttonStartDefense, buttonDungeonHelp,
           buttonBuyDungeonTicket, popupDungeonHelp, popupBuyDungeonTicket, popupStartDungeon, dungeonButtonsParent,
           textDungeonTicketPrice, textDungeonTicket, textDefenseTicket)

    /// Starts the dungeon that was clicked last.
    void OnClickConfirm() override;

private:
    void Awake() override;
    void OnEnable() override;

    void RefreshDungeons();
    // Pages and positions count from 0, dungeons from 1: page 2, position 4 is 2 * 25 + 4 + 1 =
    // 55.
    int DungeonAt(int idx) const { return currentPageIdx_ * kDungeonsPerPage + idx + 1; }
    // May ask for page -1, which `TurnTo` clamps.
    void OnClickPrev() { TurnTo(currentPageIdx_ - 1); }
    void OnClickNext() { TurnTo(currentPageIdx_ + 1); }
    void TurnTo(int pageIdx);
    void OnClickDungeon(int idx);
    void OnClickDungeonHelp();
    void OnClickStartDefense();
    void Enter(int dungeonNum, DungeonType type);

    void OnChangeDungeonTicket(int value);
    void OnChangeDefenseTicket(const std::string& key, int value);
    void RefreshTextDungeonTicketPrice();
    void OnClickBuyDungeonTicket();
    void OnClickBuyTicketConfirm();

    std::vector<Ref<Button>> dungeonButtons_;
    int currentPageIdx_ = 0;
    // Stays 0, which is no dungeon, until a button is clicked.
    int currentDungeonNum_ = 0;
    // Looked up once in `Awake`, and null if the product is not found.
    const ShopCsvData* shopData_ = nullptr;
};

}  // namespace lantern
