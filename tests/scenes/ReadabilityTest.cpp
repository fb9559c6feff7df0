// SPDX-License-Identifier: GPL-3.0-or-later
// Every text and every letter tile of a shipped scene is big enough and stands out from
// what is behind it: each label (emoji aside) and each glyph sprite, a tile both in the
// color it starts in and in the one it shows once typed (its fill under the opaque white
// tint). Big enough means a font of 60 px at the 1280x800 frame: a label's size, or the
// font a glyph sprite is drawn with once the renderer fits the font's line into its box;
// a short list of texts meant for a grown-up may be smaller, never under 32 px. A letter
// tile is also read by its capitals, which are well under the font's line the renderer
// fits into the box: they must be drawn 60 px tall.
// Worked out from the scene as loaded, after its starts:
// the background of a letter is the topmost shape drawn under its center (alpha-blended
// over what lies beneath it; shown or hidden alike, as the items of a container look
// alike and a panel is drawn over its scene), down to the backdrop band behind the letter's height (the
// sky gradient over that band and every hill that reaches into it); the letter must reach
// 4.5:1 against the worst of them.
#include <SDL.h>
#include <SDL_ttf.h>
#include <gtest/gtest.h>
#include <stdlib.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/base/ScreenSpace.h"
#include "platform/core/Scene.h"
#include "platform/parts/Backdrop.h"
#include "platform/parts/Camera.h"
#include "platform/parts/Canvas.h"
#include "platform/parts/Sprite.h"
#include "platform/parts/TextLabel.h"
#include "platform/parts/UIImage.h"
#include "platform/render/TextureCache.h"
#include "support/ScenePlay.h"

namespace playroom::testing {
namespace {

constexpr float kMinContrast = 4.5f;
constexpr float kMinLetterPixels = 60;
constexpr float kMinGrownUpPixels = 32;
constexpr float kMinCapitalPixels = 60;

// Texts a five-year-old is not asked to read, smaller than the rest. A path may hold one
// "*" standing for a single name.
struct GrownUpText {
  int scene;
  const char* path;
  const char* why;
};
const GrownUpText kGrownUpTexts[] = {
    // Fifteen game buttons in a 5x3 grid leave under 250 px per name; the child picks the
    // big picture above it.
    {0, "Games/*/Name", "menu caption under the picture"},
    // Likewise the coloring book's twelve pictures in four columns ("Butterfly" is 267 px).
    {14, "MenuPanel/Pictures/*/Name", "caption under a picture to color"},
    // One line of instructions, read out by a parent; the game shows how to play.
    {6, "StartPanel/Hint", "start panel instruction"},
    {7, "StartPanel/Hint", "start panel instruction"},
    {10, "StartPanel/Hint", "start panel instruction"},
    // Behind the gear: the gate, the corner and its question are for grown-ups only.
    {0, "Gate/*", "grown-ups' gate"},
    {0, "Corner/*", "grown-ups' corner"},
    {0, "Corner/*/Text", "grown-ups' corner"},
    {0, "Corner/AskClear/*", "grown-ups' corner"},
    {0, "Corner/AskClear/*/Text", "grown-ups' corner"},
    // Clearing a picture is the grown-up's to confirm; the child sees the icons.
    {14, "StartAgainButton/Text", "start a picture again"},
    {14, "StartAgainAsk/*", "start a picture again"},
    {14, "StartAgainAsk/*/Text", "start a picture again"},
};

bool matches(const std::string& pattern, const std::string& path) {
  size_t star = pattern.find('*');
  if (star == std::string::npos) return pattern == path;
  std::string head = pattern.substr(0, star), tail = pattern.substr(star + 1);
  if (path.size() < head.size() + tail.size() + 1 || path.compare(0, head.size(), head) != 0 ||
      path.compare(path.size() - tail.size(), tail.size(), tail) != 0)
    return false;
  std::string middle = path.substr(head.size(), path.size() - head.size() - tail.size());
  return middle.find('/') == std::string::npos;
}

const GrownUpText* grownUpText(int scene, const std::string& path) {
  for (const GrownUpText& g : kGrownUpTexts)
    if (g.scene == scene && matches(g.path, path)) return &g;
  return nullptr;
}

// The font size a glyph sprite's letter is drawn with, in frame pixels: the renderer makes
// the glyph for a line as tall as the box and keeps its proportions inside the box.
class GlyphFonts {
 public:
  GlyphFonts() {
    target_ = SDL_CreateRGBSurfaceWithFormat(0, 16, 16, 32, SDL_PIXELFORMAT_RGBA32);
    renderer_ = SDL_CreateSoftwareRenderer(target_);
    ttf_ = TTF_Init() == 0;
  }
  ~GlyphFonts() {
    cache_.reset();
    for (auto& [points, font] : fonts_)
      if (font) TTF_CloseFont(font);
    if (ttf_) TTF_Quit();
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (target_) SDL_FreeSurface(target_);
  }
  GlyphFonts(const GlyphFonts&) = delete;
  GlyphFonts& operator=(const GlyphFonts&) = delete;
  bool ready() const { return renderer_ != nullptr && ttf_; }
  void use(const Assets& assets) { cache_ = std::make_unique<render::TextureCache>(renderer_, assets); }
  // 0 when the letter cannot be drawn.
  float pixels(const std::string& letter, float boxW, float boxH) { return drawn(letter, boxW, boxH, points(boxH)); }
  // The height of the capitals (an "H" from the baseline up) as the letter's glyph is
  // drawn into the box; 0 when it cannot be drawn or measured.
  float capitals(const std::string& letter, float boxW, float boxH) {
    int pt = points(boxH);
    TTF_Font* f = font(pt);
    int minx, maxx, miny, maxy, advance;
    if (!f || TTF_GlyphMetrics32(f, 'H', &minx, &maxx, &miny, &maxy, &advance) != 0) return 0;
    return drawn(letter, boxW, boxH, static_cast<float>(maxy));
  }

