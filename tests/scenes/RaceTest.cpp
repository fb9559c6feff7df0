// SPDX-License-Identifier: GPL-3.0-or-later
// The word race (scene 10) played headless at 60 frames a second: the drive that letters
// buy, the opponent's timer, the finish, the camera and the background, and whole races
// at a child's paces, watched for cars that flip, sink into the track or leave it.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include <unistd.h>

#include "action/race/AICarController.h"
#include "action/race/BG_Looper.h"
#include "action/race/CameraController.h"
#include "action/race/GameManager10.h"
#include "action/race/PlayerCarController.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/physics/Body2D.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Physics2D.h"
#include "platform/parts/Sprite.h"
#include "platform/parts/TextLabel.h"
#include "support/ScenePlay.h"

namespace playroom::testing {
namespace {

// Drives the race scene frame by frame and reads the live game objects, where a script's dump
// would show only the end state. Race wraps one loaded scene with shorthands for typing, starting
// and stepping; the single tests use it directly, while race() plays a whole race at a given
// typing pace and returns what it saw as a RaceRun. Letters buy drive time in the manager, drive
// time feeds the player's movement value, and the physics turns that into motion. Frames are a
// fixed 1/60 s, so expected times can be written as frame counts.
constexpr double kDt = 1.0 / 60.0;
const char* const kAllLetters = "abcdefghijklmnopqrstuvwxyz";  // one frame of these: the current letter counts
const char* const kWheels[] = {"CarRed/BackWheel", "CarRed/FrontWheel", "CarGreen/BackWheel", "CarGreen/FrontWheel"};

struct Race {
  ScenePlay play;
  // One frame is run at once, so that a test finds the scene with its starts done.
  explicit Race(std::string dataDir = PLAYROOM_DATA_DIR) : play(10, 1, std::move(dataDir)) { frame(); }

  Engine& engine() { return play.engine(); }
  Scene& scene() { return *engine().scene(); }
  GameObject& at(const std::string& path) {
    GameObject* o = scene().find(path);
    if (!o) throw std::runtime_error("no object " + path);
    return *o;
  }
  // These three go through static instances, not through this object's own play, so with two races
  // alive they do not tell which one they belong to.
  GameManager10& manager() { return *GameManager10::instance; }
  PlayerCarController& player() { return *PlayerCarController::instance; }
  AICarController& opponent() { return *AICarController::instance; }

