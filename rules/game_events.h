// What a player would want to hear about a tick: the rules note it here, and the platform reads
// the list after the tick and empties it. No rule reads it back, so it never changes a result.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

namespace zw {

struct Game;

enum class GameEvent : std::uint8_t {
  DiamondPickedUp,    // by the Player
  DiamondDropped,     // by the Player
  VillagerInfected,   // within the view
  VillagerCured,      // within the view
  PlayerKnockedBack,  // a Quoppler threw the Player back
  PlayerQuopped,      // the Player turned into a Quoppler
  ZwackelDestroyed,
  Dawn,
  Dusk,
};

inline constexpr std::size_t kGameEventKinds = 9;

// Where an event happened, in world pixels; dawn and dusk happen everywhere.
struct NotedEvent {
  GameEvent event;
  bool everywhere = false;
  int x = 0;
  int y = 0;

  bool operator==(const NotedEvent&) const = default;
};

// A short list without allocation: a tick notes a handful of events, and a list that nobody
// empties (a benchmark of the tick) stops growing once full.
class EventList {
 public:
  void note(const NotedEvent& event) {
    if (count_ < items_.size()) items_[count_++] = event;
  }
  std::span<const NotedEvent> noted() const { return {items_.data(), count_}; }
  void clear() { count_ = 0; }

 private:
  std::array<NotedEvent, 64> items_{};
  std::size_t count_ = 0;
};

// Notes an event at a point of the map.
void noteEvent(Game& game, GameEvent event, int x, int y);

// Notes an event only when the point lies in the window's view around the focus actor: what
// happens to villagers out of sight makes no sound.
void noteInView(Game& game, GameEvent event, int x, int y);

// Notes an event that belongs to no place, such as dawn.
void noteEverywhere(Game& game, GameEvent event);

}  // namespace zw