 private:
  // The points the renderer makes a glyph for a box this tall with.
  static int points(float boxH) {
    int drawH = static_cast<int>(std::lround(boxH));
    return render::TextureCache::sizeStep(drawH, render::TextureCache::kGlyphPoints * 124 / 100) * 100 / 124;
  }
  // `figure` (pixels of the glyph as made) once the glyph is fitted into the box.
  float drawn(const std::string& letter, float boxW, float boxH, float figure) {
    render::Tex t = cache_->glyph(letter, static_cast<int>(std::lround(boxH)));
    if (!t || t.w <= 0 || t.h <= 0) return 0;
    return figure * std::min(boxW / t.w, boxH / t.h);
  }
  TTF_Font* font(int points) {
    auto [it, added] = fonts_.try_emplace(points, nullptr);
    if (added) it->second = TTF_OpenFont(render::FontFiles::standard().bold.c_str(), points);
    return it->second;
  }
  bool ttf_ = false;
  std::map<int, TTF_Font*> fonts_;
  SDL_Surface* target_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  std::unique_ptr<render::TextureCache> cache_;
};

float channel(float c) { return c <= 0.03928f ? c / 12.92f : std::pow((c + 0.055f) / 1.055f, 2.4f); }
float luminance(Color c) { return 0.2126f * channel(c.r) + 0.7152f * channel(c.g) + 0.0722f * channel(c.b); }
float contrast(Color a, Color b) {
  float la = luminance(a), lb = luminance(b);
  return (std::max(la, lb) + 0.05f) / (std::min(la, lb) + 0.05f);
}
Color over(Color top, Color under) {
  float a = top.a;
  return {top.r * a + under.r * (1 - a), top.g * a + under.g * (1 - a), top.b * a + under.b * (1 - a), 1};
}
Color times(Color a, Color b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }

struct Layer {
  Color color;   // fill times tint
  Vec2 center;   // in its own space's units
  Vec2 size;
  bool screen;   // on a canvas (UI units) or in the world
  int order;     // world sprites: sprite order
  uint64_t sceneOrder;
};

bool isShape(const Picture& p) {
  return p.image.rfind("shape:", 0) == 0 && p.image != "shape:ring" && p.image != "shape:star" && p.image != "shape:heart";
}

struct SceneView {
  const Scene& scene;
  Vec2 camera{0, 0};
  float ortho = kDefaultOrthographicSize;
  const Backdrop* backdrop = nullptr;
  Color plain{0, 0, 0, 1};

