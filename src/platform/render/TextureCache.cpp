// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/render/TextureCache.h"

#include "platform/render/ImageFiles.h"
#include "platform/render/SvgRasterOnce.h"
#ifndef __EMSCRIPTEN__
#include "platform/render/SystemFonts.h"
#endif
#include "platform/base/DataFile.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <mutex>
#include <string_view>

namespace playroom::render {

namespace {

constexpr size_t kMaxTexts = 400;   // changing labels (scores) must not pile up forever
constexpr size_t kMaxShapes = 300;  // rounded rects come in many sizes
constexpr size_t kMaxTextBytes = 4096;  // as for texts in scene data
constexpr size_t kVectorSizesKept = 3;  // per picture: enough for a picture drawn twice
// Vector textures of a zoomed page in a big window are large: past this many pixels in
// all, only each picture's newest size is kept.
constexpr int64_t kVectorPixelBudget = int64_t(48) << 20;
constexpr int kMaxRasterSide = 4096;

uint8_t byte(float v) { return static_cast<uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255)); }

// The font library keeps one FreeType instance for the process: starting and stopping
// it, and opening and closing faces, are not safe from two threads at once (drawing
// with faces of one's own is). Caches on different threads take turns here.
std::mutex& fontLibraryLock() {
  static std::mutex m;
  return m;
}

// A surface in the one format every texture here starts from.
SDL_Surface* rgba(SDL_Surface* s) {
  if (!s) return nullptr;
  if (s->format->format == SDL_PIXELFORMAT_RGBA32) return s;
  SDL_Surface* c = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(s);
  return c;
}

}  // namespace

FontFiles FontFiles::standard() {
  FontFiles f;
  if (const char* dir = std::getenv("PLAYROOM_FONT_DIR")) {
    std::string d = dir;
    f.bold = d + "/Andika-Bold.ttf";
    f.regular = d + "/Andika-Regular.ttf";
    f.emoji = d + "/NotoColorEmoji.ttf";
    return f;
  }
#ifdef __EMSCRIPTEN__
  // The page's fonts are preloaded into its file system.
  f.bold = "/fonts/Andika-Bold.ttf";
  f.regular = "/fonts/Andika-Regular.ttf";
  f.emoji = "/fonts/NotoColorEmoji.ttf";
  return f;
#else
  // Fontconfig knows where this system keeps them; once per process, since a look-up
  // loads its whole configuration (10 to 20 ms, the longest step before the first
  // frame). Where Debian's packages put them, they are taken without asking it.
  static const FontFiles found = [] {
    FontFiles d;
    auto installed = [](const std::string& file) {
      std::error_code ec;
      return std::filesystem::is_regular_file(file, ec);
    };
    if (installed(d.bold) && installed(d.regular) && installed(d.emoji)) return d;
    SystemFonts fonts;
    d.bold = fonts.find("Andika", "Bold").value_or(d.bold);
    d.regular = fonts.find("Andika", "Regular").value_or(d.regular);
    d.emoji = fonts.find("Noto Color Emoji", "Regular").value_or(d.emoji);
    return d;
  }();
  return found;
#endif
}

std::string FontFiles::missing() const {
  struct Need {
    const std::string& file;
    const char* package;
  };
  for (const Need& n : {Need{bold, "fonts-sil-andika"}, Need{regular, "fonts-sil-andika"}, Need{emoji, "fonts-noto-color-emoji"}}) {
    std::error_code ec;
    if (!std::filesystem::exists(n.file, ec)) return "font not found: " + n.file + " (Debian package " + n.package + ")";
    if (std::string why = dataFileProblem(n.file, DataFileLimits::kFontBytes); !why.empty())
      return "cannot use font " + n.file + ": " + why;
  }
  return {};
}

std::string FontFiles::problem() const {
  if (std::string why = missing(); !why.empty()) return why;
  std::string why;
  std::lock_guard<std::mutex> lock(fontLibraryLock());
  if (TTF_Init() != 0) return std::string("cannot start the font library: ") + TTF_GetError();
  for (const std::string* f : {&bold, &regular, &emoji}) {
    TTF_Font* font = TTF_OpenFont(f->c_str(), TextureCache::kEmojiPoints);
    if (!font) {
      why = "cannot read font " + *f + ": " + TTF_GetError() + " (a damaged file? reinstall its package)";
      break;
    }
    TTF_CloseFont(font);
  }
  TTF_Quit();
  return why;
}

