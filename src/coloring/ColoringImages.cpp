// SPDX-License-Identifier: GPL-3.0-or-later
#include "coloring/ColoringImages.h"

#include <cmath>

#include "coloring/ZoomPan.h"
#include "platform/engine/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/MissingReference.h"
#include "platform/core/Scene.h"
#include "platform/parts/Button.h"
#include "platform/parts/Camera.h"
#include "platform/parts/Sprite.h"
#include "platform/parts/TextLabel.h"
#include "platform/parts/UIImage.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Physics2D.h"
#include "platform/services/Input.h"
#include "platform/engine/UISystem.h"

namespace playroom {

namespace {
// Wires the book's buttons at start, then turns pointer presses and releases into painted sprites.
// A palette click leaves its color in selectedColor and sets isPicked; update records each press
// and judges the release against it, and paintUnderPointer colors the region hit only if a color
// is picked and the release was neither a drag nor begun on the UI. Menu, levels and shapes share
// one scene, so moving between them is a matter of switching objects on and off. The handlers rely
// on start having filled the button and shape lists.
Button& buttonOn(GameObject* o, const char* what) { return need(need(o, what).get<Button>(), what); }
}  // namespace

void ColoringImages::fields(FieldVisitor& f) {
  f("paintImages", paintImages);
  f("colorButton", colorButton);
  f("buttonsContainer", buttonsContainer);
  f("PaintImagesContainer", PaintImagesContainer);
  f("menuHomeBtn", menuHomeBtn);
  f("gameHomeBtn", gameHomeBtn);
  f("mainMenuPanle", mainMenuPanle);
  f("nextButton", nextButton);
  f("selectedColor", selectedColor);
  f("isPicked", isPicked);
  f("colorSample", colorSample);
  f("geometryShapes", geometryShapes);
  f("shapesContainer", shapesContainer);
  f("shapeIndex", shapeIndex);
  f("shapeUITextNames", shapeUITextNames);
  f("shapesNamePanel", shapesNamePanel);
  f("paintingLevels", paintingLevels);
  f("isDraging", isDraging);
  f("clickPoint", clickPoint);
  f("pressedOnUI", pressedOnUI);
}

// Picture buttons are appended in child order, and that position is the index GetButtonIndex
// receives: the third child gets 2 and opens paintingLevels[2]. Reordering the children without
// the levels would open the wrong picture.
void ColoringImages::start() {
  for (GameObject* picture : need(PaintImagesContainer, "PaintImagesContainer").children())
    paintImages.push_back(&buttonOn(picture, "picture button"));
  for (GameObject* swatch : need(buttonsContainer, "buttonsContainer").children()) {
    Button& b = buttonOn(swatch, "palette button");
    b.addListener(*this, [this] { GetPencilColor(); });
    colorButton.push_back(&b);
  }
  for (size_t i = 0; i < paintImages.size(); ++i) {
    // Captured by value, because the listener runs long after this loop variable is gone.
    int index = static_cast<int>(i);
    paintImages[i]->addListener(*this, [this, index] { GetButtonIndex(index); });
  }
  LoadGeometryShapes();
  buttonOn(menuHomeBtn, "menuHomeBtn").addListener(*this, [this] { MenuHomeButtonFun(); });
  buttonOn(gameHomeBtn, "gameHomeBtn").addListener(*this, [this] { GameHomeButtonFun(); });
  buttonOn(nextButton, "nextButton").addListener(*this, [this] { ShapesLevelGenerationFun(); });
}

void ColoringImages::update() {
  const Input& in = input();
  if (in.pointerPressed()) {
    clickPoint = in.pointerPosition();
    pressedOnUI = engine().ui().pointerOverUI(scene(), clickPoint);
  } else if (in.pointerReleased()) {
    Vec2 p = in.pointerPosition();
    // Each axis is judged alone and the limit itself still paints: a move of 6 in x is a tap, 6.5
    // is a drag, and 5 in both x and y is a tap. It must be set before paintUnderPointer, which
    // reads it.
    isDraging = std::fabs(p.x - clickPoint.x) > kDragTolerancePx || std::fabs(p.y - clickPoint.y) > kDragTolerancePx;
    paintUnderPointer();
  }
}

void ColoringImages::paintUnderPointer() {
  Camera& camera = need(scene().mainCamera(), "main camera");
  // Colliders are looked up in world space, so the pointer goes through the camera first; that
  // keeps the tap on the right region when the view is zoomed or panned.
  Vec3 world = camera.screenToWorld(input().pointerPosition());
  Collider2D* hit = scene().physics().overlapPoint({world.x, world.y});
  if (!hit || !isPicked || isDraging || pressedOnUI) return;
  // Only the sprite's color changes here; KeptColors notices the difference in its lateUpdate and
  // stores it.
  need(Physics2D::hitObject(*hit).get<Sprite>(), "region sprite").color = selectedColor;
}

void ColoringImages::GetPencilColor() {
  // One handler serves the whole palette: the swatch is whichever object the UI system holds as
  // selected, and its image color becomes the paint.
  GameObject& swatch = need(engine().ui().selected(), "selected palette button");
  selectedColor = need(swatch.get<UIImage>(), "palette image").color;
  need(colorSample, "colorSample").color = selectedColor;
  isPicked = true;
}

void ColoringImages::GetButtonIndex(int btnIndex) {
  bool shapes = btnIndex == 0;
  need(shapesNamePanel, "shapesNamePanel").setActive(shapes);
  need(nextButton, "nextButton").setActive(shapes);
  need(mainMenuPanle, "mainMenuPanle").setActive(false);
  // The negative test comes before the cast, since -1 as a size_t would be a huge number. With
  // three levels, index 3 is already refused.
  if (btnIndex < 0 || static_cast<size_t>(btnIndex) >= paintingLevels.size()) throw MissingReference("painting level");
  need(paintingLevels[static_cast<size_t>(btnIndex)], "painting level").setActive(true);
  // A picture opens whole, whatever zoom and pan the last one was left at.
  if (ZoomPan::instance) ZoomPan::instance->ShowFullView();
}

void ColoringImages::LoadGeometryShapes() {
  // Needs geometryShapes to be still the shapes' parent, so it runs once from start, before the
  // next button can point it at a single shape.
  shapesContainer = need(geometryShapes, "geometryShapes").children();
  for (GameObject* shape : shapesContainer) shape->setActive(false);
  // An index outside the list leaves every shape hidden.
  if (shapeIndex >= 0 && static_cast<size_t>(shapeIndex) < shapesContainer.size())
    shapesContainer[static_cast<size_t>(shapeIndex)]->setActive(true);
}

void ColoringImages::ShapesLevelGenerationFun() {
  // The shown-test is made on whatever geometryShapes refers to: the shapes' parent
  // until the first step, the shape shown after it.
  if (!need(geometryShapes, "geometryShapes").activeInScene()) {
    need(nextButton, "nextButton").setActive(false);
    return;
  }
  auto shapeAt = [this](int i) -> GameObject& {
    if (i < 0 || static_cast<size_t>(i) >= shapesContainer.size()) throw MissingReference("shape object");
    return need(shapesContainer[static_cast<size_t>(i)], "shape object");
  };
  // Hides the shape at the current index, then moves on and shows the following one, leaving
  // geometryShapes on it for the next shown-test.
  geometryShapes = &shapeAt(shapeIndex);
  geometryShapes->setActive(false);
  shapeIndex += 1;
  // Wraps after the last shape: with five, index 4 steps to 5 and becomes 0. A lone shape is
  // hidden and shown again.
  if (static_cast<size_t>(shapeIndex) == shapesContainer.size()) shapeIndex = 0;
  geometryShapes = &shapeAt(shapeIndex);
  geometryShapes->setActive(true);
  // The label shows the object's own name, so renaming a shape in the scene changes what the
  // player reads.
  need(shapeUITextNames, "shapeUITextNames").text = geometryShapes->name();
}

void ColoringImages::MenuHomeButtonFun() {
  loadScene(0);  // the scene change is asked for before the advertising call
  requestInterstitialAd();
}

void ColoringImages::GameHomeButtonFun() {
  // Forgets the picked color, so taps in the next picture paint nothing until a swatch is chosen.
  // Regions already painted keep their colors.
  selectedColor = Color::opaqueWhite();
  need(colorSample, "colorSample").color = selectedColor;
  isPicked = false;
  for (GameObject* level : paintingLevels) need(level, "painting level").setActive(false);
  need(shapesNamePanel, "shapesNamePanel").setActive(false);
  need(mainMenuPanle, "mainMenuPanle").setActive(true);
  requestInterstitialAd();  // no scene change: the book's own menu is in this scene
}

}  // namespace playroom