  explicit SceneView(const Scene& s) : scene(s) {
    if (Camera* cam = s.mainCamera()) {
      Vec3 p = cam->gameObject().position();
      camera = {p.x, p.y};
      ortho = cam->orthographicSize;
      plain = cam->background;
      backdrop = cam->gameObject().part<Backdrop>();
    }
  }
  float worldPerUI() const { return ortho / kDefaultOrthographicSize; }
  Vec2 toUI(Vec2 world) const { return {(world.x - camera.x) / worldPerUI(), (world.y - camera.y) / worldPerUI()}; }

  // The backdrop colors over the band from uiLow to uiHigh (UI y).
  std::vector<Color> band(float uiLow, float uiHigh) const {
    if (!backdrop) return {plain};
    auto skyAt = [&](float uiY) {
      float t = std::clamp((kUIHeight / 2 - uiY) / kUIHeight, 0.0f, 1.0f);
      Color a = backdrop->skyTop, b = backdrop->skyBottom;
      return Color{a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, 1};
    };
    std::vector<Color> out{skyAt(uiLow), skyAt(uiHigh)};
    for (const Hill& h : backdrop->hills)
      if (uiLow < h.baseY + std::fabs(h.amplitude)) out.push_back(over(h.color, out[0]));
    return out;
  }
};

struct Finding {
  std::string object;
  std::string what;
};

class Reader {
 public:
  explicit Reader(const Scene& s) : view_(s) {
    s.forEach([&](GameObject& g) {
      GameObject* o = &g;
      bool screen = onCanvas(*o);
      Vec3 p = o->position();
      if (auto* img = o->part<UIImage>(); img && isShape(img->picture))
        layers_.push_back({o, {times(img->picture.fill, img->color), {p.x, p.y}, img->picture.size, screen, 0, o->sceneOrder()}});
      if (auto* spr = o->part<Sprite>(); spr && isShape(spr->picture))
        layers_.push_back({o, {times(spr->picture.fill, spr->color), {p.x, p.y}, spr->picture.size, screen, spr->order, o->sceneOrder()}});
    });
  }

  // The worst contrast of `ink` at `at` (own space), drawn at `order` / scene order.
  float worst(const GameObject& text, Color ink, Vec2 at, float height, bool screen, int order) const {
    std::vector<const Layer*> under;
    for (const auto& entry : layers_) {
      const Layer& l = entry.second;
      Vec2 c = l.center;
      Vec2 p = at;
      if (l.screen != screen) {
        if (l.screen) continue;  // screen space is drawn over the world
        p = fromUI(at);          // a screen letter over the world
      }
      if (std::fabs(p.x - c.x) > l.size.x / 2 || std::fabs(p.y - c.y) > l.size.y / 2) continue;
      bool below = l.screen != screen ? true
                   : screen           ? l.sceneOrder <= text.sceneOrder()
                                      : (l.order < order || (l.order == order && l.sceneOrder <= text.sceneOrder()));
      if (below) under.push_back(&l);
    }
    // Bottom first: world layers by sprite order then scene order, screen layers after.
    std::sort(under.begin(), under.end(), [](const Layer* a, const Layer* b) {
      if (a->screen != b->screen) return !a->screen;
      if (!a->screen && a->order != b->order) return a->order < b->order;
      return a->sceneOrder < b->sceneOrder;
    });
    Vec2 ui = screen ? at : view_.toUI(at);
    float uiHeight = screen ? height : height / view_.worldPerUI();
    float worstRatio = 1e9f;
    for (Color back : view_.band(ui.y - uiHeight / 2, ui.y + uiHeight / 2)) {
      for (const Layer* l : under) back = over(l->color, back);
      worstRatio = std::min(worstRatio, contrast(over(ink, back), back));
    }
    return worstRatio;
  }
  // Out of the frame where it stands now (the rest of a walking row): seen only once
  // it moves in, over what is there then.
  bool outOfFrame(Vec2 at, bool screen) const {
    Vec2 ui = screen ? at : view_.toUI(at);
    return std::fabs(ui.x) > kUIWidth / 2 || std::fabs(ui.y) > kUIHeight / 2;
  }
  float pixels(float height, bool screen) const {
    return screen ? height * kPixelsPerUIUnit : height * pixelsPerWorldUnit(view_.ortho);
  }

