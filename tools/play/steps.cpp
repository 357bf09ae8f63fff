/*
 * Turns the words of a scenario line into a Step, a function that acts on a Run later. ParseStep
 * finds the name in kSteps and calls the parser there, which reads and checks its words at once
 * and captures the results, so that mistakes in a line show before play. The returned Step then
 * drives the game, its HTTP layer or its server, or checks a condition and throws when it does not
 * hold. Steps share state through Run: the seed, the announced errors and the marks in the log of
 * requests.
 */
#include "play/steps.h"

#include <filesystem>

#include "engine/core/log.h"
#include "engine/core/text_util.h"
#include "engine/scene/screen.h"
#include "engine/ui/control.h"
#include "game/character/attribute_container.h"
#include "game/profile/user.h"
#include "platform/platform.h"
#include "play/agreement.h"
#include "play/idle_watch.h"
#include "play/random_player.h"
#include "play/scripted_http.h"
#include "standin/server_process.h"

namespace lantern {
namespace {

/// How long a check waits for what the last action set off.
constexpr double kGraceSeconds = 2;

double ParseSeconds(StepWords& words) {
    return words.Number("the number of seconds", 0, 1e6);
}

// x is read in a statement of its own, because C++ does not fix the order in which the arguments
// of one call are evaluated, and the words must be taken from left to right.
Vec2 ParsePoint(StepWords& words) {
    const double x = words.Number("x", -1e4, 1e4);
    return Vec2(x, words.Number("y", -1e4, 1e4));
}

// Takes a quoted text, a path, or a text followed by "in" and a path, each with an optional "nth".
// So `"OK" in Dialog nth 2` gives the text OK, the path Dialog and nth 2. Without a quoted text
// the path is required.
Target ParseTarget(StepWords& words) {
    Target target;
    if (words.NextIsQuoted()) target.text = words.Text("");
    if (!target.text || words.Take("in")) target.path = words.Text("a path or a quoted text");
    if (words.Take("nth")) target.nth = static_cast<int>(words.Number("nth", 1, 1e6));
    return target;
}

/// Waits until the target shows, or until it does not.
Step Await(const Target& target, bool shown, double seconds) {
    // The condition holds when "nothing found" differs from `shown`: for `until` an empty result
    // keeps it waiting, for `gone` a result that is not empty does. The search runs anew on each
    // look, since objects come and go while the game plays.
    return [=](Run& run) {
        if (run.game.WaitUntil(seconds, [&] { return SearchShown(target).empty() != shown; })) return;
        if (shown) throw Error("{} does not show", target.Describe());
        throw Error("{} shows, at {}", target.Describe(), SearchShown(target).at(0).object->Path());
    };
}

// The seconds are optional and come last; without them the step waits up to 10.
Step AwaitTimed(StepWords& words, bool shown) {
    const Target target = ParseTarget(words);
    return Await(target, shown, words.AtEnd() ? 10 : ParseSeconds(words));
}

// Counts with Search rather than SearchShown, so rows that are scrolled out of view count too. It
// looks once and does not wait.
Step Count(StepWords& words) {
    const auto wanted = static_cast<std::size_t>(words.Number("the count", 0, 1e6));
    return [wanted, target = ParseTarget(words)](Run&) {
        if (const auto found = Search(target).size(); found != wanted)
            throw Error("there are {} of {}", found, target.Describe());
    };
}

// Looks at the first match only. The control is sought from the matched object upwards, so a text
// inside a button can stand for the button. The error names the state that was found, which is the
// opposite of the wanted one.
Step Interactable(StepWords& words, bool wanted) {
    return [wanted, target = ParseTarget(words)](Run&) {
        const auto matches = SearchShown(target);
        if (matches.empty()) throw Error("{} does not show", target.Describe());
        const auto control = matches[0].object->GetComponentInParent<Control>();
        if (!control) throw Error("{} is no control", target.Describe());
        if (control->Answers() != wanted)
            throw Error("{} is {}", control->Owner().Path(), wanted ? "disabled" : "enabled");
    };
}

// Looks only at requests that went out since the last successful check of the same path. If three
// requests were in the log at that check, the mark is 3 and the next search begins at index 3.
// Each path has its own mark, so checking one does not use up the requests of another.
Step Requested(StepWords& words, bool wanted) {
    const std::string path = words.Text("the request's path");
    if (!path.starts_with('/')) throw Error("a request's path begins with '/'");
    return [=, part = words.TextOr("")](Run& run) {
        const auto& sent = run.game.Http().sent;
        std::size_t& checked = run.requestsChecked[path];
        // `sent` allows the game two seconds to send the request, while `unsent` passes 0 and
        // judges by what has gone out so far.
        const bool found = run.game.WaitUntil(wanted ? kGraceSeconds : 0, [&] {
            return std::any_of(sent.begin() + checked, sent.end(), [&](const ScriptedHttp::Sent& request) {
                return request.path == path && request.body.find(part) != std::string::npos;
            });
        });
        if (found != wanted)
            throw Error("{} {}{} since the last check", path, found ? "went out" : "did not go out",
                        part.empty() ? "" : " with " + part);
        // The mark moves to the end of the log, not just past the match, so further matching
        // requests before this point count as checked as well. A check that throws leaves the mark
        // where it was.
        checked = sent.size();
    };
}

/// Checks one of the game's records of what it asked of the machine, and empties it.
Step Recorded(StepWords& words, std::vector<std::string> Playthrough::*record) {
    // The record is taken out before the search, so entries are used up whether or not they match.
    // Two checks in a row need a new entry for the second one, and entries that led up to a match
    // are gone with it.
    return [record, part = words.Text("what to look for")](Run& run) {
        const auto entries = std::exchange(run.game.*record, {});
        if (std::ranges::none_of(entries, [&](const std::string& entry) { return entry.find(part) != entry.npos; }))
            throw Error("'{}' is not among [{}]", part, fmt::format("{}", fmt::join(entries, ", ")));
    };
}

// The key is looked up while parsing, so an unknown name fails before the game starts.
Step PressKey(StepWords& words) {
    static const std::map<std::string, Key> keys = {
        {"enter", Key::Enter}, {"backspace", Key::Backspace}, {"delete", Key::Delete}, {"left", Key::Left},
        {"right", Key::Right}, {"home", Key::Home},           {"end", Key::End}};
    const std::string name = words.Text("the key");
    if (!keys.contains(name)) throw Error("there is no key '{}'", name);
    return [key = keys.at(name)](Run& run) { run.game.Press(key); };
}

// Takes a span to add to the clock or a time of day to move to. "+2h" is cut to "2" and multiplied
// by 3600, which gives 7200 seconds. A span whose number cannot be read falls through to the error
// at the end.
Step MoveClock(StepWords& words) {
    static const std::map<char, double> units = {{'s', 1}, {'m', 60}, {'h', 3600}, {'d', 86400}};
    const std::string text = words.Text("a span such as +2h or a time such as 23:59:50");
    if (text.starts_with('+') && units.contains(text.back())) {
        if (const auto amount = ParseNumber(text.substr(1, text.size() - 2)))
            return [seconds = *amount * units.at(text.back())](Run& run) {
                // The clock is read when the step runs, so the span counts from the game's time at
                // that moment and not from when the line was parsed.
                run.game.SetClock(WallClock::Now().AddSeconds(seconds));
            };
    } else if (const auto time = DateTime::TryParse("2000-01-01 " + text, 0)) {
        // The date put in front only makes the text parse; what is kept is the time since
        // midnight, 86390 seconds for 23:59:50.
        return [intoDay = time->SecondsSince(time->Date())](Run& run) {
            const DateTime today = WallClock::Now().Date().AddSeconds(intoDay);
            // A time of day moves the clock forward, never back. At 20:00, a step to 08:00 leads
            // to the next morning, and a step to exactly the present time goes a full day ahead.
            run.game.SetClock(today > WallClock::Now() ? today : today.AddDays(1));
        };
    }
    throw Error("'{}' is neither a span such as +2h nor a time such as 23:59:50", text);
}

/// Fails once the game has run for longer than a span such as 30m since it started.
Step PlayedWithin(StepWords& words) {
    // Days are not among the units here, unlike in MoveClock.
    static const std::map<char, double> units = {{'s', 1}, {'m', 60}, {'h', 3600}};
    const std::string text = words.Text("a span such as 30m or 8h");
    // The test for an empty text comes first because back() must not be called on one. "30m" gives
    // 30 times 60, so 1800 seconds.
    const auto amount =
        text.empty() || !units.contains(text.back()) ? std::nullopt : ParseNumber(text.substr(0, text.size() - 1));
    if (!amount) throw Error("'{}' is not a span such as 30m or 8h", text);
    return [=, seconds = *amount * units.at(text.back())](Run& run) {
        if (const double played = run.game.PlayedSeconds(); played > seconds)
            throw Error("the game has run for {:.0f} s, longer than {}", played, text);
    };
}

Step SwitchServer(StepWords& words) {
    if (words.Take("stop")) return [](Run& run) { run.game.Server().Stop(); };
    if (words.Take("start")) return [](Run& run) { run.game.Server().Start(); };
    throw Error("server takes stop or start");
}

/// Pairs of a name and a value, which is JSON or else a text.
Json ParseFields(StepWords& words) {
    // The loop runs at least once, so a line without any pair fails on its first field. For `level
    // 5 name Bob` the 5 is stored as a JSON number, while Bob does not parse as JSON and is stored
    // as a text.
    Json fields = Json::Object();
    do {
        const std::string key = words.Text("a field");
        const std::string value = words.Text(fmt::format("the value of {}", key));
        fields.Set(key, Json::TryParse(value).value_or(value));
    } while (!words.AtEnd());
    return fields;
}

// The first word picks the form, and each form reads the rest in its own way. The user's id is
// asked for only when the step runs, as there is no game while parsing.
Step ControlServer(StepWords& words) {
    if (words.Take("set"))
        return [fields = ParseFields(words)](Run& run) { run.game.Server().EditAccount(run.game.UserId(), fields); };
    if (words.Take("push"))
        return [fields = ParseFields(words)](Run& run) { run.game.Server().PushFields(run.game.UserId(), fields); };
    if (words.Take("character"))
        return [id = words.Text("the girl's id")](Run& run) { run.game.Server().PushCharacter(run.game.UserId(), id); };
    if (words.Take("notice")) {
        const std::string message = words.Text("the message");
        // The message has been read by now, so the seconds are the words that follow it.
        return [message, seconds = ParseSeconds(words)](Run& run) {
            run.game.Server().PushNotice(run.game.UserId(), message, seconds);
        };
    }
    if (words.Take("refuse")) {
        const std::string action = words.Take("any") ? "" : words.Text("the request's path, or any");
        const std::string reason = words.Text("the reason");
        // Without a count the refusal is asked for once.
        const int times = words.AtEnd() ? 1 : static_cast<int>(words.Number("how often", 1, 1e6));
        return [=](Run& run) { run.game.Server().RefuseNext(action, reason, times); };
    }
    throw Error("control takes set, push, character, notice or refuse");
}

Step Shot(StepWords& words) {
    const std::string name = words.Text("the picture's name");
    if (!name.ends_with(".png")) throw Error("a picture's name ends in .png");
    return [=](Run& run) {
        const std::string path = std::filesystem::path(run.pictureFolder) / name;
        run.game.SavePicture(path);
        fmt::print("saved {}\n", path);
    };
}

// All remaining words are passed on as further fields for the comparison, and the error lists each
// difference on a line of its own.
Step Agrees(StepWords& words) {
    std::vector<std::string> furtherFields;
    while (!words.AtEnd()) furtherFields.push_back(words.Text(""));
    return [=](Run& run) {
        const auto differences = DifferencesFromServer(run.game, furtherFields);
        if (!differences.empty())
            throw Error("the game and the server disagree:\n  {}", fmt::format("{}", fmt::join(differences, "\n  ")));
    };
}

// Waits until the active characters are exactly those listed. Order does not matter, but one too
// many fails as much as one missing, and a line without ids waits for an empty field.
Step Fields(StepWords& words) {
    constexpr double kLongestBattle = 120;
    std::vector<std::string> wanted;
    while (!words.AtEnd()) wanted.push_back(words.Text(""));
    return [=](Run& run) {
        std::vector<std::string> fielded;
        const auto asWanted = [&] {
            // The list is filled anew at each look, since the condition runs many times. After a
            // time-out it still holds the result of the last look, which the error reports.
            fielded.clear();
            for (const auto& [id, attr] : User::instance->myAttrs) {
                if (attr->Owner().ActiveInHierarchy()) fielded.push_back(id);
            }
            return std::ranges::is_permutation(fielded, wanted);
        };
        if (!run.game.WaitUntil(kLongestBattle, asWanted))
            throw Error("the girls on the field are {}", fmt::format("{}", fmt::join(fielded, " ")));
    };
}

Step PlayAtRandom(StepWords& words) {
    const auto actions = static_cast<int>(words.Number("the number of actions", 1, 1e6));
    using enum RandomPlayer::Network;
    // Without either word the network stays sound.
    const RandomPlayer::Network network = words.Take("hostile") ? Hostile : words.Take("flaky") ? Flaky : Sound;
    // Each use takes the next seed, so two such steps in one run play differently, while a run
    // that starts from the same seed repeats. LoseReplies and SpoilReplies draw from the same
    // counter, so adding one of them shifts the seeds of the steps after it.
    return [=](Run& run) { RandomPlayer(run.game, run.seed++, network).Play(actions); };
}

Step LoseReplies(StepWords& words) {
    if (words.Take("off")) return [](Run& run) { run.game.Http().SetFlaky(0); };
    if (!words.Take("on")) throw Error("flaky takes on or off");
    // With `on` alone the percentage is 100, which loses every reply.
    const int percent = words.AtEnd() ? 100 : static_cast<int>(words.Number("the percentage lost", 1, 100));
    return [percent](Run& run) { run.game.Http().SetFlaky(percent, run.seed++); };
}

/// While replies are spoiled, the game may contain errors.
Step SpoilReplies(StepWords& words) {
    if (words.Take("off"))
        return [](Run& run) {
            // An empty function switches the spoiling off, because ScriptedHttp::Deliver tests it
            // before the call.
            run.game.Http().beforeReplying = {};
            // Removes every equal entry, so one `off` undoes several `on` steps.
            std::erase(run.errorsAllowed, "");
        };
    if (!words.Take("on")) throw Error("hostile-replies takes on or off");
    const int percent = words.AtEnd() ? 100 : static_cast<int>(words.Number("the percentage spoiled", 1, 100));
    return [percent](Run& run) {
        // A std::function must be copyable, and its copies have to go on with the same
        // HostileReplies; the shared pointer gives both and keeps it alive as long as the callback
        // is set.
        const auto hostile = std::make_shared<HostileReplies>(run.seed++, percent);
        run.game.Http().beforeReplying = [hostile](const std::string& path, HttpResponse& response) {
            // Only replies without a connection error get here, since Deliver skips beforeReplying
            // for the others.
            response.body = hostile->Spoil(response.body);
            if (!hostile->changes.empty()) LogInfo("spoiled {}: {}", path, fmt::join(hostile->changes, "; "));
        };
        run.errorsAllowed.push_back("");
    };
}

Step Idle(StepWords& words) {
    const auto hours = static_cast<int>(words.Number("the number of game hours", 1, 1000));
    return [=](Run& run) {
        fmt::print("{}\n", IdleTableHeader());
        // Prints each sample as it comes and flushes it, so that the table can be followed while a
        // long run goes on.
        const auto samples = WatchIdle(run.game, hours, [](const IdleSample& sample) {
            fmt::print("{}\n", IdleTableRow(sample));
            std::fflush(stdout);
        });
        // The log of requests starts again.
        run.requestsChecked.clear();
        // Checked only after all hours are over, so the whole table is printed first. The error
        // names the first hour in which no stage ended.
        if (const auto stuck = std::ranges::find(samples, 0U, &IdleSample::stagesEnded); stuck != samples.end())
            throw Error("no stage ended in game hour {}", stuck->hour);
#ifdef __SANITIZE_ADDRESS__
        // AddressSanitizer holds freed memory back for a while and adds its own, so the process's
        // memory says little about leaks in such a build.
        constexpr bool kMemoryMeans = false;
#else
        constexpr bool kMemoryMeans = true;
#endif
        if (const auto growth = IdleGrowth(samples, kMemoryMeans); !growth.empty())
            throw Error("idling leaks: {}", fmt::format("{}", fmt::join(growth, "; ")));
    };
}

// The replies become errors that the next Poll delivers, as the hold ends with them. With no reply
// held the step throws, so a scenario that drops before the request went out does not pass
// unnoticed.
void Drop(Run& run) {
    if (!run.game.Http().IsHoldingAReply()) throw Error("no reply is being held");
    run.game.Http().Drop();
    run.game.Settle();
}

// Unlike Drop, this lets the game have the server's real replies.
void Release(Run& run) {
    if (!run.game.Http().IsHoldingAReply()) throw Error("no reply is being held");
    run.game.Http().Release();
    run.game.Settle();
}

void Quits(Run& run) {
    if (!run.game.WaitUntil(kGraceSeconds, [] { return Platform::Current().quitRequested; }))
        throw Error("the game does not quit");
}

using Words = StepWords&;

// clang-format off
const std::map<std::string, Step (*)(Words)> kSteps = {
    {"tap", [](Words words) -> Step { return [target = ParseTarget(words)](Run& run) { run.game.Tap(target); }; }},
    {"tap-at", [](Words words) -> Step { return [point = ParsePoint(words)](Run& run) { run.game.TapAt(point); }; }},
    {"press", [](Words words) -> Step {
        const Target target = ParseTarget(words);
        return [target, seconds = ParseSeconds(words)](Run& run) { run.game.Tap(target, seconds); };
    }},
    {"drag", [](Words words) -> Step {
        const Target target = ParseTarget(words);
        return [target, way = ParsePoint(words)](Run& run) { run.game.Drag(target, way); };
    }},
    {"drag-at", [](Words words) -> Step {
        // Four numbers: the first two are the starting point and the last two the way. `drag-at
        // 100 400 0 -300` starts at (100, 400) and moves by (0, -300).
        const Vec2 point = ParsePoint(words);
        return [point, way = ParsePoint(words)](Run& run) { run.game.DragAt(point, way); };
    }},
    {"scroll-to", [](Words words) -> Step {
        return [target = ParseTarget(words)](Run& run) { run.game.ScrollTo(target); };
    }},
    {"type", [](Words words) -> Step { return [text = words.Text("the text")](Run& run) { run.game.Type(text); }; }},
    {"key", PressKey},
    {"random", PlayAtRandom},
    {"back", [](Words) -> Step { return [](Run& run) { run.game.Press(Key::Escape); }; }},
    {"size", [](Words words) -> Step { return [size = ParseSize(words)](Run&) { Screen::Current().pixels = size; }; }},

    {"wait", [](Words words) -> Step { return [seconds = ParseSeconds(words)](Run& run) { run.game.Wait(seconds); }; }},
    {"until", [](Words words) { return AwaitTimed(words, true); }},
    {"gone", [](Words words) { return AwaitTimed(words, false); }},
    {"clock", MoveClock},
    {"idle", Idle},
    {"played-within", PlayedWithin},

    {"see", [](Words words) { return Await(ParseTarget(words), true, 0); }},
    {"absent", [](Words words) { return Await(ParseTarget(words), false, 0); }},
    {"count", Count},
    {"enabled", [](Words words) { return Interactable(words, true); }},
    {"disabled", [](Words words) { return Interactable(words, false); }},
    {"sent", [](Words words) { return Requested(words, true); }},
    {"unsent", [](Words words) { return Requested(words, false); }},
    {"opened", [](Words words) { return Recorded(words, &Playthrough::linksOpened); }},
    {"heard", [](Words words) { return Recorded(words, &Playthrough::soundsPlayed); }},
    {"agrees", Agrees},
    {"fields", Fields},
    {"quits", [](Words) -> Step { return Quits; }},
    {"expect-error", [](Words words) -> Step {
        // Has to stand before the step that causes the error, because the announcement is made
        // when this step runs.
        return [part = words.Text("a part of the error")](Run& run) {
            run.errorsAwaited.push_back(part);
            run.errorsAllowed.push_back(part);
        };
    }},

    {"hostile-replies", SpoilReplies},
    {"flaky", LoseReplies},
    {"hold", [](Words words) -> Step { return [path = words.TextOr("")](Run& run) { run.game.Http().Hold(path); }; }},
    {"release", [](Words) -> Step { return Release; }},
    {"drop", [](Words) -> Step { return Drop; }},
    {"server", SwitchServer},
    {"control", ControlServer},

    {"shot", Shot},
    {"dump", [](Words) -> Step { return [](Run&) { fmt::print("{}", DescribeScreen()); }; }},
};
// clang-format on

}  // namespace

// Only reads the line; nothing touches the game until the returned Step is called. `words` is
// moved on by what the parser takes, and words it leaves over are not looked at here.
Step ParseStep(const std::string& name, StepWords& words) {
    const auto found = kSteps.find(name);
    if (found == kSteps.end()) throw Error("there is no step '{}'; docs/scenarios.md lists them", name);
    return found->second(words);
}

// Width comes first, read in its own statement for the same reason as in ParsePoint. Fractions are
// cut off on the way to whole pixels.
glm::ivec2 ParseSize(StepWords& words) {
    const double width = words.Number("the width", 64, 4096);
    return glm::ivec2(width, words.Number("the height", 64, 4096));
}

}  // namespace lantern