  void frame(double dt = kDt) { engine().frame(dt); }
  void frames(int n) {
    for (int i = 0; i < n; ++i) frame();
  }
  // The frame is part of typing: what a test reads afterwards already has one frame of drive taken
  // off.
  void type(const std::string& text) {
    engine().input().queueText(text);
    frame();
  }
  void start() { play.run("click StartPanel/StartButton"); }
  bool over() { return at("GameOverPanel").activeSelf(); }
  std::string message() { return manager().winloseText->text; }
  // Frames in which the player's car is driven, from now until drive time runs out.
  int driveFrames() {
    int n = 0;
    // The cap ends the loop should the drive never run out; the frame count then fails the
    // caller's check. Callers add 1 for the frame in which type() ran.
    for (; manager().isButtonPressed && n < 10000; ++n) frame();
    return n;
  }
};

TEST(Race, TheFirstLetterBuys2_2SecondsOfDriveALaterOneAfterARunOut0_2) {
  Race r;
  r.manager().timeToType = 2.0f;  // the value at creation (the scene waits with less)
  r.type("c");  // CAR is the first word; hidden cars are driven too
  EXPECT_TRUE(r.manager().isButtonPressed);
  EXPECT_EQ(r.player().movement, -1500.0f) << "the drive starts in the frame of the letter";
  EXPECT_NEAR(r.driveFrames() + 1, 2.2 * 60, 1);
  EXPECT_EQ(r.player().movement, 0.0f);
  EXPECT_EQ(r.manager().timeToType, 0.0f);

  r.type("a");
  EXPECT_NEAR(r.driveFrames() + 1, 0.2 * 60, 1);
  EXPECT_EQ(r.player().movement, 0.0f);
}

TEST(Race, TheDriveValueGrowsBySpeedInEveryFrameOfDrive) {
  Race r;
  r.type("c");
  r.frames(9);
  // The frame of the letter and nine more make ten frames at -1500 each.
  EXPECT_EQ(r.player().movement, -15000.0f);
}

TEST(Race, AWrongLetterBuysNothingAndLightsNothing) {
  Race r;
  float waiting = r.manager().timeToType;
  r.type("q");
  EXPECT_FALSE(r.manager().isButtonPressed);
  EXPECT_EQ(r.manager().timeToType, waiting);
  EXPECT_EQ(r.manager().letterIndex, 3);
  EXPECT_EQ(r.at("Words/CAR/C").get<Sprite>()->color, Color::opaqueBlack());
}

TEST(Race, LettersTypedInOneFrameAdvanceOneLetter) {
  Race r;
  float waiting = r.manager().timeToType;
  r.type("car");
  EXPECT_EQ(r.manager().letterIndex, 2);
  EXPECT_EQ(r.at("Words/CAR/C").get<Sprite>()->color, Color::opaqueWhite());
  EXPECT_EQ(r.at("Words/CAR/A").get<Sprite>()->color, Color::opaqueBlack());
  EXPECT_EQ(r.at("CursorBox").position().x, r.at("Words/CAR/A").position().x);
  EXPECT_NEAR(r.manager().timeToType, waiting + 0.2f - kDt, 1e-5);
}

TEST(Race, KeysAreFreeBeforeTheStartAndAFinishedWordBringsTheNext) {
  Race r;
  auto dump = r.play.play(ScenePlay::keyTaps("CAR") + "wait 0.6");
  EXPECT_TRUE(ScenePlay::object(dump, "StartPanel")["inScene"]) << "typed before the start";
  EXPECT_TRUE(ScenePlay::gameEvents(dump, "sound").empty()) << "the race has no letter sounds";
  const auto& word = ScenePlay::object(dump, "GameManager")["scripts"]["GameManager10"]["wordGO"];
  EXPECT_TRUE(ScenePlay::object(dump, word.get<std::string>())["inScene"]);
  EXPECT_EQ(ScenePlay::object(dump, "CursorBox")["pos"][0], ScenePlay::object(dump, word.get<std::string>() + "/" + word.get<std::string>().substr(6, 1))["pos"][0]);
  EXPECT_EQ(r.manager().letterIndex, static_cast<int>(r.manager().wordGO->children().size()));
}

TEST(Race, WithoutDriveTheMotorIsOffAndTheChassisKeepsNineTenthsOfItsVelocity) {
  Race r;
  r.start();
  r.type(kAllLetters);
  r.frames(20);
  ASSERT_TRUE(r.manager().isButtonPressed);
  EXPECT_TRUE(r.player().backWheel->useMotor);
  EXPECT_EQ(r.player().backWheel->maxMotorTorque, 1000.0f);
  r.driveFrames();
  Body2D& chassis = *r.player().carRigidbody;
  EXPECT_EQ(&chassis, r.at("CarRed").get<Body2D>());
  for (int step = 0; step < 3; ++step) {
    Vec2 v = chassis.velocity();
    ASSERT_GT(v.x, 1.0f) << "the car still rolls";
    r.player().fixedUpdate();  // what the runtime calls before each physics step
    EXPECT_FALSE(r.player().backWheel->useMotor);
    EXPECT_EQ(chassis.velocity().x, v.x * 0.9f);
    EXPECT_EQ(chassis.velocity().y, v.y * 0.9f);
    r.scene().physics().step(0.02f);
  }
}

struct PushCase {
  // The same in every entry of a list, as the test takes it from the first one only.
  float speed;
  double at;  // seconds after the start
  float movement;
};

class OpponentTimer : public ::testing::TestWithParam<std::vector<PushCase>> {};

// Each push adds the speed once more, and reaching -500 puts the value back to a single speed.
// With 100: -200 at 8 s, -300 at 13, -400 at 18, then -100 at 23 in place of -500. With 250 the
// first push already makes -500, so the value is -250 at every check.
TEST_P(OpponentTimer, PushesAfter8SecondsThenEvery5AndFallsBackFrom500) {
  Race r;
  r.opponent().speed = GetParam().front().speed;
  r.start();
  double t = 0;
  for (const PushCase& c : GetParam()) {
    // The time runs on from case to case, so a list must be in ascending order. The small margin
    // keeps rounding in the summed frames from adding a frame.
    for (; t < c.at - 1e-9; t += kDt) r.frame();
    EXPECT_EQ(r.opponent().movement, c.movement) << "at " << c.at << " s";
  }
}

INSTANTIATE_TEST_SUITE_P(Speeds, OpponentTimer,
                         ::testing::Values(std::vector<PushCase>{{100, 0.1, -100}, {100, 7.9, -100}, {100, 8.1, -200}, {100, 12.9, -200},
                                                                 {100, 13.1, -300}, {100, 18.1, -400}, {100, 22.9, -400}, {100, 23.1, -100},
                                                                 {100, 28.1, -200}},
                                           std::vector<PushCase>{{250, 7.9, -250}, {250, 8.1, -250}, {250, 13.1, -250}}));

// A whole race at one pace, watched frame by frame.
struct RaceRun {
  std::optional<double> finish;   // seconds from the start to the end shown
  std::string message;
  int panelShows = 0;             // frames in which the panel came up
  bool panelInContactFrame = false;
  double worstTilt = 0;           // degrees
  bool sank = false, left = false;
  bool opponentSteady = true;     // the opponent's drive stayed -speed
};

// Inside the track, the flag or a wall (the colliders without a body).
bool inGround(Scene& s, Vec2 p) {
  Collider2D* c = s.physics().overlapPoint(p);
  return c && !c->gameObject().get<Body2D>();
}
// Tests the object's center only: a wheel that rests on the track does not count, one sunk in by
// half does.
bool inGround(Scene& s, const GameObject& o) { return inGround(s, {o.position().x, o.position().y}); }

RaceRun race(double pace, double seconds) {
  Race r;
  r.start();
  EXPECT_TRUE(inGround(r.scene(), {25, -1.2f})) << "the test sees the track";
  RaceRun out;
  double t = 0, next = 0;
  bool shown = false;
  for (; t < seconds; t += kDt) {
    if (pace > 0 && t + 1e-9 >= next) {
      r.engine().input().queueText(kAllLetters);
      next += pace;
    }
    std::string before = r.message();
    r.frame();
    if (r.over() && !shown) {
      ++out.panelShows;
      out.finish = t + kDt;
      out.message = r.message();
      out.panelInContactFrame = r.message() != before && !r.at("CarRed").activeSelf() && !r.at("CarGreen").activeSelf() &&
                                !r.manager().isGameOver;
    }
    shown = r.over();
    if (!r.at("CarRed").activeSelf()) continue;
    out.opponentSteady = out.opponentSteady && r.opponent().movement == -r.opponent().speed;
    for (const char* car : {"CarRed", "CarGreen"}) {
      GameObject& c = r.at(car);
      out.worstTilt = std::max(out.worstTilt, std::fabs(std::remainder(static_cast<double>(c.rotation()), 360.0)));
      out.sank = out.sank || inGround(r.scene(), c);
      out.left = out.left || c.position().y < -3 || c.position().x < -12 || c.position().x > 290;
    }
    for (const char* w : kWheels) out.sank = out.sank || inGround(r.scene(), r.at(w));
  }
  return out;
}

struct PaceCase {
  const char* name;
  double pace;  // seconds between correct letters; 0: no typing
  bool wins;
  double lead;  // a win: seconds at least before the opponent's own finish
};
void PrintTo(const PaceCase& c, std::ostream* os) { *os << c.name; }

class RacePace : public ::testing::TestWithParam<PaceCase> {};

// The opponent's finish: the race without typing, raced once for the table.
double opponentFinish() {
  static const double at = [] {
    RaceRun none = race(0, 60);
    return none.finish ? *none.finish : 0.0;
  }();
  return at;
}

TEST_P(RacePace, AChildAtThisPaceWinsOrLoses) {
  const PaceCase& c = GetParam();
  RaceRun run = race(c.pace, 60);
  ASSERT_TRUE(run.finish);
  EXPECT_EQ(run.message, c.wins ? "YOU WIN THE RACE!" : "YOU LOSE THE RACE!");
  ASSERT_GT(opponentFinish(), 20.0) << "without typing the opponent takes its time, and gets there";
  EXPECT_LT(opponentFinish(), 40.0);
  if (c.wins) EXPECT_LE(*run.finish, opponentFinish() - c.lead);
  else EXPECT_NEAR(*run.finish, opponentFinish(), 0.05) << "the opponent's finish ends it";
  EXPECT_TRUE(run.opponentSteady) << "every push falls back at once";
  EXPECT_EQ(run.panelShows, 1);
  EXPECT_TRUE(run.panelInContactFrame);
  EXPECT_LT(run.worstTilt, 30.0);
  EXPECT_FALSE(run.sank);
  EXPECT_FALSE(run.left);
}

INSTANTIATE_TEST_SUITE_P(Paces, RacePace,
                         ::testing::Values(PaceCase{"NoTyping", 0, false, 0}, PaceCase{"EveryTwoSeconds", 2.0, true, 2.0},
                                           PaceCase{"EveryOneAndAHalfSeconds", 1.5, true, 8.0},
                                           PaceCase{"EveryTwoAndAHalfSeconds", 2.5, false, 0}),
                         [](const auto& info) { return info.param.name; });

TEST(Race, WithoutDriveTheCarStopsWithinASecond) {
  Race r;
  r.start();
  r.type(kAllLetters);
  r.driveFrames();  // the first letter's long drive, to its end
  Body2D& chassis = *r.player().carRigidbody;
  float atTheEnd = chassis.velocity().x;
  ASSERT_GT(atTheEnd, 2.0f);
  float x = r.at("CarRed").position().x;
  r.frames(60);
  // On a bump's slope it may creep, at a few hundredths of its speed.
  EXPECT_LT(std::fabs(chassis.velocity().x), 0.03f * atTheEnd) << "from " << atTheEnd;
  EXPECT_LT(r.at("CarRed").position().x - x, 0.25f * atTheEnd) << "a short stop, no coasting";
}

// How a race ended: the message, which of the outcome's pieces the panel shows (Won,
// Lost), what played as the panel came up ("sound:PATH", "particles:PATH").
struct Ending {
  std::string message, shown;
  std::vector<std::string> played;
  std::string wonPicture, lostPicture;
};

// Both cars put just before the flag, rolling towards it; `first` touches it at once,
// the other a few physics steps later, all within one long frame.
Ending bothTouchInOneFrame(const char* first, const char* second) {
  Race r;
  r.start();
  r.frame();
  GameObject& flag = r.at("FinishFlag");
  auto place = [&](const char* car, float gap) {
    GameObject& c = r.at(car);
    float nose = 1.0f + 0.15f;  // half the chassis and half the post
    c.setPosition({flag.position().x - nose - gap, c.position().y + 0.02f, 0});
    c.setLocalRotation(0);
    for (const char* w : {"/BackWheel", "/FrontWheel"}) {
      Body2D& b = *r.at(std::string(car) + w).get<Body2D>();
      b.setVelocity({6, 0});
      b.setAngularVelocity(-6 / 0.3f * 57.2958f);
    }
    c.get<Body2D>()->setVelocity({6, 0});
  };
  place(first, 0.001f);
  place(second, 0.25f);
  size_t before = r.engine().events().all().size();
  r.frame(0.1);  // five physics steps, then the manager's frame
  EXPECT_TRUE(r.over());
  EXPECT_FALSE(r.manager().isGameOver);
  Ending end{r.message(), "", {}, r.at("GameOverPanel/Won/Picture").get<TextLabel>()->text,
             r.at("GameOverPanel/Lost/Picture").get<TextLabel>()->text};
  for (const char* outcome : {"Won", "Lost"})
    if (r.at(std::string("GameOverPanel/") + outcome).activeInScene()) end.shown += outcome;
  const auto& events = r.engine().events().all();
  for (size_t i = before; i < events.size(); ++i) end.played.push_back(events[i].type + ":" + events[i].object);
  return end;
}

TEST(Race, WhenBothCarsTouchTheFlagBeforeTheManagersFrameTheLastMessageStands) {
  EXPECT_EQ(bothTouchInOneFrame("CarGreen", "CarRed").message, "YOU WIN THE RACE!");
  EXPECT_EQ(bothTouchInOneFrame("CarRed", "CarGreen").message, "YOU LOSE THE RACE!");
}

// The panel's text is the same card for both; a child who cannot read it sees and hears
// which: a trophy, a cheer, a burst and praise for a win, a car with "again" arrows and a
// kind word (no cheer, no burst) for a loss; for the outcome the last message gave.
TEST(Race, AWinShowsATrophyAndCheersALossAKindTryAgain) {
  Ending win = bothTouchInOneFrame("CarGreen", "CarRed");
  EXPECT_EQ(win.shown, "Won");
  EXPECT_EQ(win.played, (std::vector<std::string>{"sound:GameOverPanel/Won", "sound:GameOverPanel/Won/Voice",
                                                 "particles:GameOverPanel/Won/Celebration"}));
  Ending loss = bothTouchInOneFrame("CarRed", "CarGreen");
  EXPECT_EQ(loss.shown, "Lost");
  EXPECT_EQ(loss.played, (std::vector<std::string>{"sound:GameOverPanel/Lost/Voice"}));
  EXPECT_NE(win.wonPicture.find("🏆"), std::string::npos);
  EXPECT_EQ(loss.lostPicture.find("🏆"), std::string::npos);
  EXPECT_NE(loss.lostPicture.find("🔁"), std::string::npos);
}

TEST(Race, TheCameraFollowsTheCarAlongXWithinItsBounds) {
  Race r;
  CameraController& cam = *CameraController::instance;
  GameObject& camera = r.at("Main Camera");
  GameObject& car = r.at("CarRed");  // hidden before the start: nothing moves it but us
  float y = camera.position().y;
  struct Case {
    float carX, cameraX;
  };
  for (Case c : {Case{20, 20 + cam.offset.x}, Case{1000, cam.xMax}, Case{-50, cam.xMin}, Case{cam.xMin - cam.offset.x - 0.5f, cam.xMin}}) {
    car.setPosition({c.carX, car.position().y, 0});
    r.frame();
    EXPECT_EQ(camera.position().x, c.cameraX) << "car at " << c.carX;
    EXPECT_EQ(camera.position().y, y);
  }
}

TEST(Race, TheBackgroundTextureOffsetIsItsXOverSpeed) {
  Race r;
  r.start();
  r.type(kAllLetters);
  BG_Looper& bg = *BG_Looper::instance;
  for (int i = 0; i < 5; ++i) {
    r.frames(30);
    float x = bg.gameObject().position().x;  // the camera moves after the background's frame
    r.frame();
    Vec2 offset = bg.material->getTextureOffset("_MainTex");
    EXPECT_EQ(offset.x, x / bg.speed);
    EXPECT_EQ(offset.y, 0.0f);
  }
  // With a car that never moved, the comparisons above could hold at an offset of 0 and prove
  // nothing.
  EXPECT_GT(bg.offset.x, 0.1f) << "the car has gone some way";
}

TEST(Race, HomeAsksForNoAdAndRestartReloadsTheRace) {
  Race r;
  auto home = r.play.play("click HomeButton");
  EXPECT_EQ(ScenePlay::events(home, "load").at(0)["scene"], 0);
  EXPECT_TRUE(ScenePlay::events(home, "interstitial").empty());

  // A fresh race, as the first one has gone to scene 0.
  Race again;
  // Stands in for a car at the flag: the manager turns it into the game-over panel in the next
  // frame, and the restart button is on that panel.
  again.manager().isGameOver = true;
  again.frame();
  auto restart = again.play.play("click GameOverPanel/Panel/RestartButton");
  EXPECT_EQ(ScenePlay::events(restart, "load").at(0)["scene"], 10);
  EXPECT_TRUE(ScenePlay::events(restart, "interstitial").empty());
}

// The shipped scene with the two cars moved after the manager in the file: the manager
// hides them in its start before they ever start, yet finds them from its first frame.
TEST(Race, TheCarsAreFoundWhereverTheyStandInTheSceneFile) {
  namespace fs = std::filesystem;
  fs::path dir = fs::temp_directory_path() / ("race_order_" + std::to_string(::getpid()));
  fs::create_directories(dir / "scenes");
  for (const char* shared : {"prefabs", "art"})
    fs::copy(fs::path(PLAYROOM_DATA_DIR) / shared, dir / shared, fs::copy_options::recursive | fs::copy_options::overwrite_existing);
  nlohmann::json scene;
  std::ifstream(fs::path(PLAYROOM_DATA_DIR) / "scenes" / "10_word_race.json") >> scene;
  auto& objects = scene["objects"];
  nlohmann::json cars = nlohmann::json::array();
  for (auto it = objects.begin(); it != objects.end();) {
    if (it->value("name", "").rfind("Car", 0) == 0) {
      cars.push_back(*it);
      it = objects.erase(it);
    } else {
      ++it;
    }
  }
  ASSERT_EQ(cars.size(), 2u);
  for (auto& c : cars) objects.push_back(c);  // after the GameManager
  std::ofstream(dir / "scenes" / "10_word_race.json") << scene.dump();

  {
    Race r(dir.string());
    r.type("c");
    EXPECT_EQ(r.player().movement, -1500.0f) << "the first frames drive the player's car";
    EXPECT_FALSE(r.at("CarRed").activeSelf());
    r.start();
    EXPECT_EQ(r.opponent().movement, -r.opponent().speed);
    r.frames(120);
    EXPECT_GT(r.at("CarRed").position().x, 3.0f);
  }
  fs::remove_all(dir);
}

}  // namespace
}  // namespace playroom::testing
