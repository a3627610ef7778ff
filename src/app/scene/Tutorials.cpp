/*
 * Spawns one TutorialManager for each loaded script and links them in load order; they share one
 * overlay.
 */
#include <fmt/format.h>

#include "app/scene/SceneParts.h"
#include "screens/settings/StartPlayerNameScreen.h"
#include "screens/tutorial/TutorialManager.h"
#include "screens/tutorial/TutorialOverlay.h"

namespace mg {

void AddTutorials(SceneParts& scene) {
    auto& overlay = scene.interface.Spawn<TutorialOverlay>("TutorialOverlay");
    overlay.GetNode().SetActive(false);

    TutorialManager* previous = nullptr;
    for (int index = 0; const TutorialScript& script : TutorialScript::LoadAll()) {
        auto& tutorial = scene.root.Spawn<TutorialManager>(fmt::format("Tutorial_{}", index), index, script, overlay,
                                                           *scene.actionBar);
        tutorial.m_StartPlayerNameScreen = scene.interface.GetInChildren<StartPlayerNameScreen>();
        // The link is made one turn late, once the follower exists: with three scripts, turn 1
        // links 0 to 1 and turn 2 links 1 to 2.
        if (previous) previous->m_LinkToNextTutorialAfterFinish = &tutorial;
        previous = &tutorial;
        ++index;
    }
}

}  // namespace mg
