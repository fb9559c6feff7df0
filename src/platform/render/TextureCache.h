// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Textures of pictures and texts for one SDL renderer, made on first use and kept:
//   glyph:X   the letter font rendered white (transparent around it), so the fill and
//             tint colors multiply in; a black tint gives a silhouette
//   emoji:X   the color emoji font at its one bitmap size, scaled when drawn
//   shape:N   procedural antialiased white shapes (see Shapes.h)
//   file:P    an image file under the data folders; an SVG file (.svg) is rasterised
//             at the size it is drawn, so it stays sharp however far a camera zooms
//   region:P#ID  one closed outline of an SVG file (see SvgRegion.h): its fill in white
//             and its line, each rasterised at the size drawn
// Fonts open when first needed, so start-up pays nothing for them.
#include <SDL.h>
#include <SDL_ttf.h>

#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "platform/services/Assets.h"
#include "platform/base/Math.h"
#include "platform/render/OpaqueCore.h"
#include "platform/render/Shapes.h"
#include "platform/vector/SvgRegion.h"

namespace playroom::render {

// The fonts: Andika and Noto Color Emoji where Debian's fonts-sil-andika and
// fonts-noto-color-emoji install them, else where fontconfig finds them, or the same
// file names in the folder PLAYROOM_FONT_DIR names.
struct FontFiles {
  std::string bold = "/usr/share/fonts/truetype/andika/Andika-Bold.ttf";
  std::string regular = "/usr/share/fonts/truetype/andika/Andika-Regular.ttf";
  std::string emoji = "/usr/share/fonts/truetype/noto/NotoColorEmoji.ttf";

  static FontFiles standard();
  // A line naming the first font file that is not there (or not a regular file of a
  // sane size), or an empty text.
  std::string missing() const;
  // The same, and also opens each font: a damaged file is named too. A few
  // milliseconds; for the start of a window run.
  std::string problem() const;
};

struct Tex {
  SDL_Texture* texture = nullptr;
  int w = 0, h = 0;
  // Made before a renderer was attached: the surface waits to become the texture (or,
  // attached with keepSurfaces, stays beside it).
  SDL_Surface* pending = nullptr;
  uint64_t id = 0;  // unique per texture made, so that a reused address is not taken for it
  OpaqueCore core;  // a shape's opaque inside (none for other pieces)
  explicit operator bool() const { return texture != nullptr; }
};

class TextureCache {
 public:
  static constexpr int kGlyphPoints = 160;  // big enough to scale down crisply
  static constexpr int kEmojiPoints = 109;  // the emoji font's only bitmap size
  static constexpr int kEmojiBitmapHeight = 128;
  static constexpr int kShapeSide = 256;

  TextureCache(SDL_Renderer* renderer, const Assets& assets, FontFiles fonts = FontFiles::standard());
  ~TextureCache();
  TextureCache(const TextureCache&) = delete;
  TextureCache& operator=(const TextureCache&) = delete;

  // The texture of a picture image drawn at drawW x drawH output pixels (only the
  // rounded shape depends on the size). Empty when the image cannot be made.
  Tex picture(const std::string& image, int drawW, int drawH);
  // cornerPx applies to the rounded shape; below 0 it is a quarter of the short side.
  Tex shape(Shape s, int drawW = kShapeSide, int drawH = kShapeSide, int cornerPx = -1);
  // drawH: the height it will be drawn at, in output pixels (0: the full size). Made
  // near that size, so that drawing does not shrink a big picture every frame.
  Tex glyph(const std::string& utf8, int drawH = 0);
  Tex emoji(const std::string& utf8, int drawH = 0);
  Tex file(const std::string& relative);
  // An SVG file rasterised to fit drawW x drawH output pixels, its proportions kept.
  Tex vectorFile(const std::string& relative, int drawW, int drawH);
  static bool isVectorFile(std::string_view relative);
  // A region picture by its name ("art/x.svg#id"): its geometry, or null (warned once)
  // when the file or the outline cannot be read. Its fill and line come at drawW x drawH
  // output pixels (fitted, proportions kept) like vector files.
  const svg::SvgRegion* region(const std::string& name);
  Tex regionFill(const std::string& name, int drawW, int drawH);
  Tex regionLine(const std::string& name, int drawW, int drawH);
  // A line of text in the given color, pixelSize being the font's em in output pixels.
  Tex text(const std::string& utf8, int pixelSize, bool bold, Color color);

  // Surfaces behind the textures (the caller frees them); null on failure.
  static SDL_Surface* shapeSurface(Shape s, int w, int h, int cornerPx = -1);
  SDL_Surface* glyphSurface(const std::string& utf8, int points = kGlyphPoints);
  SDL_Surface* emojiSurface(const std::string& utf8, int height = 0);
  // The emoji font to draw with now (fonts().emoji, or in a page the fuller one once it came).
  const std::string& emojiFile();
  // Heights come in steps, so that a picture that grows slowly does not make a texture
  // a frame; never above the full size.
  static int sizeStep(int drawH, int full);

