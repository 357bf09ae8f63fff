#pragma once

#include <string>
#include <vector>

#include "play/steps.h"

namespace lantern {

/// Plays a scenario file. Each start of the game gets a process of its own, because the game keeps state
/// for the life of its process and a `restart` must lose it.
class ScenarioRunner {
public:
    /// Reads and checks the whole file; a mistake throws, naming the file and line.
    ScenarioRunner(const std::string& file, Playthrough::Options options, std::string pictureFolder);

    /// Returns whether every step held. A failure is printed with its line, and leaves a picture.
    /// The calling process must have one thread, and must not have run the game itself.
    bool Play();

private:
    struct Line {
        std::string place;
        /// None for `restart`.
        Step step;
    };
    struct Progress;

    /// Takes in the steps that say how the game starts.
    bool ParseSetUp(const std::string& name, StepWords& words);
    bool PlayUntilRestart(Progress& progress) const;
    void PlaySteps(Run& run, ContainedErrors& errors, Progress& progress) const;
    void ShowFailure(Playthrough& game) const;

    Playthrough::Options options_;
    std::string pictureFolder_;
    std::vector<Line> lines_;
};

}  // namespace lantern
