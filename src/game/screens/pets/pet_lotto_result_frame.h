#pragma once

#include "game/foundation/screens/base_frame.h"

namespace lantern {

class Image;
class Text;

/// Shows whose fragments a pouch held, and how many.
class PetLottoResultFrame : public BaseFrame {
public:
    Ref<Text> textName, textCount;
    Ref<Image> imageIcon;
    FIELDS(PetLottoResultFrame, BaseFrame, textName, textCount, imageIcon)

    /// Also opens it.
    void SetResult(const std::string& uniqueId, int count);
};

}  // namespace lantern
