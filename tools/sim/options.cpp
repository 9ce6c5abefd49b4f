// Command line parsing: every option takes its value from the next argument, the last of a
// repeated option wins, and numbers are plain decimal digits within the option's range.
#include "tools/sim/options.h"

#include <limits>
#include <string>

#include "platform/printable.h"
#include "tools/trace_format/input_error.h"

namespace zw::sim {

namespace {

// Builds the value digit by digit and tests it against `max` after every step, so it stops at the
// first digit that goes over. With the limits used here, none above 32 bits, the 64-bit value
// cannot wrap however long the text is. Signs, spaces and decimal points are refused, while
// leading zeros pass: "007" gives 7.
std::uint64_t parseNumber(const std::string& option, const std::string& text, std::uint64_t max) {
  const std::string range = " (expected a whole number from 0 to " + std::to_string(max) + ")";
  if (text.empty()) throw InputError("empty value for " + option + range);
  std::uint64_t value = 0;
  for (char c : text) {
    if (c < '0' || c > '9')
      throw InputError("bad value '" + printable(text) + "' for " + option + range);
    value = value * 10 + std::uint64_t(c - '0');
    // With a maximum of 1000000, "1000001" passes as 100000 after six digits and is refused at the
    // seventh. Because the test sits inside the loop, a text that goes over before its first bad
    // character is reported as too large.
    if (value > max)
      throw InputError("value " + printable(text) + " for " + option + " is too large" + range);
  }
  return value;
}

// "title:FILE" or "TICK:FILE", the tick from 1 on.
Shot parseShot(const std::string& text) {
  // Only the first colon separates, so the file name may hold more of them: "5:a:b.png" is tick 5
  // and the file "a:b.png".
  const std::size_t colon = text.find(':');
  if (colon == std::string::npos) {
    throw InputError("bad value '" + printable(text) +
                     "' for --shot (expected TICK:FILE.png or title:FILE.png)");
  }
  Shot shot;
  shot.path = text.substr(colon + 1);
  if (shot.path.empty()) throw InputError("empty file name for --shot " + printable(text));
  const std::string when = text.substr(0, colon);
  // For "title" the tick stays unset, which is how the rest of the simulator recognises a title
  // screen picture.
  if (when != "title") {
    shot.tick =
        std::uint32_t(parseNumber("--shot", when, std::numeric_limits<std::uint32_t>::max()));
    if (*shot.tick == 0) throw InputError("no frame at tick 0 for --shot (ticks count from 1)");
  }
  return shot;
}

}  // namespace

// Adjacent literals join into one static string, so the caller has nothing to free. The option
// names stand here, in the comparisons of parseOptions and in its message for unknown arguments; a
// new option has to be added to all three.
const char* usageText() {
  return "usage: zwackel-sim [OPTION]...\n"
         "Runs the game without a window: from a seed and a key script, or a recording.\n"
         "  --map FILE          the map every world reset reads (default: the data folder's)\n"
         "  --data DIR          the data folder to use\n"
         "  --preset N          difficulty preset 1 to 5 before the first game\n"
         "  --seed N            seed of the first game; game k gets N + k - 1 (default 1)\n"
         "  --ticks N           ticks to run (default 1000)\n"
         "  --keys FILE         key script: line k says what happens before tick k\n"
         "  --persons N         villagers of a world reset (up to 1000000)\n"
         "  --quopplers N       Quopplers of a world reset (up to 1000000)\n"
         "  --play FILE         replay a recording made with zwackel --record\n"
         "  --trace FILE|-      write a JSON Lines trace of every reset and tick\n"
         "  --sounds FILE|-     write every sound the game plays: TICK FILE VOLUME PAN\n"
         "  --shot TICK:FILE    save the frame of a tick as a PNG (title:FILE: the title screen)\n"
         "  --contacts grid|brute  how contacts are found (the results are the same)\n"
         "  --quiet             print nothing but errors\n"
         "  --help              this text\n"
         "Exit status: 0 done; 1 a replay left the recorded game, or a failure; 2 bad input or\n"
         "a refused recording; 3 a cut recording played to where it stops.\n";
}

SimOptions parseOptions(const std::vector<std::string>& args) {
  SimOptions options;
  // A recording says everything about the run; these options would contradict it.
  std::string scriptedRunOption;
  // The index also moves inside value(), so an option with a value uses up two arguments per
  // round.
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& option = args[i];
    if (option == "--quiet") {
      options.quiet = true;
      continue;
    }
    // Returns at once: arguments after --help are not looked at and the checks below the loop are
    // skipped, but a bad argument before it has already thrown.
    if (option == "--help") {
      options.showHelp = true;
      return options;
    }
    // Takes the next argument whatever it looks like, so "--map --quiet" names a map file
    // "--quiet". `option` refers to the element itself and still names the option after `i` has
    // moved on.
    auto value = [&]() -> const std::string& {
      if (i + 1 >= args.size()) throw InputError("option " + option + " needs a value");
      return args[++i];
    };
    constexpr std::uint64_t kMax32 = std::numeric_limits<std::uint32_t>::max();
    // Notes that the option was given, not its value, so even "--seed 1", equal to the default,
    // conflicts with --play. The last one given is the one named in the message.
    for (const char* scripted :
         {"--preset", "--seed", "--ticks", "--keys", "--persons", "--quopplers"}) {
      if (option == scripted) scriptedRunOption = option;
    }
    if (option == "--map") {
      options.mapPath = value();
      if (options.mapPath->empty()) throw InputError("empty file name for --map");
    } else if (option == "--data") {
      options.dataFolder = value();
      if (options.dataFolder->empty()) throw InputError("empty folder name for --data");
    } else if (option == "--preset") {
      const std::string& text = value();
      // Parsed with the wide limit so that 0 or 7 gets the preset's own message below; only
      // numbers beyond 32 bits get the general one.
      auto level = parseNumber(option, text, kMax32);
      if (level < 1 || level > 5)
        throw InputError("bad preset '" + printable(text) + "' (expected 1 to 5)");
      options.preset = int(level);
    } else if (option == "--seed") {
      options.seed = std::uint32_t(parseNumber(option, value(), kMax32));
    } else if (option == "--ticks") {
      options.ticks = std::uint32_t(parseNumber(option, value(), kMax32));
    } else if (option == "--keys") {
      options.keysPath = value();
      if (options.keysPath->empty()) throw InputError("empty file name for --keys");
    } else if (option == "--persons") {
      // The limit of kMaxPopulation keeps the conversion to int lossless.
      options.persons = int(parseNumber(option, value(), kMaxPopulation));
    } else if (option == "--quopplers") {
      options.quopplers = int(parseNumber(option, value(), kMaxPopulation));
    } else if (option == "--contacts") {
      const std::string& text = value();
      if (text == "grid") {
        options.contacts = ContactSearch::Grid;
      } else if (text == "brute") {
        options.contacts = ContactSearch::BruteForce;
      } else {
        throw InputError("bad value '" + printable(text) +
                         "' for --contacts (expected grid or brute)");
      }
    } else if (option == "--trace") {
      options.tracePath = value();
      if (options.tracePath->empty()) throw InputError("empty file name for --trace");
    } else if (option == "--sounds") {
      options.soundsPath = value();
      if (options.soundsPath->empty()) throw InputError("empty file name for --sounds");
    } else if (option == "--play") {
      options.playPath = value();
      if (options.playPath->empty()) throw InputError("empty file name for --play");
    } else if (option == "--shot") {
      // Unlike the other options, a repeated --shot adds to the list instead of replacing the
      // earlier one.
      options.shots.push_back(parseShot(value()));
    } else {
      throw InputError("unknown argument '" + printable(option) +
                       "' (options: --data --map --preset --seed --ticks --keys --persons"
                       " --quopplers --play --trace --sounds --contacts --shot --quiet --help)");
    }
  }
  // A replay runs as many ticks as its recording holds; a picture beyond them is told after it.
  for (const Shot& shot : options.shots) {
    // Checked after the loop because --ticks may follow --shot. With the default of 1000 ticks,
    // "1001:a.png" is refused and "1000:a.png" accepted; title pictures have no tick to compare.
    // For a replay, Screenshots::checkAllTaken makes this check once the length is known.
    if (!options.playPath && shot.tick && *shot.tick > options.ticks) {
      throw InputError("--shot of tick " + std::to_string(*shot.tick) + " beyond --ticks " +
                       std::to_string(options.ticks));
    }
  }
  // Otherwise JSON records and sound lines would end up in the same stream.
  if (options.traceToStdout() && options.soundsToStdout()) {
    throw InputError("--trace - and --sounds - cannot both go to standard output");
  }
  // Also left until after the loop, so the conflict is found whichever of the two options comes
  // first.
  if (options.playPath && !scriptedRunOption.empty()) {
    throw InputError("--play cannot be combined with " + scriptedRunOption +
                     " (the recording decides the run)");
  }
  return options;
}

}  // namespace zw::sim