namespace {
// SDL shares one description per pixel format among all surfaces of it, made when the
// first such surface is and freed with the last, under a lock of its own that our code
// cannot see: a worker reading a surface's format (its format->format) could see it
// made on another thread with nothing of ours ordering the two. The formats our pieces
// come in are made once, here, before any cache is used, and kept for the process: any
// thread that uses a cache comes after this, and they are never made again elsewhere.
void keepPixelFormats() {
  static const bool kept = [] {
    for (Uint32 f : {SDL_PIXELFORMAT_RGBA32, SDL_PIXELFORMAT_ARGB8888, SDL_PIXELFORMAT_RGB888})
      if (!SDL_AllocFormat(f)) return false;
    return true;
  }();
  (void)kept;
}
}  // namespace

TextureCache::TextureCache(SDL_Renderer* renderer, const Assets& assets, FontFiles fonts)
    : renderer_(renderer), assets_(assets), fonts_(std::move(fonts)) {
  keepPixelFormats();
}

TextureCache::~TextureCache() {
  clear();
  closeFonts();
}

void TextureCache::closeFonts() {
  if (!ttfStarted_) return;  // no face was opened, nor the library started
  std::lock_guard<std::mutex> lock(fontLibraryLock());
  for (auto& [key, f] : openFonts_)
    if (f) TTF_CloseFont(f);
  openFonts_.clear();
  fontSizes_.clear();
  TTF_Quit();
  ttfStarted_ = false;
}

namespace {
void release(Tex& t) {
  if (t.texture) SDL_DestroyTexture(t.texture);
  if (t.pending) SDL_FreeSurface(t.pending);
  t = {};
}
}  // namespace

void TextureCache::clear() {
  auto drop = [](auto& m) {
    for (auto& [k, t] : m) release(t);
    m.clear();
  };
  drop(pictures_);
  drop(shapes_);
  drop(texts_);
  for (auto& [k, art] : vectors_)
    for (auto& [size, t] : art.sizes) release(t);
  vectors_.clear();
  vectorPixels_ = 0;
  regions_.clear();  // their texts were among the vectors
}

void TextureCache::warnOnce(const std::string& what) {
  if (warned_.emplace(what, true).second) std::fprintf(stderr, "playroom: %s\n", what.c_str());
}

TTF_Font* TextureCache::font(const std::string& file, int points) {
  // One face per font file, resized for each use: every face of its own would parse the
  // font's tables again and keep them (a few hundred KiB a size).
  TTF_Font* f = nullptr;
  if (auto it = openFonts_.find({file, 0}); it != openFonts_.end()) {
    f = it->second;
  } else {
    std::lock_guard<std::mutex> lock(fontLibraryLock());
    if (!ttfStarted_) {
      if (TTF_Init() != 0) {
        warnOnce(std::string("cannot start the font library: ") + TTF_GetError());
        return openFonts_[{file, 0}] = nullptr;
      }
      ttfStarted_ = true;
    }
    f = TTF_OpenFont(file.c_str(), points);
    if (!f) warnOnce("cannot open font " + file + ": " + TTF_GetError());
    openFonts_[{file, 0}] = f;
    fontSizes_[f] = points;
  }
  if (f && fontSizes_[f] != points) {
    if (TTF_SetFontSize(f, points) != 0) return nullptr;
    fontSizes_[f] = points;
  }
  return f;
}

void TextureCache::attachRenderer(SDL_Renderer* renderer, bool keepSurfaces) {
  // Textures of another renderer cannot be drawn with this one: each is made again from
  // the surface kept for it, or dropped (made again when it is next drawn).
  bool moving = renderer_ != nullptr && renderer_ != renderer;
  renderer_ = renderer;
  // False when the piece is gone.
  auto attach = [&](Tex& t) {
    if (!t.pending) {
      if (!moving || !t.texture) return true;
      release(t);
      return false;
    }
    if (t.texture) SDL_DestroyTexture(t.texture);
    OpaqueCore core = t.core;
    t = upload(std::exchange(t.pending, nullptr), keepSurfaces);
    t.core = core;
    return bool(t) || t.pending != nullptr;
  };
  auto attachAll = [&](auto& m) {
    for (auto it = m.begin(); it != m.end();) it = attach(it->second) ? std::next(it) : m.erase(it);
  };
  attachAll(pictures_);
  attachAll(shapes_);
  attachAll(texts_);
  for (auto& [key, art] : vectors_)
    for (auto it = art.sizes.begin(); it != art.sizes.end();) {
      int64_t pixels = int64_t(it->second.w) * it->second.h;
      if (attach(it->second)) {
        ++it;
        continue;
      }
      vectorPixels_ -= pixels;
      it = art.sizes.erase(it);
    }
}

