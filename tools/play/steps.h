#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/core/error.h"
#include "play/playthrough.h"
#include "play/scenario.h"

namespace lantern {

/// What the steps of a scenario work on, from one start of the game to its end.
struct Run {
    Playthrough& game;
    std::string pictureFolder;
    /// For the next `random` step.
    unsigned seed = 0;
    /// Parts of the errors that were announced and have not come yet, and of all that were announced.
    std::vector<std::string> errorsAwaited;
    std::vector<std::string> errorsAllowed;
    /// By path, how many requests had gone out when it was last checked.
    std::map<std::string, std::size_t> requestsChecked;
};

/// Does what a line says, and throws when it cannot be done or does not hold.
using Step = std::function<void(Run&)>;

/// Throws for an unknown step or wrong words, so that a typing mistake shows before anything is played.
Step ParseStep(const std::string& name, StepWords& words);

glm::ivec2 ParseSize(StepWords& words);

}  // namespace lantern
