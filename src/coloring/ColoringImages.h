// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The coloring book: a picture menu of picture buttons, each opening its painting level;
// a palette whose buttons pick the paint color (shown in a color sample); a tap on a
// region of the open picture paints it. Level 0 shows the named geometric shapes one at
// a time, with a name panel and a next button. Two home controls: the one inside a
// picture goes back to the picture menu (same scene), the one on the menu to scene 0.
//
// Hooks: start wires every control; update paints on a release that was not a drag.
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/base/Math.h"

namespace playroom {

class Button;
class TextLabel;
class UIImage;

class ColoringImages : public SingletonScript<ColoringImages> {
 public:
  PLAYROOM_SCRIPT(ColoringImages);
  // The book's own name for its self-reference: the same slot as `instance`, which the
  // runtime points at the script when its object is created and clears with the scene.
  static inline ColoringImages*& instace = SingletonScript<ColoringImages>::instance;

  // A release further than this from its press, in x or in y (pixels of the 1280x800
  // frame), is a drag and paints nothing; a finger's small wobble still paints.
  static constexpr float kDragTolerancePx = 6;

  std::vector<Button*> paintImages;  // filled at start from PaintImagesContainer
  std::vector<Button*> colorButton;  // filled at start from buttonsContainer
  GameObject* menuHomeBtn = nullptr;
  GameObject* gameHomeBtn = nullptr;
  GameObject* mainMenuPanle = nullptr;
  GameObject* nextButton = nullptr;
  Color selectedColor = Color::opaqueWhite();
  bool isPicked = false;
  UIImage* colorSample = nullptr;
  // The shapes' parent at start; afterwards the shape object shown.
  GameObject* geometryShapes = nullptr;
  std::vector<GameObject*> shapesContainer;
  std::vector<GameObject*> paintingLevels;  // element i is opened by picture button i

  void fields(FieldVisitor& f) override;
  void start() override;
  void update() override;

  void GetPencilColor();
  void GetButtonIndex(int btnIndex);
  void LoadGeometryShapes();
  void ShapesLevelGenerationFun();
  void MenuHomeButtonFun();
  void GameHomeButtonFun();

  int currentShapeIndex() const { return shapeIndex; }
  bool lastReleaseWasDrag() const { return isDraging; }

 private:
  void paintUnderPointer();

  GameObject* buttonsContainer = nullptr;
  GameObject* PaintImagesContainer = nullptr;
  int shapeIndex = 0;
  TextLabel* shapeUITextNames = nullptr;
  GameObject* shapesNamePanel = nullptr;
  bool isDraging = false;
  Vec2 clickPoint;
  // The press began on a button or panel (a paint button, zoom, back): its release is
  // that control's, and paints nothing even where the zoomed picture lies under it.
  bool pressedOnUI = false;
};

}  // namespace playroom
