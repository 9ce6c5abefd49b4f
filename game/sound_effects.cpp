// From noted events to sounds: the platform plays them, the rules never hear of it.
#include "game/sound_effects.h"

#include <algorithm>
#include <cmath>

#include "rules/game.h"

namespace zw {

// Turns the events a tick noted into calls on the game's sound, with volume and pan worked out
// from the offset to the focus actor. The file list must keep the table's order, because playback
// picks a sample by the event's number.
std::vector<SampleFile> soundEffectFiles(const std::filesystem::path& dataFolder) {
  std::vector<SampleFile> files;
  for (const SoundEffect& effect : kSoundEffects) {
    files.push_back(
        {(dataFolder / kSoundFolder / effect.fileName).string(), effect.maxPlaying, {}});
  }
  return files;
}

float volumeAtOffset(int dx, int dy) {
  const float corner = std::hypot(Game::screenWidth / 2.0f, Game::screenHeight / 2.0f);
  float distance = std::min(std::hypot(float(dx), float(dy)) / corner, 1.0f);
  // Halfway to the corner this gives 1 - 0.75 * 0.5 = 0.625; beyond the corner it stays at 0.25.
  return 1.0f - 0.75f * distance;
}

float panAtOffset(int dx) {
  return std::clamp(float(dx) / (Game::screenWidth / 2.0f), -1.0f, 1.0f) * 0.8f;
}

void playTickSounds(Game& game) {
  for (const NotedEvent& noted : game.events.noted()) {
    int dx = 0, dy = 0;
    // Without a focus actor the offset stays 0, 0, so the event sounds centred at full volume.
    if (!noted.everywhere && game.focusActor) {
      dx = noted.x - game.focusActor->x;
      dy = noted.y - game.focusActor->y;
    }
    game.sound.play(sampleOf(noted.event), volumeAtOffset(dx, dy), panAtOffset(dx));
  }
  game.events.clear();
}

void muteKeyPressed(Game& game, int presses) {
  // Two presses within one pass cancel each other out.
  if (presses % 2 == 1) game.sound.setMuted(!game.sound.muted());
}

void TickSounds::gamePaused(const Game&) { game_.sound.stopAll(); }

}  // namespace zw