 private:
  Vec2 fromUI(Vec2 ui) const { return {view_.camera.x + ui.x * view_.worldPerUI(), view_.camera.y + ui.y * view_.worldPerUI()}; }
  SceneView view_;
  std::vector<std::pair<const GameObject*, Layer>> layers_;
};

std::vector<Finding> check(const Scene& scene, int sceneNumber, GlyphFonts& glyphs) {
  Reader reader(scene);
  std::vector<Finding> out;
  auto look = [&](const GameObject& o, Color ink, float height, float px, bool screen, int order, const char* as = "") {
    Vec3 p = o.position();
    if (reader.outOfFrame({p.x, p.y}, screen)) return;
    float ratio = reader.worst(o, ink, {p.x, p.y}, height, screen, order);
    const GrownUpText* grownUp = grownUpText(sceneNumber, o.path());
    float least = grownUp ? kMinGrownUpPixels : kMinLetterPixels;
    std::ostringstream why;
    if (ratio < kMinContrast) why << as << "contrast " << ratio << ":1 ";
    if (px < least) why << "letters " << px << " px tall (at least " << least << (grownUp ? ", a " : "") << (grownUp ? grownUp->why : "") << ")";
    if (!why.str().empty()) out.push_back({o.path(), why.str()});
  };
  scene.forEach([&](GameObject& g) {
    GameObject* o = &g;
    bool screen = onCanvas(*o);
    if (auto* l = o->part<TextLabel>(); l && !l->emoji && !l->text.empty())
      look(*o, l->color, l->size, reader.pixels(l->size, screen), screen, 1 << 30);
    if (auto* s = o->part<Sprite>(); s && s->picture.image.rfind("glyph:", 0) == 0) {
      Vec2 box = s->picture.size;
      float px = glyphs.pixels(s->picture.image.substr(6), reader.pixels(box.x, screen), reader.pixels(box.y, screen));
      look(*o, s->picture.fill, box.y, px, screen, s->order, "typed: ");  // under opaque white
      float capitals = glyphs.capitals(s->picture.image.substr(6), reader.pixels(box.x, screen), reader.pixels(box.y, screen));
      // Checked out of the frame too: a tile keeps its size when it moves in.
      if (capitals < kMinCapitalPixels) {
        std::ostringstream why;
        why << "capitals " << capitals << " px tall as drawn (at least " << kMinCapitalPixels << ")";
        out.push_back({o->path(), why.str()});
      }
      // Shown before it is typed too, unless it starts invisible.
      Color start = times(s->picture.fill, s->color);
      if (s->color.a > 0.99f && (s->color.r < 0.99f || s->color.g < 0.99f || s->color.b < 0.99f))
        look(*o, start, box.y, px, screen, s->order, "untyped: ");
    }
  });
  return out;
}

class Readability : public ::testing::TestWithParam<int> {};

TEST_P(Readability, EveryLetterIsBigAndStandsOut) {
  ScenePlay play(GetParam());
  play.run("frames 1");
  GlyphFonts glyphs;
  ASSERT_TRUE(glyphs.ready());
  glyphs.use(play.engine().assets());
  for (const Finding& f : check(*play.engine().scene(), GetParam(), glyphs)) ADD_FAILURE() << f.object << ": " << f.what;
}

// A tiny scene of letters on white: the capitals decide, not the font size. A box one
// unit wide and 1.3 tall (a font over 60 px, capitals of 46) fails, as does a W squeezed
// by its width; a box 1.5 x 1.8 passes.
TEST(Readability, MeasuresALetterTileByItsDrawnCapitals) {
  namespace fs = std::filesystem;
  std::string tmpl = (fs::temp_directory_path() / "playroom-caps-XXXXXX").string();
  ASSERT_NE(mkdtemp(tmpl.data()), nullptr);
  struct Gone {
    fs::path dir;
    ~Gone() { fs::remove_all(dir); }
  } made{tmpl};
  fs::path dir = made.dir;
  fs::create_directories(dir / "scenes");
  auto tile = [](const char* name, const char* letter, float x, float w, float h) {
    std::ostringstream o;
    o << R"({"name": ")" << name << R"(", "pos": [)" << x << R"(, 0], "sprite": {"picture": "glyph:)" << letter
      << R"(", "size": [)" << w << ", " << h << R"(], "fill": "#000000"}})";
    return o.str();
  };
  {
    std::ofstream f(dir / "scenes" / "01_letters.json");
    f << R"({"title": "Letters", "objects": [{"name": "Main Camera", "pos": [0, 0, -10], "camera": {"orthographicSize": 5, "background": "#ffffff"}}, )"
      << tile("Short", "H", -4, 1.0f, 1.3f) << ", " << tile("Squeezed", "W", 0, 0.8f, 1.8f) << ", " << tile("Big", "W", 4, 1.5f, 1.8f) << "]}";
  }
  {  // the scene's textures and fonts go before the folder
    ScenePlay play(1, 1, dir.string());
    play.run("frames 1");
    GlyphFonts glyphs;
    ASSERT_TRUE(glyphs.ready());
    glyphs.use(play.engine().assets());
    std::vector<Finding> found = check(*play.engine().scene(), 1, glyphs);
    ASSERT_EQ(found.size(), 2u);
    EXPECT_EQ(found[0].object, "Short");
    EXPECT_EQ(found[0].what.rfind("capitals 45.", 0), 0u) << found[0].what;
    EXPECT_EQ(found[1].object, "Squeezed");
    EXPECT_EQ(found[1].what.rfind("capitals", 0), 0u) << found[1].what;
  }
}

// Every exemption names a text that is there, so that a renamed object cannot leave a
// stale entry behind.
TEST(Readability, EveryGrownUpTextIsInItsScene) {
  for (const GrownUpText& g : kGrownUpTexts) {
    ScenePlay play(g.scene);
    bool found = false;
    play.engine().scene()->forEach([&](GameObject& o) {
      if (matches(g.path, o.path()) && o.part<TextLabel>()) found = true;
    });
    EXPECT_TRUE(found) << g.scene << " " << g.path;
  }
}

// Every scene file in the data folder ("NN_name.json").
std::vector<int> shippedScenes() {
  std::vector<int> out;
  for (const auto& e : std::filesystem::directory_iterator(std::filesystem::path(PLAYROOM_DATA_DIR) / "scenes")) {
    std::string name = e.path().filename().string();
    if (name.size() > 3 && std::isdigit(static_cast<unsigned char>(name[0])) && e.path().extension() == ".json")
      out.push_back(std::stoi(name.substr(0, 2)));
  }
  std::sort(out.begin(), out.end());
  return out;
}

INSTANTIATE_TEST_SUITE_P(ShippedScenes, Readability, ::testing::ValuesIn(shippedScenes()));

}  // namespace
}  // namespace playroom::testing