void TextureCache::adoptPending(TextureCache& from, bool markMoved, int64_t maxPixels) {
  auto small = [&](const Tex& t) { return int64_t(t.w) * t.h <= maxPixels; };
  // Afterwards from holds no surface: each moved over or, where this cache had the
  // piece already (or is full), was dropped.
  auto take = [&](Tex& t, bool wanted) {
    SDL_Surface* s = std::exchange(t.pending, nullptr);
    OpaqueCore core = t.core;
    // A piece moved out by markMoved keeps its size; its surface went.
    t = markMoved ? Tex{nullptr, t.w, t.h, nullptr, 0, {}} : Tex{};
    if (!wanted) {
      SDL_FreeSurface(s);
      return Tex{};
    }
    Tex made = upload(s);
    made.core = core;
    return made;
  };
  // The maps' own limits hold: past them a piece is made again when it is drawn.
  auto adopt = [&](auto& mine, auto& theirs, size_t limit) {
    for (auto it = theirs.begin(); it != theirs.end();) {
      Tex& t = it->second;
      if (t.pending) {
        bool wanted = small(t) && mine.size() < limit && mine.find(it->first) == mine.end();
        Tex made = take(t, wanted);
        if (wanted) mine.emplace(it->first, made);
      }
      if (!markMoved && !t.texture) it = theirs.erase(it);
      else ++it;
    }
  };
  adopt(pictures_, from.pictures_, SIZE_MAX);
  adopt(shapes_, from.shapes_, kMaxShapes);
  adopt(texts_, from.texts_, kMaxTexts);
  for (auto& [key, art] : from.vectors_) {
    for (auto& entry : art.sizes) {
      // Not a structured binding: clang 14 (the browser build's) cannot capture one.
      const std::pair<int, int> size = entry.first;
      Tex& t = entry.second;
      if (!t.pending) continue;
      VectorArt& mine = vectors_[key];
      bool wanted = small(t) && mine.sizes.size() < kVectorSizesKept &&
                    std::none_of(mine.sizes.begin(), mine.sizes.end(), [&](const auto& e) { return e.first == size; });
      Tex made = take(t, wanted);
      if (!wanted) continue;
      vectorPixels_ += int64_t(made.w) * made.h;
      mine.sizes.emplace_back(size, made);
    }
    if (!markMoved)
      art.sizes.erase(std::remove_if(art.sizes.begin(), art.sizes.end(), [](const auto& e) { return !e.second.texture; }),
                      art.sizes.end());
  }
  // Outlines already found need not be parsed again.
  for (auto& [name, r] : from.regions_)
    if (r && !regions_.count(name)) {
      regions_.emplace(name, r);
      keepRegionTexts(name, *r);
    }
}

size_t TextureCache::pieceCount() const {
  size_t n = pictures_.size() + shapes_.size() + texts_.size();
  for (const auto& [key, art] : vectors_) n += art.sizes.size();
  return n;
}

