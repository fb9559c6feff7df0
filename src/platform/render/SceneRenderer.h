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

#include <functional>
#include <thread>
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
  // Makes, without drawing, the pictures, texts and backdrop that the first frame of a
  // scene built but not yet in play (Engine::buildAhead) shows as far as its data tells:
  // every object whose flags are on, through its first camera. What scripts change as
  // they wake is made when it is drawn. For preparing a scene before it is needed;
  // without its backdrop, the biggest piece of all, when memory counts more.
  void prepareBuilt(const Scene& scene, bool withBackdrop = true);
  // prepareBuilt shared out to renderers that only prepare, one per share, on threads of
  // their own (the calling thread takes the first share), each taking the objects left
  // as it is done with the last, those that show the same picture or text together (so
  // that no piece is made twice); their pieces then join this one, and what this one has
  // is not made again. Meanwhile this renderer and the scene are only read. wrap runs
  // the work of each thread started (start-up keeps the C locale there). With ads, the
  // pieces of what they show now are made too. The browser, without threads, prepares
  // on the calling thread alone.
  void prepareShared(const Scene& scene, bool withBackdrop, int shares,
                     const std::function<void(const std::function<void()>&)>& wrap = nullptr,
                     const AdsOverlay* ads = nullptr);
  // The shares for prepareShared: up to six, as the machine has cores.
  static int defaultShares();
  // The pieces a renderer that only prepares made join this one, which keeps what it
  // has (TextureCache::adoptPending). markMoved: from keeps the sizes of what it gave,
  // so that it does not make those again. maxPixels: pieces bigger than this are
  // dropped, not taken.
  void adoptPrepared(SceneRenderer& from, bool markMoved = false, int64_t maxPixels = INT64_MAX);
  // Starts painting the backdrop of that look for the current output, on threads of
  // its own, when it is not kept: called as a scene that shows it loads, so that the
  // painting goes on beside the load. The next frame drawn waits for it.
  void paintAhead(const Backdrop& look);
  // Backdrops painted and kept (made or waiting for a renderer), for tests.
  size_t backdropCount() const {
    size_t n = 0;
    for (const BackdropPicture& p : backdrops_) n += p.texture || p.pending;
    return n;
  }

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
  // What a scene built shows, as prepareBuilt makes it: its first camera, its backdrops,
  // and the objects that draw something, grouped by what they show (scene order).
  struct Built {
    const Camera* camera = nullptr;
    std::vector<const Backdrop*> backdrops;
    std::vector<std::vector<const GameObject*>> groups;
  };
  static Built gatherBuilt(const Scene& scene);
  // The scene's UI objects in play (a UI image, label or button), in scene order.
  // Every object in play that draws a sprite, image or label, in scene order.
  const std::vector<const GameObject*>& drawnObjects(const Scene& scene);
  void drawBackdrop(const Backdrop& b);
  struct View;
  // The objects (in scene order), the world's by sprite order, then the UI's over them.
  // With a scene, its particles too: the world's after the world, the canvas's last.
  void drawObjects(const std::vector<const GameObject*>& objects, const View& world, const Scene* withParticles = nullptr);
  void drawParticles(const Scene& scene, const View& view, bool canvas);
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
    OpaqueCore core{};  // the texture's opaque inside, if it has one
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
  bool software_ = false;  // sdl_ is SDL's software renderer
  SDL_Surface* directBackdrop_ = nullptr;  // setDirectBackdrop
  TextureCache cache_;
  const AdsOverlay* ads_ = nullptr;
  Letterbox box_;
  SDL_FPoint origin_{0, 0};  // the frame's top-left in scaled coordinates
  // Backdrops painted, per look and output size, the last used first: scenes that
  // share a look (most games) find it painted. Preparing paints into a surface that
  // becomes the texture once a renderer is attached.
  struct BackdropPicture {
    uint64_t key = 0;
    int w = 0, h = 0;
    SDL_Texture* texture = nullptr;
    SDL_Surface* pending = nullptr;
    uint64_t id = 0;  // as TextureCache gives ids, apart from the cache's
  };
  static constexpr size_t kBackdropsKept = 3;
  // The backdrop of that look and size, painted now when missing (null on failure).
  BackdropPicture* backdropPicture(const Backdrop& b, int w, int h);
  void keepBackdrop(BackdropPicture p);
  static void release(BackdropPicture& p);
  // A renderer that only prepares paints its backdrops on threads of their own, beside
  // the other pieces; whatever reads a backdrop's surface waits for them here first.
  void finishPainting();
  // Starts the bands of a backdrop's painting into pixels (a surface or a locked texture).
  void paintInBands(const Backdrop& b, void* pixels, int pitch, int w, int h);
  std::vector<BackdropPicture> backdrops_;
  std::vector<std::thread> painting_;
  std::vector<SDL_Texture*> locked_;  // painted into while the painting goes on
  int prepareW_ = kFrameWidth, prepareH_ = kFrameHeight;
  std::vector<DrawCall> calls_;
  std::vector<const GameObject*> drawnObjects_;  // kept while the scene's play version stays
  uint64_t drawnSceneSerial_ = 0, drawnPlayVersion_ = 0;
  std::vector<const GameObject*> inWorld_, onScreen_;  // this frame's, reused
  uint64_t drawnKey_ = 0;     // of the frame the output shows (0: none)
  bool partial_ = false;
  DamageTracker tracker_;
  std::vector<DamageTracker::Item> items_;  // this frame's calls as the tracker sees them
  std::vector<SDL_Rect> damage_;
};

}  // namespace playroom::render
