// SPDX-License-Identifier: GPL-3.0-or-later
#include "ColoringBook.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <sstream>
#include <stdexcept>

#include "platform/core/Scene.h"
#include "platform/parts/Sprite.h"
#include "platform/physics/Collider2D.h"

namespace playroom::testing::coloring {

// Finds where to tap in a coloring picture and writes the script lines that do it. regionsOf walks
// the objects below a picture, looks up each region's tap point in its SVG file and turns it from
// canvas pixels into world coordinates. Tests pass such a point to tapAt or dragFrom, run the
// text, and read the result with spriteColor.
const std::vector<std::string> kLevels = {"Shapes", "House", "Cat", "Fish", "Car", "Flower", "Butterfly", "Rocket", "Dinosaur", "Teddy", "Boat"};
// The order counts: tests expect the shape after n steps at index n modulo the size, starting from
// Circle.
const std::vector<std::string> kShapes = {"Circle", "Square", "Triangle", "Rectangle", "Star", "Heart", "Oval", "Diamond", "Pentagon", "Hexagon"};

namespace {

struct Svg {
  float width = 0, height = 0;
  std::vector<std::pair<std::string, Vec2>> taps;  // region id, tap point in canvas pixels
};

// Matches the text with patterns instead of parsing XML, so the form is strict: the viewBox starts
// at 0 0, and in a path id comes first, directly followed by data-tap. A path written otherwise is
// skipped here and makes collect throw when a region asks for it.
Svg readSvg(const std::string& relative) {
  std::ifstream in(std::filesystem::path(PLAYROOM_DATA_DIR) / relative);
  if (!in) throw std::runtime_error("no picture " + relative);
  std::stringstream text;
  text << in.rdbuf();
  std::string s = text.str();
  Svg svg;
  std::smatch m;
  if (!std::regex_search(s, m, std::regex(R"re(viewBox="0 0 ([\d.]+) ([\d.]+)")re"))) throw std::runtime_error("no viewBox in " + relative);
  svg.width = std::stof(m[1]);
  svg.height = std::stof(m[2]);
  std::regex path(R"re(<path id="([^"]+)" data-tap="([\d.]+) ([\d.]+)")re");
  for (auto it = std::sregex_iterator(s.begin(), s.end(), path); it != std::sregex_iterator(); ++it)
    svg.taps.push_back({(*it)[1], {std::stof((*it)[2]), std::stof((*it)[3])}});
  return svg;
}

// Depth first, parent before children. The files map keeps each SVG once read, as many regions
// share one file.
void collect(GameObject& o, std::map<std::string, Svg>& files, std::vector<Region>& out) {
  auto* sprite = o.get<Sprite>();
  const std::string& picture = sprite ? sprite->picture.image : std::string();
  if (o.get<Collider2D>() && picture.rfind("region:", 0) == 0) {
    size_t hash = picture.find('#');
    // For "region:a.svg#roof" the prefix takes 7 characters and # is at 12, so the file is the 5
    // characters "a.svg" and the id is "roof".
    std::string file = picture.substr(7, hash - 7), id = picture.substr(hash + 1);
    if (!files.count(file)) files[file] = readSvg(file);
    const Svg& svg = files[file];
    auto tap = std::find_if(svg.taps.begin(), svg.taps.end(), [&](const auto& t) { return t.first == id; });
    if (tap == svg.taps.end()) throw std::runtime_error("no tap point for " + picture);
    Vec3 c = o.position();
    Vec2 size = sprite->picture.size, px = tap->second;
    // The canvas center falls on the object's position, and y is flipped because SVG y grows
    // downward. With a 400 by 400 canvas drawn at size 4 by 4, pixel (100, 100) lands 1 left of
    // and 1 above the center.
    out.push_back({&o, {c.x + (px.x / svg.width - 0.5f) * size.x, c.y + (0.5f - px.y / svg.height) * size.y}});
  }
  // Runs for objects that are not regions too, so regions nested under plain group objects are
  // found.
  for (GameObject* c : o.children()) collect(*c, files, out);
}

}  // namespace

// The tap point comes from the picture's SVG file, placed the way the region's sprite
// fits the file's canvas into its size around the object.
std::vector<Region> regionsOf(GameObject& picture) {
  std::map<std::string, Svg> files;
  std::vector<Region> out;
  collect(picture, files, out);
  return out;
}

// A tap is a drag of zero length, so it also sends a move line to the same point.
std::string tapAt(Vec2 p) { return dragFrom(p, p); }

std::string dragFrom(Vec2 from, Vec2 to) {
  std::ostringstream s;
  // Nine significant digits bring a float back unchanged from text; the default six could shift
  // the point.
  s.precision(9);
  s << "down " << from.x << ' ' << from.y << "\ndrag " << to.x << ' ' << to.y << "\nup " << to.x << ' ' << to.y << '\n';
  return s.str();
}

GameObject& object(ScenePlay& play, const std::string& path) {
  GameObject* o = play.engine().scene()->find(path);
  if (!o) throw std::runtime_error("no object " + path);
  return *o;
}

// The path must name an object that has a Sprite.
Color spriteColor(ScenePlay& play, const std::string& path) { return object(play, path).get<Sprite>()->color; }

}  // namespace playroom::testing::coloring