Tex TextureCache::upload(SDL_Surface* s, bool keepSurface) {
  Tex t;
  if (!s) return t;
  if (!renderer_) {
    madeBytes_ += int64_t(s->pitch) * s->h;
    return {nullptr, s->w, s->h, s, 0, {}};
  }
  t.texture = SDL_CreateTextureFromSurface(renderer_, s);
  t.w = s->w;
  t.h = s->h;
  if (keepSurface && t.texture) t.pending = s;
  else SDL_FreeSurface(s);
  if (!t.texture) {
    warnOnce(std::string("cannot make a texture: ") + SDL_GetError());
    return {};
  }
  SDL_SetTextureBlendMode(t.texture, SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(t.texture, SDL_ScaleModeLinear);
  t.id = ++made_;
  return t;
}

SDL_Surface* TextureCache::shapeSurface(Shape shape, int w, int h, int cornerPx) {
  w = std::clamp(w, 1, 4096);
  h = std::clamp(h, 1, 4096);
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
  if (!s) return nullptr;
  float corner = cornerPx >= 0 ? float(cornerPx) : std::min(w, h) * 0.25f;
  std::vector<uint8_t> cov = shapeCoverage(shape, w, h, corner);
  for (int y = 0; y < h; ++y) {
    auto* row = reinterpret_cast<uint8_t*>(s->pixels) + static_cast<size_t>(y) * s->pitch;
    for (int x = 0; x < w; ++x) {
      uint8_t* p = row + x * 4;  // RGBA32 is R,G,B,A in memory on every machine
      p[0] = p[1] = p[2] = 255;
      p[3] = cov[static_cast<size_t>(y) * w + x];
    }
  }
  return s;
}

Tex TextureCache::shape(Shape s, int drawW, int drawH, int cornerPx) {
  int w = kShapeSide, h = kShapeSide;
  if (!shapeMadePerSize(s)) cornerPx = -1;
  if (s == Shape::Rect) {
    w = h = 8;  // a plain rect has no edge to smooth
  } else if (shapeMadePerSize(s)) {
    // Sizes rounded to 4 px so that slowly growing panels do not make a texture a frame.
    auto q = [](int v) { return std::clamp((std::max(v, 1) + 3) / 4 * 4, 4, 4096); };
    w = q(drawW);
    h = q(drawH);
  }
  if (!withinLimits(w, h)) return {};
  auto key = std::make_tuple(static_cast<int>(s), w, h, cornerPx);
  if (auto it = shapes_.find(key); it != shapes_.end()) return it->second;
  if (known_ && known_->shapes_.count(key)) return {};
  if (shapes_.size() >= kMaxShapes) {
    for (auto& [k, t] : shapes_) release(t);
    shapes_.clear();
  }
  SDL_Surface* surface = shapeSurface(s, w, h, cornerPx);
  OpaqueCore core = OpaqueCore::of(surface);
  Tex t = upload(surface);
  t.core = core;
  return shapes_[key] = t;
}

int TextureCache::sizeStep(int drawH, int full) {
  if (drawH <= 0) return full;
  int step = 4;
  return std::min(full, (drawH + step - 1) / step * step);
}

SDL_Surface* TextureCache::glyphSurface(const std::string& utf8, int points) {
  TTF_Font* f = font(fonts_.bold, std::max(points, 4));
  if (!f || utf8.empty()) return nullptr;
  return TTF_RenderUTF8_Blended(f, utf8.c_str(), SDL_Color{255, 255, 255, 255});
}

// A page downloads the menu's emoji first, and every scene's (in all/ beside them) with
// the first game it opens: those once they are there.
const std::string& TextureCache::emojiFile() {
#ifdef __EMSCRIPTEN__
  if (fullEmoji_.empty()) {
    std::filesystem::path all = std::filesystem::path(fonts_.emoji).parent_path() / "all" / "NotoColorEmoji.ttf";
    std::error_code ec;
    if (std::filesystem::is_regular_file(all, ec)) fullEmoji_ = all.string();
  }
  if (!fullEmoji_.empty()) return fullEmoji_;
#endif
  return fonts_.emoji;
}

SDL_Surface* TextureCache::emojiSurface(const std::string& utf8, int height) {
  TTF_Font* f = font(emojiFile(), kEmojiPoints);
  if (!f || utf8.empty()) return nullptr;
  SDL_Surface* full = rgba(TTF_RenderUTF8_Blended(f, utf8.c_str(), SDL_Color{255, 255, 255, 255}));
  // The font library keeps each rendered glyph; an emoji is 70 KiB of color and ours
  // is kept as a texture anyway, so its copy is dropped (setting the size flushes it).
  TTF_SetFontSize(f, kEmojiPoints);
  if (!full || height <= 0 || height >= full->h) return full;
  // The font has one bitmap size; smaller pictures are made smaller once, here.
  int w = std::max(1, full->w * height / full->h);
  SDL_Surface* small = SDL_CreateRGBSurfaceWithFormat(0, w, height, 32, SDL_PIXELFORMAT_RGBA32);
  if (small && SDL_SoftStretchLinear(full, nullptr, small, nullptr) != 0) {
    SDL_FreeSurface(small);
    small = nullptr;
  }
  if (!small) return full;
  SDL_FreeSurface(full);
  return small;
}

Tex TextureCache::glyph(const std::string& utf8, int drawH) {
  // Andika's line is about 1.24 em: points for a line of the drawn height.
  int h = sizeStep(drawH, kGlyphPoints * 124 / 100);
  std::string key = "glyph:" + utf8 + "@" + std::to_string(h);
  if (auto it = pictures_.find(key); it != pictures_.end()) return it->second;
  if (known_ && known_->pictures_.count(key)) return {};
  return pictures_[key] = upload(glyphSurface(utf8, h * 100 / 124));
}

Tex TextureCache::emoji(const std::string& utf8, int drawH) {
  int h = sizeStep(drawH, kEmojiBitmapHeight);
  std::string key = "emoji:" + utf8 + "@" + std::to_string(h);
  if (auto it = pictures_.find(key); it != pictures_.end()) return it->second;
  if (known_ && known_->pictures_.count(key)) return {};
  return pictures_[key] = upload(emojiSurface(utf8, h < kEmojiBitmapHeight ? h : 0));
}

Tex TextureCache::file(const std::string& relative) {
  std::string key = "file:" + relative;
  if (auto it = pictures_.find(key); it != pictures_.end()) return it->second;
  if (known_ && known_->pictures_.count(key)) return {};
  SDL_Surface* s = nullptr;
  if (auto path = assets_.find(relative)) {
    std::string why;
    s = loadImage(*path, &why);
    if (!s) warnOnce("cannot read image " + path->string() + ": " + why);
  } else {
    warnOnce("no image file " + relative);
  }
  return pictures_[key] = upload(rgba(s));
}

bool TextureCache::isVectorFile(std::string_view relative) {
  return relative.size() > 4 && relative.substr(relative.size() - 4) == ".svg";
}

const std::string& TextureCache::vectorText(const std::string& key) {
  VectorArt& art = vectors_[key];
  if (art.read || key.rfind("file:", 0) != 0) return art.text;
  art.read = true;
  std::string relative = key.substr(5);
  auto path = assets_.find(relative);
  if (!path) {
    warnOnce("no image file " + relative);
    return art.text;
  }
  std::string why;
  if (auto text = readDataFile(*path, DataFileLimits::kPictureBytes, &why)) art.text = std::move(*text);
  else warnOnce("cannot read image " + path->string() + ": " + why);
  return art.text;
}

Tex TextureCache::vector(const std::string& key, int drawW, int drawH) {
  // Sizes in steps of 4 px, like the other pictures made per size: drawing snaps to the
  // texture within a few pixels, so a step costs no sharpness.
  auto q = [](int v) { return std::clamp((std::max(v, 1) + 3) / 4 * 4, 4, kMaxRasterSide); };
  std::pair<int, int> size{q(drawW), q(drawH)};
  if (!withinLimits(size.first, size.second)) return {};
  VectorArt& art = vectors_[key];
  for (size_t i = 0; i < art.sizes.size(); ++i)
    if (art.sizes[i].first == size) {
      if (i > 0) std::rotate(art.sizes.begin(), art.sizes.begin() + static_cast<long>(i), art.sizes.begin() + static_cast<long>(i) + 1);
      return art.sizes.front().second;
    }
  if (known_) {
    auto it = known_->vectors_.find(key);
    if (it != known_->vectors_.end() &&
        std::any_of(it->second.sizes.begin(), it->second.sizes.end(), [&](const auto& e) { return e.first == size; }))
      return {};
  }
  const std::string& text = vectorText(key);
  if (text.empty()) return {};
  std::string why;
  SDL_Surface* s = rasteriseSvgOnce(text, size.first, size.second, &why);
  if (!s) warnOnce("cannot draw " + key + ": " + why);
  Tex t = upload(s);
  auto drop = [this](std::pair<std::pair<int, int>, Tex>& entry) {
    vectorPixels_ -= int64_t(entry.second.w) * entry.second.h;
    release(entry.second);
  };
  if (art.sizes.size() >= kVectorSizesKept) {
    drop(art.sizes.back());
    art.sizes.pop_back();
  }
  vectorPixels_ += int64_t(t.w) * t.h;
  if (vectorPixels_ > kVectorPixelBudget)
    for (auto& [k, other] : vectors_) {
      for (size_t i = 1; i < other.sizes.size(); ++i) drop(other.sizes[i]);
      if (other.sizes.size() > 1) other.sizes.resize(1);
    }
  art.sizes.insert(art.sizes.begin(), {size, t});
  return t;
}

const svg::SvgRegion* TextureCache::region(const std::string& name) {
  if (auto it = regions_.find(name); it != regions_.end()) return it->second ? &*it->second : nullptr;
  std::optional<svg::SvgRegion>& r = regions_[name];
  std::string file, id, why;
  if (!svg::splitRegionName(name, file, id)) {
    warnOnce("a region picture is named file#id, not " + name);
    return nullptr;
  }
  auto [known, first] = regionFiles_.try_emplace(file);
  RegionFile& f = known->second;
  if (first) {
    const std::string& text = vectorText("file:" + file);
    if (!text.empty()) f.doc = svg::SvgDocument::parse(text, &f.why);
  }
  if (!f.doc && f.why.empty()) return nullptr;
  why = f.why;
  if (f.doc) r = svg::SvgRegion::make(*f.doc, id, &why);
  if (!r) {
    warnOnce("cannot draw region " + name + ": " + why);
    return nullptr;
  }
  keepRegionTexts(name, *r);
  return &*r;
}

void TextureCache::keepRegionTexts(const std::string& name, const svg::SvgRegion& r) {
  VectorArt& fill = vectors_["region-fill:" + name];
  fill.text = r.fillSvg;
  fill.read = true;
  VectorArt& line = vectors_["region-line:" + name];
  line.text = r.lineSvg;
  line.read = true;
}

Tex TextureCache::regionFill(const std::string& name, int drawW, int drawH) {
  return region(name) ? vector("region-fill:" + name, drawW, drawH) : Tex{};
}

Tex TextureCache::regionLine(const std::string& name, int drawW, int drawH) {
  return region(name) ? vector("region-line:" + name, drawW, drawH) : Tex{};
}

Tex TextureCache::vectorFile(const std::string& relative, int drawW, int drawH) {
  return vector("file:" + relative, drawW, drawH);
}

Tex TextureCache::picture(const std::string& image, int drawW, int drawH) {
  std::string_view v = image;
  auto colon = v.find(':');
  std::string_view kind = colon == std::string_view::npos ? v : v.substr(0, colon);
  std::string rest = colon == std::string_view::npos ? std::string() : std::string(v.substr(colon + 1));
  if (image.empty()) return shape(Shape::Rect);  // an image without a picture is a plain panel
  if (kind == "shape") {
    if (auto s = shapeFromName(rest)) return shape(*s, drawW, drawH);
  } else if (kind == "glyph") {
    return glyph(rest, drawH);
  } else if (kind == "emoji") {
    return emoji(rest, drawH);
  } else if (kind == "file") {
    return isVectorFile(rest) ? vectorFile(rest, drawW, drawH) : file(rest);
  } else if (kind == "region") {
    return regionFill(rest, drawW, drawH);
  }
  warnOnce("unknown picture " + image);
  return {};
}

Tex TextureCache::text(const std::string& utf8, int pixelSize, bool bold, Color c) {
  if (utf8.empty() || pixelSize <= 0) return {};
  // Labels are a few words; a text set by a script beyond the limit of scene texts
  // would make a texture of gigabytes.
  if (utf8.size() > kMaxTextBytes) {
    warnOnce("text of " + std::to_string(utf8.size()) + " bytes not drawn (at most " + std::to_string(kMaxTextBytes) + ")");
    return {};
  }
  pixelSize = std::clamp(pixelSize, 4, 600);
  uint32_t rgbaKey = uint32_t(byte(c.r)) << 24 | uint32_t(byte(c.g)) << 16 | uint32_t(byte(c.b)) << 8 | byte(c.a);
  auto key = std::make_tuple(utf8, pixelSize, bold, rgbaKey);
  if (auto it = texts_.find(key); it != texts_.end()) return it->second;
  if (known_ && known_->texts_.count(key)) return {};
  if (texts_.size() >= kMaxTexts) {
    for (auto& [k, t] : texts_) release(t);
    texts_.clear();
  }
  TTF_Font* f = font(bold ? fonts_.bold : fonts_.regular, pixelSize);
  SDL_Surface* s = nullptr;
  if (f) s = TTF_RenderUTF8_Blended(f, utf8.c_str(), SDL_Color{byte(c.r), byte(c.g), byte(c.b), 255});
  return texts_[key] = upload(s);
}

}  // namespace playroom::render
