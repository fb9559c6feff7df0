// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The current frame as a PNG, drawn offscreen by SDL's software renderer: needs no
// window or display (works with SDL_VIDEODRIVER=dummy) and starts no SDL subsystem.
#include <filesystem>
#include <string>

namespace playroom {
class AdsOverlay;
class Assets;
class Engine;
class Scene;
}  // namespace playroom

namespace playroom::render {

bool writeScreenshot(const Engine& engine, const std::filesystem::path& png, std::string* error);
// The same for any scene (may be null) and overlay (may be null).
bool writeSceneScreenshot(const Scene* scene, const Assets& assets, const AdsOverlay* ads,
                          const std::filesystem::path& png, std::string* error);
// Draws the current frame into an offscreen w x h frame and drops it (tests of odd
// window sizes).
bool renderOffscreen(const Engine& engine, int w, int h, std::string* error);

}  // namespace playroom::render

namespace playroom {
using render::writeScreenshot;
}
