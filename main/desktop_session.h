// The desktop game around its App: the window's title (how to open the help, whether the sound
// is off, where a screenshot went), the help card, screenshots (F12), and the player's settings,
// remembered from one run to the next. None of it touches the game's keys, random draws or
// recording: the card is drawn over the finished picture, and while it is open the App is not
// stepped, as the page does.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "game/app.h"
#include "game/player_settings.h"
#include "main/settings_store.h"
#include "platform/sdl/window.h"

namespace zw {

struct Game;

class DesktopSession {
 public:
  // `store` holds the settings the run started from; options on the command line may have
  // overridden them for this run, and are not remembered unless the player changes that setting
  // in the game.
  DesktopSession(Window& window, App& app, SettingsStore& store,
                 std::optional<std::filesystem::path> screenshotFolder);

  // One pass of the run: while the help card is open, one frame of the card (the App waits);
  // otherwise one step of the App, then the window's commands, its title and the settings the
  // player changed. Returns what the App's step did, or nothing for a frame of the card. A
  // screenshot or the help card asked for comes right after the next frame the App showed; the
  // card stays until F1 or Escape closes it. On the very first start it opens by itself.
  std::optional<StepResult> step();
  // At the end of the run: remembers the window's size too.
  void finish();

  bool cardOpen() const { return cardOpen_; }

 private:
  PlayerSettings current() const;
  void remember(bool withSize);
  void afterAppStep(StepResult result);
  void openCard();
  void cardFrame();
  void closeCard();
  void saveScreenshot();
  void updateTitle();

  Window& window_;
  App& app_;
  Game& game_;
  SettingsStore& store_;
  std::optional<std::filesystem::path> screenshotFolder_;
  PlayerSettings observed_;  // as the run was when last looked at
  PlayerSettings wanted_;    // what is to be remembered: the file's, with the player's changes
  bool helpAsked_ = false;
  bool cardOpen_ = false;
  int screenshotsAsked_ = 0;   // presses of F12 since the last picture
  std::string savedTo_;        // where the last screenshot went, shown in the title a while
  std::uint64_t savedAt_ = 0;  // SDL's milliseconds
  std::string title_;
};

}  // namespace zw
