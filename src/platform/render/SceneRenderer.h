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
//
// Beside it, each in its own class: the frame's list of calls, drawn whole or only
// where it changed (DrawList), the backdrops painted (BackdropCache), and the pieces of a
// frame made ahead without a renderer (PieceMaker).
#include <SDL.h>

#include <functional>
#include <vector>

#include "platform/services/Assets.h"
#include "platform/base/Math.h"
#include "platform/base/ScreenSpace.h"
#include "platform/ads/AdsView.h"
#include "platform/render/BackdropCache.h"
#include "platform/render/DrawList.h"
#include "platform/render/Letterbox.h"
#include "platform/render/TextureCache.h"

namespace playroom {
class Backdrop;
class Camera;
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
  void invalidate() { list_.invalidate(); }

  // Partial redraw, for an output that keeps its pixels from frame to frame (a software
  // renderer's surface): a changed frame redraws only the rectangles that changed
  // (DamageTracker.h). After a draw, damage() names them, so that only they need to be
  // shown; it is empty when the whole output was drawn.
  void setPartialRedraw(bool on) { list_.setPartialRedraw(on); }
  const std::vector<SDL_Rect>& damage() const { return list_.damage(); }

  // A renderer made with a null SDL renderer only prepares: drawing makes the surfaces
  // of every picture and text without drawing. Attaching the real renderer turns them
  // into textures. Used to prepare the first frame off the main thread while the window
  // opens. keepSurfaces (TextureCache::attachRenderer, and the same for backdrops) lets
  // a later attach move the pieces to another renderer, or back to none.
  void attachRenderer(SDL_Renderer* renderer, bool keepSurfaces = false);
  // While a software renderer made on target draws (a frame drawn ahead), a backdrop
  // that is only a surface is copied straight into target, pixel for pixel as the
  // renderer would, instead of being made a texture first (4 MiB copied for nothing).
  // Null ends it.
  void setDirectBackdrop(SDL_Surface* target) { directBackdrop_ = target; }
  // The output size to prepare for (the size the window will open with).
  void setPrepareSize(int w, int h) { prepareW_ = w, prepareH_ = h; }
  // Makes, without drawing, the pieces of a scene's first frame (PieceMaker.h):
  // PieceMaker::prepareBuilt and prepareShared into this renderer.
  void prepareBuilt(const Scene& scene, bool withBackdrop = true, const std::function<bool()>& goOn = nullptr);
  void prepareShared(const Scene& scene, bool withBackdrop, int shares, const AdsOverlay* ads = nullptr);
  static int defaultShares();
  // The pieces a renderer that only prepares made join this one, which keeps what it
  // has (TextureCache::adoptPending). markMoved: from keeps the sizes of what it gave,
  // so that it does not make those again. maxPixels: pieces bigger than this are
  // dropped, not taken.
  void adoptPrepared(SceneRenderer& from, bool markMoved = false, int64_t maxPixels = INT64_MAX);
  // Starts painting the backdrop of that look for the current output, on the worker
  // pool, when it is not kept: called as a scene that shows it loads, so that the
  // painting goes on beside the load. The next frame drawn waits for it.
  void paintAhead(const Backdrop& look);
  // Backdrops painted and kept (made or waiting for a renderer), for tests.
  size_t backdropCount() const { return backdrops_.count(); }

  // Overrides the overlay found on the engine's ads client (null: find it again).
  void setAdsOverlay(const AdsOverlay* ads) { ads_ = ads; }

  const Letterbox& letterbox() const { return box_; }
  TextureCache& textures() { return cache_; }

 private:
  friend class PieceMaker;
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
  struct View;
  // The objects (in scene order), the world's by sprite order, then the UI's over them.
  void drawObjects(const std::vector<const GameObject*>& objects, const View& world);
  // The same with the world seen through that camera (null: the default view).
  void drawObjects(const std::vector<const GameObject*>& objects, const Camera* camera);
  // scroll: a repeating texture's offset, wrapped into [0, 1) of its width and height
  // (a material's "_MainTex"); the picture is drawn shifted by it, its pieces joined.
  void drawPicture(const Picture& pic, Color tint, Place at, Vec2 scroll = {});
  void drawRegion(const std::string& name, Color fill, float alpha, Place at);
  void drawTexture(const Tex& t, Color color, Place at, bool keepAspect, Vec2 scroll = {});
  // emUnits: the text's em in units of unitPx reference pixels (UI or world units).
  void drawText(const std::string& text, float emUnits, float unitPx, bool bold, bool emoji, Color color, Place box);
  // The object's image, sprite and label, in that order, through the view.
  void drawParts(const GameObject& o, const View& view, bool ui);
  void drawRounded(Color color, Place at);
  int cornerPx(int w, int h) const;
  void fillRect(Color color, float x, float y, float w, float h);
  void drawAds(const AdsView& v);
  SDL_FPoint out(float x, float y) const { return {x + origin_.x, y + origin_.y}; }

  void copy(const Tex& t, SDL_Color color, SDL_FRect dst, float angle, int flip, SDL_BlendMode blend,
            SDL_FRect uv = {0, 0, 1, 1});
  void fill(SDL_Color color, SDL_FRect dst);

  SDL_Renderer* sdl_;
  bool software_ = false;  // sdl_ is SDL's software renderer
  SDL_Surface* directBackdrop_ = nullptr;  // setDirectBackdrop
  TextureCache cache_;
  const AdsOverlay* ads_ = nullptr;
  Letterbox box_;
  SDL_FPoint origin_{0, 0};  // the frame's top-left in scaled coordinates
  BackdropCache backdrops_;
  int prepareW_ = kFrameWidth, prepareH_ = kFrameHeight;
  DrawList list_;  // this frame's calls
  std::vector<const GameObject*> drawnObjects_;  // kept while the scene's play version stays
  uint64_t drawnSceneSerial_ = 0, drawnPlayVersion_ = 0;
  std::vector<const GameObject*> inWorld_, onScreen_;  // this frame's, reused
};

}  // namespace playroom::render
