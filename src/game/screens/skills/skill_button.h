/*
 * Declares a row that shows one skill and reports clicks on it, while its view decides on
 * highlight, lock and stars.
 */
#pragma once

#include "engine/core/event.h"
#include "engine/scene/component.h"

namespace lantern {

class Button;
class Skill;
class Text;

/// One row of the skill tab.
class SkillButton : public Component {
public:
    Ref<Text> textName, textDesc;
    Ref<Button> button;
    /// The highlight, which starts hidden.
    Ref<GameObject> selectedObject;
    Ref<GameObject> grades;
    Ref<GameObject> lockObject;
    FIELDS(SkillButton, Component, textName, textDesc, button, selectedObject, grades, lockObject)

    Ref<Skill> skill;
    // Carries the skill and not the row, so a listener finds the row by comparing skills.
    Event<const Ref<Skill>&> eventSelectSkill;

    void SetSkill(const Ref<Skill>& shown);
    // Switches the highlight only. The row itself is hidden through `Owner()`.
    void SetActive(bool value) const { selectedObject->SetActive(value); }
    void SetLock(bool value) const { lockObject->SetActive(value); }
    void SetGrades(int grade) const;

protected:
    void Awake() override;

private:
    void SelectSkill() { eventSelectSkill.Raise(skill); }
    void ShowTexts();
};

}  // namespace lantern
