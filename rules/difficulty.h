// A difficulty: the values a preset sets, kept together so that choosing one is one assignment;
// and the five presets of the title screen.
#pragma once

#include <string_view>

namespace zw {

struct Difficulty {
  std::string_view difficultyName = "Normal";
  int personCount = 100;      // healthy villagers a world reset places
  int startQuopplers = 5;     // Quopplers a world reset places
  int growthThreshold = 595;  // the growth threshold the preset sets (see Game::growthThreshold)
  int greed = 100;            // budget of the greed stage of daytime growth
  int lure = 100;             // lure attempts of the Zwackel per tick
  int quopplerSpeed = 1;      // speed a new Quoppler gets
  int personSpeed = 1;        // speed a new villager gets

  bool operator==(const Difficulty&) const = default;
};

// Presets 1 to 5; preset 3 is where every run starts.
inline constexpr Difficulty kPresets[5] = {
    {"Sehr Leicht (sinnlos)", 100, 0, 550, 10, 5, 1, 1},
    {"Leicht", 100, 0, 590, 50, 50, 1, 1},
    {"Normal", 100, 5, 595, 100, 100, 1, 1},
    {"Schwer", 100, 50, 595, 200, 200, 1, 1},
    {"2x QuoppSpeed", 100, 60, 599, 300, 300, 2, 1},
};

// Calls visit(name, value) for each whole-number value, in the order of the struct; the value
// can be changed through a Difficulty that is not const.
template <typename DifficultyType, typename Visit>
void forEachNumber(DifficultyType& difficulty, Visit&& visit) {
  visit("personCount", difficulty.personCount);
  visit("startQuopplers", difficulty.startQuopplers);
  visit("growthThreshold", difficulty.growthThreshold);
  visit("greed", difficulty.greed);
  visit("lure", difficulty.lure);
  visit("quopplerSpeed", difficulty.quopplerSpeed);
  visit("personSpeed", difficulty.personSpeed);
}

}  // namespace zw
