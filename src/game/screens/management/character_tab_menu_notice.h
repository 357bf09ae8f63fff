#pragma once

#include "game/screens/roster/character_view.h"

namespace lantern {

/// The dot on a tab of the management frame: a free soul-stone charge is waiting, or the character is idle.
class CharacterTabMenuNotice : public CharacterView {
public:
    MEMBER_ENUM(NoticeType, Equipment, Evolution, Skill, Adventure);

    NoticeType noticeType = NoticeType::Equipment;
    Ref<GameObject> iconNotice;
    FIELDS(CharacterTabMenuNotice, CharacterView, noticeType, iconNotice)

    void RefreshInfos() override { RefreshNotice(); }

protected:
    void Awake() override;
    void Follow(AttributeContainer& attr) override;

private:
    void RefreshNotice();
};

}  // namespace lantern
