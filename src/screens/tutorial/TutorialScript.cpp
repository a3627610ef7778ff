/*
 * Reads the tutorials from the content file into scripts and checks them on the way. LoadAll hands
 * each entry to ReadScript, which hands each step to ReadStep, which sets the fields by name.
 * Unknown names, missing texts and bad indices are reported at the JSON value they came from, so a
 * mistake shows at loading and not in the middle of a tutorial.
 */
#include "screens/tutorial/TutorialScript.h"

#include <algorithm>

#include "engine/storage/Json.h"
#include "engine/storage/Paths.h"

namespace mg {
namespace {

// False for a name that is no field of a step.
bool ReadField(std::string_view name, const Json& value, TutorialStep& step) {
// The member's name is also its key in the file, so renaming a member changes the format. The
// comma drops what ReadJson returns and makes the function return true.
#define MG_STEP_FIELD(field) \
    if (name == #field) return ReadJson(value, step.field), true
    // A new step field needs a line in this list, or ReadStep will reject it as unknown. Fields
    // that the file leaves out keep the defaults of TutorialStep.
    MG_STEP_FIELD(m_Mood);
    MG_STEP_FIELD(m_SpeechPlace);
    MG_STEP_FIELD(m_SpeechAbove);
    MG_STEP_FIELD(m_Shade);
    MG_STEP_FIELD(m_ShowChannelName);
    MG_STEP_FIELD(m_PointAt);
    MG_STEP_FIELD(m_PointAtWhileUnnamed);
    MG_STEP_FIELD(m_AskToHold);
    MG_STEP_FIELD(m_GoNextCondition);
    MG_STEP_FIELD(m_GoNextAfterTime);
    MG_STEP_FIELD(m_GoNextWhenShelvesFull);
    MG_STEP_FIELD(m_TargetBasicPackCount);
    MG_STEP_FIELD(m_AllowMovePlacedObject);
    MG_STEP_FIELD(m_DisableChangePlacedObject);
    MG_STEP_FIELD(m_AllowMoveCamera);
    MG_STEP_FIELD(m_CameraFocusObject);
    MG_STEP_FIELD(m_CameraMoveToBike);
    MG_STEP_FIELD(m_CameraStopMoveToBike);
    MG_STEP_FIELD(m_CameraMoveToShopNameBoard);
    MG_STEP_FIELD(m_CameraStopMoveToShopNameBoard);
    MG_STEP_FIELD(m_BulkSpawnCustomer);
    MG_STEP_FIELD(m_HoldCustomers);
    MG_STEP_FIELD(m_CallPlayerRenameScreenOnStart);
    MG_STEP_FIELD(m_TurnToShopPage);
    MG_STEP_FIELD(m_OpenScreen);
    MG_STEP_FIELD(m_ShowObjectWhenStart);
    MG_STEP_FIELD(m_HideObjectWhenEnd);
    MG_STEP_FIELD(m_UnhideObjectIndex);
#undef MG_STEP_FIELD
    return false;
}

TutorialStep ReadStep(const Json& json, int hiddenObjectCount) {
    TutorialStep step;
    for (const auto& [name, value] : json.Members()) {
        if (name == "m_Text") {
            // Handled apart from the other fields because the file holds the key of a text, which
            // must exist in the localization.
            step.m_Text = Term(value.As<std::string>());
            if (!Localization::HasTerm(step.m_Text)) value.Fail("there is no such text");
        } else if (!ReadField(name, value, step)) {
            value.Fail("a step has no such field");
        }
    }
    // Such a step would show a button beside an empty speech, and the overlay hides the speech of
    // a step without text, so the player could not go on.
    if (step.HasButton() && step.m_Text == Term()) json.Fail("needs a text, a condition or a timer");
    // The indices point into the script's m_HiddenObjects. With 3 hidden objects 0 to 2 pass and 3
    // fails, which would otherwise surface only when UnHideObject looks it up.
    if (std::ranges::any_of(step.m_UnhideObjectIndex, [=](int i) { return i < 0 || i >= hiddenObjectCount; })) {
        json["m_UnhideObjectIndex"].Fail("there is no such hidden object");
    }
    return step;
}

TutorialScript ReadScript(const Json& json) {
    json.AllowOnly({"m_HiddenObjects", "m_DisableCustomerSpawn", "m_EnableCustomerSpawn", "m_Steps"});
    TutorialScript script{.m_HiddenObjects = json["m_HiddenObjects"].As<std::vector<std::string>>(),
                          .m_DisableCustomerSpawn = json.Get("m_DisableCustomerSpawn", false),
                          .m_EnableCustomerSpawn = json.Get("m_EnableCustomerSpawn", false)};
    for (const Json& step : json["m_Steps"].Items()) {
        script.m_Steps.push_back(ReadStep(step, static_cast<int>(script.m_HiddenObjects.size())));
    }
    // TutorialManager relies on this: it clamps the saved step to the list and shows the result
    // without asking whether there is one.
    if (script.m_Steps.empty()) json["m_Steps"].Fail("needs at least one step");
    return script;
}

}  // namespace

// The scripts come back in the order of the file.
std::vector<TutorialScript> TutorialScript::LoadAll() {
    std::vector<TutorialScript> scripts;
    for (const Json& script : Json::Load(Paths::Content() / "tutorial.json")["tutorials"].Items()) {
        scripts.push_back(ReadScript(script));
    }
    return scripts;
}

}  // namespace mg