  const Assets& assets() const { return assets_; }
  const FontFiles& fonts() const { return fonts_; }

  // Drops every texture (e.g. when the renderer's textures were lost).
  void clear();
  // Closes the fonts opened (the emoji font holds megabytes while open): a cache done
  // making pieces ahead. They open again when next needed.
  void closeFonts();

  // A cache made without a renderer (null) keeps surfaces only; attaching the renderer
  // turns them into textures. Start-up uses this to make the first frame's pictures
  // and texts on a second thread while the window opens. keepSurfaces keeps each
  // surface beside its texture, so that a later attach to another renderer (or to
  // none) can make the piece again there; a texture without its surface is dropped
  // then, and made again when it is drawn.
  void attachRenderer(SDL_Renderer* renderer, bool keepSurfaces = false);

  // Pieces made elsewhere (a cache without a renderer, on another thread) join this
  // cache: every piece of from that waits for a renderer moves over (becoming a
  // texture when this cache has a renderer), unless this cache has it already or is
  // full, when it is dropped. markMoved leaves in from, for each piece, its size
  // without the surface, so that from does not make it again (a worker preparing scene
  // after scene hands over only what is new). Both caches must be used by the calling
  // thread alone for the time of the call. maxPixels: pieces bigger than this are
  // dropped as if this cache had them.
  void adoptPending(TextureCache& from, bool markMoved = false, int64_t maxPixels = INT64_MAX);
  // For a cache that only prepares: shapes and vector pictures bigger than this are not
  // made at all (they would be dropped when taken over: TextureCache::adoptPending).
  void setPieceLimit(int64_t maxPixels) { pieceLimit_ = maxPixels; }
  // For a cache that only prepares: once it made this many bytes of pieces, no shape or
  // vector picture that would pass it is made (a piece seen only once made is let
  // through: texts and letters, small). madeBytes counts what it made so far.
  void setMakeBudget(int64_t bytes) { makeBudget_ = bytes; }
  int64_t madeBytes() const { return madeBytes_; }
  // A piece made beside the cache (a backdrop) counts against the same budget: false
  // when it would pass it (and it is not made).
  bool takeFromBudget(int64_t bytes) {
    if (madeBytes_ + bytes > makeBudget_) return false;
    madeBytes_ += bytes;
    return true;
  }
  // For a cache that only prepares for another (null: none): what that one has is not
  // made. It is only read, and must not change meanwhile.
  void skipWhatIsIn(const TextureCache* other) { known_ = other; }
  // Pieces kept, for tests: pictures, shapes, texts and vector sizes.
  size_t pieceCount() const;

 private:
  TTF_Font* font(const std::string& file, int points);
  Tex upload(SDL_Surface* s, bool keepSurface = false);  // frees the surface, or keeps it beside the texture
  void warnOnce(const std::string& what);
  // The SVG text behind a key ("" when it cannot be had; warned once).
  const std::string& vectorText(const std::string& key);
  Tex vector(const std::string& key, int drawW, int drawH);
  // A region's fill and line texts, kept where its pictures are made from them.
  void keepRegionTexts(const std::string& name, const svg::SvgRegion& r);

  SDL_Renderer* renderer_;
  const Assets& assets_;
  FontFiles fonts_;
  std::string fullEmoji_;  // a page's font of every scene's emoji, once it is there
  bool ttfStarted_ = false;
  int64_t pieceLimit_ = INT64_MAX;
  int64_t makeBudget_ = INT64_MAX, madeBytes_ = 0;
  bool withinLimits(int w, int h) const {
    int64_t pixels = int64_t(w) * h;
    return pixels <= pieceLimit_ && madeBytes_ + pixels * 4 <= makeBudget_;
  }
  const TextureCache* known_ = nullptr;
  uint64_t made_ = 0;
  std::map<std::pair<std::string, int>, TTF_Font*> openFonts_;  // by file (size 0)
  std::map<TTF_Font*, int> fontSizes_;                            // the size each is set to
  std::map<std::string, Tex> pictures_;
  std::map<std::tuple<int, int, int, int>, Tex> shapes_;
  std::map<std::tuple<std::string, int, bool, uint32_t>, Tex> texts_;
  std::map<std::string, bool> warned_;
  // Vector pictures: the text once, and the sizes drawn lately, the newest first. A
  // still frame finds its size; a zoom makes one new size a frame and drops the oldest.
  struct VectorArt {
    std::string text;
    bool read = false;  // the text was looked for (a missing file is not read again)
    std::vector<std::pair<std::pair<int, int>, Tex>> sizes;
  };
  std::map<std::string, VectorArt> vectors_;
  int64_t vectorPixels_ = 0;  // of every vector texture kept
  std::map<std::string, std::optional<svg::SvgRegion>> regions_;
  // The files regions come from, parsed once for all their regions; else why not (""
  // for a file that could not be read, which vectorText warned about).
  struct RegionFile {
    std::optional<svg::SvgDocument> doc;
    std::string why;
  };
  std::map<std::string, RegionFile> regionFiles_;
};

}  // namespace playroom::render
