// SPDX-License-Identifier: GPL-3.0-or-later
#include "coloring/KeptColors.h"

#include "platform/core/GameObject.h"
#include "platform/core/MissingReference.h"
#include "platform/physics/Collider2D.h"
#include "platform/parts/Sprite.h"
#include "platform/services/Profile.h"

namespace playroom {

namespace {
// Every paintable region under an object, with its path below the level.
void collect(GameObject& o, const std::string& prefix, std::vector<GameObject*>& out, std::vector<std::string>& names) {
  for (GameObject* c : o.children()) {
    // The level's own name is left out: a Roof under House gives "House/Roof". These paths are the
    // keys of the kept colors, so renaming or moving an object loses its stored color.
    std::string name = prefix.empty() ? c->name() : prefix + "/" + c->name();
    // Painting finds a region by its collider and colors its sprite, so both are required.
    // Children are searched either way.
    if (c->get<Sprite>() && c->get<Collider2D>()) {
      out.push_back(c);
      names.push_back(name);
    }
    collect(*c, name, out, names);
  }
}
}  // namespace

void KeptColors::fields(FieldVisitor& f) {
  f("levels", levels);
  f("startAgainBtn", startAgainBtn);
  f("askPanel", askPanel);
}

void KeptColors::start() {
  const Progress& progress = profile().progress();
  kept_.clear();
  for (GameObject* l : levels) {
    Level level{&need(l, "painting level"), {}};
    std::vector<GameObject*> objects;
    std::vector<std::string> names;
    collect(*level.object, "", objects, names);
    auto picture = progress.pictures.find(level.object->name());
    for (size_t i = 0; i < objects.size(); ++i) {
      Sprite& s = *objects[i]->get<Sprite>();
      // Taken before any kept color is applied, so original holds the scene's own color for
      // starting again.
      Region r{&s, names[i], s.color, s.color};
      // Setting seen along with the sprite keeps lateUpdate from storing a restored color as new
      // paint.
      if (picture != progress.pictures.end())
        if (auto c = picture->second.find(r.name); c != picture->second.end()) s.color = r.seen = c->second;
      level.regions.push_back(std::move(r));
    }
    kept_.push_back(std::move(level));
  }
}

// The pointer leads into kept_ and holds only until that list changes; null means no level is
// open.
KeptColors::Level* KeptColors::shownLevel() {
  for (Level& l : kept_)
    if (l.object->activeInScene()) return &l;
  return nullptr;
}

void KeptColors::lateUpdate() {
  Level* level = shownLevel();
  if (startAgainBtn) startAgainBtn->setActive(level != nullptr);
  if (!level) {
    if (askPanel) askPanel->setActive(false);
    return;
  }
  for (Region& r : level->regions) {
    // Comparing with the last color seen means a region is stored once per change, not on each
    // frame.
    if (r.sprite->color == r.seen) continue;
    r.seen = r.sprite->color;
    profile().paintRegion(level->object->name(), r.name, r.seen);
  }
}

void KeptColors::StartAgainFun() { need(askPanel, "askPanel").setActive(true); }

void KeptColors::StartAgainNoFun() { need(askPanel, "askPanel").setActive(false); }

void KeptColors::StartAgainYesFun() {
  need(askPanel, "askPanel").setActive(false);
  Level* level = shownLevel();
  if (!level) return;
  // Resetting seen too matters: otherwise the next lateUpdate would take the original colors for
  // fresh paint and write them back into the picture cleared below.
  for (Region& r : level->regions) r.sprite->color = r.seen = r.original;
  profile().clearPicture(level->object->name());
}

}  // namespace playroom
