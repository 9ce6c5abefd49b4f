// The game's sound effects: one sample file for each kind of event, how many copies of it may
// sound at once, and how the events of a tick become sounds.
#pragma once

#include <array>
#include <cstddef>
#include <filesystem>
#include <vector>

#include "game/run_observer.h"
#include "platform/sound.h"
#include "rules/game_events.h"

namespace zw {

struct Game;

struct SoundEffect {
  GameEvent event;
  const char* fileName;  // in the data folder's sfx/
  int maxPlaying;        // a crowd of infections must not turn into noise
};

// In the order of GameEvent, so that an event's number is its sample's number.
inline constexpr std::array<SoundEffect, kGameEventKinds> kSoundEffects = {{
    {GameEvent::DiamondPickedUp, "pickup.wav", 2},
    {GameEvent::DiamondDropped, "drop.wav", 2},
    {GameEvent::VillagerInfected, "infection.wav", 2},
    {GameEvent::VillagerCured, "cure.wav", 2},
    {GameEvent::PlayerKnockedBack, "knockback.wav", 1},
    {GameEvent::PlayerQuopped, "quopped.wav", 1},
    {GameEvent::ZwackelDestroyed, "win.wav", 1},
    {GameEvent::Dawn, "dawn.wav", 1},
    {GameEvent::Dusk, "dusk.wav", 1},
}};

// The sample an event plays: kSoundEffects keeps the events' order.
constexpr std::size_t sampleOf(GameEvent event) { return static_cast<std::size_t>(event); }

// The folder of the sample files within the data folder.
inline constexpr const char* kSoundFolder = "sfx";

// Every sample file in the data folder with its limit, in the order of kSoundEffects.
std::vector<SampleFile> soundEffectFiles(const std::filesystem::path& dataFolder);

// How loud and where an event sounds, from its offset to the centre of the view: full volume in
// the centre, a quarter at the view's corners; panned towards its side.
float volumeAtOffset(int dx, int dy);
float panAtOffset(int dx);

// Plays the events the tick noted, each relative to the focus actor, and empties the list.
void playTickSounds(Game& game);

// What M does, in a game and on the title screen: every press mutes or unmutes.
void muteKeyPressed(Game& game, int presses);

// The sound effects as an observer of the run: a tick's events sound once its frame is shown, and
// leaving a game silences it.
class TickSounds : public RunObserver {
 public:
  explicit TickSounds(Game& game) : game_(game) {}
  void tickEnded(const Game&) override { playTickSounds(game_); }
  void gamePaused(const Game&) override;

 private:
  Game& game_;
};

}  // namespace zw
