/*
 * Requests the main scene from Start and does nothing else.
 */
#include "shell/Preloader.h"

#include "platform/engine/Engine.h"
#include "shell/MainScene.h"

namespace tuvex {

void Preloader::Start() { platform::LoadScene(MainScene::MAIN); }

}  // namespace tuvex
