// The help card, screenshots, the window's title and the remembered settings.
#include "main/desktop_session.h"

#include <SDL.h>

#include <cstdio>
#include <ctime>
#include <utility>

#include "game/help_card.h"
#include "main/screenshot_file.h"
#include "platform/png_writer.h"
#include "platform/printable.h"
#include "platform/sdl/screen.h"
#include "platform/sdl/sdl_canvas.h"
#include "rules/game.h"

namespace zw {

namespace fs = std::filesystem;

namespace {

// How long the title says where a screenshot went.
constexpr std::uint64_t kSavedNoticeMs = 4000;

void tell(const std::string& message) { std::fprintf(stderr, "zwackel: %s\n", message.c_str()); }

// The card as a picture of its own, drawn by the software renderer, to lay over the game's.
std::vector<std::uint8_t> cardPicture(bool steadyColours) {
  OffscreenTarget card(Game::screenWidth, Game::screenHeight);
  drawHelpCard(card.canvas(), steadyColours);
  return card.canvas().readPixels();
}

// "F1: Hilfe" for the title screen, drawn like the card.
std::vector<std::uint8_t> hintPicture() {
  OffscreenTarget hint(Game::screenWidth, Game::screenHeight);
  drawHelpHint(hint.canvas());
  return hint.canvas().readPixels();
}

// Where a screenshot went, drawn like the hint, for fullscreen.
std::vector<std::uint8_t> savedNotice(const std::string& where) {
  OffscreenTarget notice(Game::screenWidth, Game::screenHeight);
  drawNotice(notice.canvas(), "Bild gespeichert:", where);
  return notice.canvas().readPixels();
}

}  // namespace

DesktopSession::DesktopSession(Window& window, App& app, SettingsStore& store,
                               std::optional<fs::path> screenshotFolder)
    : window_(window),
      app_(app),
      game_(app.game),
      store_(store),
      screenshotFolder_(std::move(screenshotFolder)),
      wanted_(store.settings()) {
  observed_ = current();
  helpAsked_ = !wanted_.helpSeen;
  window_.setTitleHint(hintPicture());
  updateTitle();
}

PlayerSettings DesktopSession::current() const {
  PlayerSettings now = observed_;
  now.soundOn = !game_.sound.muted();
  now.fullscreen = window_.fullscreen();
  // The size of the window the player drew up, not of the whole screen in fullscreen.
  if (!now.fullscreen) {
    int width = 0, height = 0;
    window_.size(&width, &height);
    now.windowWidth = width;
    now.windowHeight = height;
  }
  now.steadyColours = game_.steadyColours;
  now.helpSeen = wanted_.helpSeen;
  return now;
}

// What changed since the last look is what the player chose; the rest stays as the file has it,
// whatever the command line said for this run. A new size is written with the next other change
// or at the end: dragging the window's edge changes it many times.
void DesktopSession::remember(bool withSize) {
  const PlayerSettings now = current();
  if (now.soundOn != observed_.soundOn) wanted_.soundOn = now.soundOn;
  if (now.fullscreen != observed_.fullscreen) wanted_.fullscreen = now.fullscreen;
  if (now.windowWidth != observed_.windowWidth || now.windowHeight != observed_.windowHeight) {
    wanted_.windowWidth = now.windowWidth;
    wanted_.windowHeight = now.windowHeight;
  }
  if (now.steadyColours != observed_.steadyColours) wanted_.steadyColours = now.steadyColours;
  observed_ = now;
  PlayerSettings toWrite = wanted_;
  if (!withSize) {
    toWrite.windowWidth = store_.settings().windowWidth;
    toWrite.windowHeight = store_.settings().windowHeight;
  }
  store_.save(toWrite);
}

std::optional<StepResult> DesktopSession::step() {
  if (cardOpen_) {
    cardFrame();
    return std::nullopt;
  }
  const StepResult result = app_.step();
  if (result != StepResult::Ended) afterAppStep(result);
  return result;
}

void DesktopSession::afterAppStep(StepResult result) {
  for (WindowCommand command : window_.takeCommands()) {
    if (command == WindowCommand::Help) helpAsked_ = true;
    if (command == WindowCommand::Screenshot) ++screenshotsAsked_;
  }
  // Only right after a frame was shown does the picture hold it whole.
  if (result == StepResult::TitleShown || result == StepResult::TickShown) {
    if (screenshotsAsked_ > 0) saveScreenshot();
    if (helpAsked_) openCard();
  }
  remember(false);
  updateTitle();
}

void DesktopSession::finish() { remember(true); }

void DesktopSession::openCard() {
  helpAsked_ = false;
  wanted_.helpSeen = true;
  cardOpen_ = true;
  window_.showCard(cardPicture(game_.steadyColours));
}

// The card's own keys reach it as the window's commands: F1 or Escape closes it, F12 takes a
// picture of the game under it, R switches reduced flashing. Game keys pressed meanwhile count
// nowhere (the window keeps them from the keyboard while the card is shown).
void DesktopSession::cardFrame() {
  window_.screen().presentAtRefresh();
  for (WindowCommand command : window_.takeCommands()) {
    switch (command) {
      case WindowCommand::Help:
        closeCard();
        break;
      case WindowCommand::Screenshot:
        ++screenshotsAsked_;
        break;
      case WindowCommand::SteadyColours:
        game_.steadyColours = !game_.steadyColours;
        if (cardOpen_) window_.showCard(cardPicture(game_.steadyColours));
        break;
    }
  }
  if (screenshotsAsked_ > 0) saveScreenshot();
  remember(false);
  updateTitle();
}

void DesktopSession::closeCard() {
  cardOpen_ = false;
  window_.showCard({});
  window_.screen().present();
}

// Presses of F12 that came within one frame take one picture: there is only that frame to take.
// The title says so, as it says where the picture went.
void DesktopSession::saveScreenshot() {
  const int presses = std::exchange(screenshotsAsked_, 0);
  if (!screenshotFolder_) {
    tell("cannot save a screenshot: no folder for pictures (HOME is not set)");
    return;
  }
  try {
    const fs::path file =
        zw::saveScreenshot(*screenshotFolder_, window_.screen().canvas().readPixels(),
                           Game::screenWidth, Game::screenHeight, std::time(nullptr));
    savedTo_ = file.string();
    if (presses > 1) savedTo_ += " (" + std::to_string(presses) + " x F12, ein Bild je Frame)";
    savedAt_ = SDL_GetTicks64();
    window_.setNotice(savedNotice(printable(savedTo_)));
  } catch (const PngWriteError& e) {
    tell("cannot save a screenshot in " + printable(screenshotFolder_->string()) + ": " + e.what());
  }
}

// Plain ASCII around the game's name: the X11 window managers' UTF-8 title (_NET_WM_NAME) is not
// updated for other characters while the program runs in the C locale, as it does.
void DesktopSession::updateTitle() {
  std::string title = "Zwackel";
  const bool justSaved = !savedTo_.empty() && SDL_GetTicks64() - savedAt_ < kSavedNoticeMs;
  if (justSaved) {
    title += " - Bild gespeichert: " + savedTo_;
  } else if (window_.cardShown()) {
    title += " - Hilfe (F1 oder Escape schliesst sie)";
  } else if (app_.scene() == Scene::Title) {
    title += " - F1: Hilfe";
  }
  if (game_.sound.muted()) title += " (stumm)";
  if (title != title_) {
    window_.setTitle(title);
    title_ = title;
  }
  // In fullscreen, where the title cannot be seen, the title screen says it itself, and so does a
  // screenshot that was just saved.
  window_.showTitleHint(app_.scene() == Scene::Title && !window_.cardShown());
  window_.showNotice(justSaved);
}

}  // namespace zw
