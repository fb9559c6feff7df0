// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Draws the active scene into the logical game frame (ScreenSpace.h), letterboxed in whatever the
// renderer's output is. Order: camera background and backdrop, world sprites (by their
// order, then scene order), screen-space UI (scene order, later on top), particles, and
// last the ads overlay. Objects out of play are not drawn.
//
// An object on a canvas (Canvas.h) is UI: its position is in UI units (16 x 10 frame,
// center 0, y up). Every other object draws its sprite, image and label in the world
// through the main camera, sized in world units.
#include <SDL.h>

#include <vector>

#include "platform/services/Assets.h"
#include "platform/core/Math.h"
#include "platform/core/ScreenSpace.h"
#include "platform/ads/AdsView.h"
#include "platform/render/DamageTracker.h"
#include "platform/render/Letterbox.h"
#include "platform/render/TextureCache.h"

namespace playroom {
class Backdrop;
class Engine;
class GameObject;
class Scene;
class Sprite;
struct Picture;
}  // namespace playroom

namespace playroom::render {

class SceneRenderer {
 public:
  static constexpr SDL_Color kLetterboxColor{18, 20, 28, 255};

  SceneRenderer(SDL_Renderer* renderer, const Assets& assets, FontFiles fonts = FontFiles::standard());
  ~SceneRenderer();
  SceneRenderer(const SceneRenderer&) = delete;
  SceneRenderer& operator=(const SceneRenderer&) = delete;

  // The engine's active scene; the ads overlay comes from the engine's ads client when
  // it shows something (or from setAdsOverlay). Does not present. The frame is first
  // listed, then drawn only when it differs from the last one drawn: false means the
  // output still shows this frame, and a present can be skipped (an idle menu then
  // costs next to nothing).
  bool draw(const Engine& engine);
  // The same for any scene (tests, tools); scene may be null (an empty frame).
  bool drawScene(const Scene* scene, const AdsOverlay* ads);
  // The output lost its content (exposed, resized): the next frame is drawn in full.
  void invalidate() {
    drawnKey_ = 0;
    tracker_.invalidate();
  }

  // Partial redraw, for an output that keeps its pixels from frame to frame (a software
  // renderer's surface): a changed frame redraws only the rectangles that changed
  // (DamageTracker.h). After a draw, damage() names them, so that only they need to be
  // shown; it is empty when the whole output was drawn.
  void setPartialRedraw(bool on) {
    partial_ = on;
    invalidate();
  }
  const std::vector<SDL_Rect>& damage() const { return damage_; }

  // A renderer made with a null SDL renderer only prepares: drawing makes the surfaces
  // of every picture and text without drawing. Attaching the real renderer turns them
  // into textures. Used to prepare the first frame off the main thread while the window
  // opens.
  void attachRenderer(SDL_Renderer* renderer);
  // The output size to prepare for (the size the window will open with).
  void setPrepareSize(int w, int h) { prepareW_ = w, prepareH_ = h; }

  // Overrides the overlay found on the engine's ads client (null: find it again).
  void setAdsOverlay(const AdsOverlay* ads) { ads_ = ads; }

  const Letterbox& letterbox() const { return box_; }
  TextureCache& textures() { return cache_; }

 private:
  struct Place {
    float cx, cy, w, h;  // center and size in reference pixels
    float angle = 0;     // degrees clockwise on screen
  };

  void begin();
  void finish();
  // The scene's UI objects in play (a UI image, label or button), in scene order.
  // Every object in play that draws a sprite, image or label, in scene order.
  const std::vector<const GameObject*>& drawnObjects(const Scene& scene);
  void drawBackdrop(const Backdrop& b);
  // scroll: a repeating texture's offset, wrapped into [0, 1) of its width and height
  // (a material's "_MainTex"); the picture is drawn shifted by it, its pieces joined.
  void drawPicture(const Picture& pic, Color tint, Place at, Vec2 scroll = {});
  void drawRegion(const std::string& name, Color fill, float alpha, Place at);
  void drawTexture(const Tex& t, Color color, Place at, bool keepAspect, Vec2 scroll = {});
  // emUnits: the text's em in units of unitPx reference pixels (UI or world units).
  void drawText(const std::string& text, float emUnits, float unitPx, bool bold, bool emoji, Color color, Place box);
  struct View;
  // The object's image, sprite and label, in that order, through the view.
  void drawParts(const GameObject& o, const View& view, bool ui);
  void drawRounded(Color color, Place at);
  int cornerPx(int w, int h) const;
  void fillRect(Color color, float x, float y, float w, float h);
  void drawAds(const AdsView& v);
  SDL_FPoint out(float x, float y) const { return {x + origin_.x, y + origin_.y}; }

  // One drawing call of a frame: a texture copy, or (no texture) a filled rectangle. A
  // copy of part of a texture (uv: left, top, width, height as fractions) is drawn as
  // two textured triangles, whose float coordinates keep a scroll smooth and seamless.
  struct DrawCall {
    SDL_Texture* texture;
    uint64_t textureId;
    SDL_FRect dst;
    float angle;
    int flip;
    SDL_Color color;
    SDL_BlendMode blend;
    SDL_FRect uv{0, 0, 1, 1};
  };
  void copy(const Tex& t, SDL_Color color, SDL_FRect dst, float angle, int flip, SDL_BlendMode blend,
            SDL_FRect uv = {0, 0, 1, 1});
  void drawPart(const DrawCall& c);
  void drawCall(const DrawCall& c);
  void fill(SDL_Color color, SDL_FRect dst);
  // Draws the listed calls unless they are the frame drawn last; true when drawn.
  bool submit();
  // Redraws only what changed since the last frame; false when it must be drawn whole.
  bool submitDamage(int outW, int outH);
  static uint64_t callKey(const DrawCall& c);
  SDL_Rect boundsOf(const DrawCall& c) const;  // in output pixels, with a margin
  bool clipSafe(const DrawCall& c) const;

  SDL_Renderer* sdl_;
  TextureCache cache_;
  const AdsOverlay* ads_ = nullptr;
  Letterbox box_;
  SDL_FPoint origin_{0, 0};  // the frame's top-left in scaled coordinates
  // The backdrop, painted once per look and output size.
  SDL_Texture* backdrop_ = nullptr;
  uint64_t backdropKey_ = 0;
  int backdropW_ = 0, backdropH_ = 0;
  int prepareW_ = kFrameWidth, prepareH_ = kFrameHeight;
  std::vector<DrawCall> calls_;
  std::vector<const GameObject*> drawnObjects_;  // kept while the scene's play version stays
  uint64_t drawnSceneSerial_ = 0, drawnPlayVersion_ = 0;
  std::vector<const GameObject*> inWorld_, onScreen_;  // this frame's, reused
  uint64_t drawnKey_ = 0;     // of the frame the output shows (0: none)
  uint64_t backdropId_ = 0;   // the backdrop texture's id, as TextureCache gives ids
  bool partial_ = false;
  DamageTracker tracker_;
  std::vector<DamageTracker::Item> items_;  // this frame's calls as the tracker sees them
  std::vector<SDL_Rect> damage_;
};

}  // namespace playroom::render
