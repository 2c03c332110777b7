/*
 * Turns the text of an effects file into recordings that are rendered only when asked for.
 * planEffects walks the lines once: a line that starts with "effect " opens an Effect through
 * readHeading, and the lines after it go to readLine, which adds a layer or a chain of sox effects
 * to the latest Effect. Each recording carries a closure with its own copy of that Effect. Running
 * it renders the layers one by one, mixes them at their start times, applies the shared effects,
 * settles the length and sets the level last.
 */
#include "bake/sound/effects.h"

#include "bake/sound/abc.h"
#include "bake/sound/drum_grid.h"
#include "bake/sound/loudness.h"
#include "bake/sound/sox.h"
#include "bake/sound/synthesizer.h"
#include "bake/sound/wave.h"

namespace zv {
namespace {

constexpr double longestEffect = 120;

struct Layer {
  enum class Kind { Notes, Drums, Synth };

  Kind kind;
  SourceLine recipe;
  Patch patch{.reverb = 0.15};
  int octave = 0;
  double tempo = 120;
  double gain = 0;
  double pan = 0;
  // In seconds. The layer is rendered once and mixed in once per entry, so 0 and 0.5 make it sound
  // twice.
  std::vector<double> starts = {0};
  std::vector<SourceLine> effects;
};

struct Effect {
  SourceLine name;
  double length = 0;  // 0 lets it die away
  bool loops = false;
  double gain = 0;
  std::vector<Layer> layers;
  std::vector<SourceLine> effects;
  // Takes in the heading and every line under it, so a change to one effect leaves the hashes of
  // the others alone.
  Hash sources;
};

Effect readHeading(SourceLine line) {
  line.takeWord();
  Effect effect{.name = line.with(line.takeWord())};
  Options options(line);
  options.read("length", effect.length, 0.01, longestEffect);
  options.read("gain", effect.gain, -20, 3);
  effect.loops = options.flag("loop");
  options.finish();
  // The tail of a loop is folded at its length, so 0, which elsewhere means "let it die away",
  // gives no place to fold.
  if (effect.loops && effect.length == 0) line.fail("a loop needs a length");
  return effect;
}

Layer readLayer(Layer::Kind kind, Options& options, const SourceLine& recipe) {
  Layer layer{kind, recipe};
  layer.patch.drums = kind == Layer::Kind::Drums;
  // A synth layer hands only its recipe to soxSynth, so a program, tempo or reverb would change
  // nothing in it.
  if (kind != Layer::Kind::Synth) {
    options.read(layer.patch.drums ? "kit" : "program", layer.patch.program, 0, 127);
    options.read("tempo", layer.tempo, 10, 2000);
    options.read("reverb", layer.patch.reverb, 0, 1);
  }
  if (kind == Layer::Kind::Notes) options.read("octave", layer.octave, -4, 4);
  options.read("gain", layer.gain, -40, 20);
  options.read("pan", layer.pan, -1, 1);
  // The times given replace the default start at 0, so a layer that should also sound at the
  // beginning has to list 0 itself.
  if (const auto times = options.take("at")) {
    layer.starts.clear();
    for (const std::string& time : splitAt(times->text, ',')) {
      layer.starts.push_back(times->with(time).number(0, longestEffect));
    }
  }
  return layer;
}

void readLine(Effect& effect, const SourceLine& line) {
  static const std::map<std::string, Layer::Kind> layerKinds = {
      {"notes", Layer::Kind::Notes}, {"drums", Layer::Kind::Drums}, {"synth", Layer::Kind::Synth}};

  // Only the first colon divides the line, so the recipe may contain colons of its own.
  const auto colon = line.text.find(':');
  if (colon == line.text.npos) line.fail("this line has no colon");
  SourceLine head = line.with(line.text.substr(0, colon));
  const SourceLine recipe = line.with(trimmed(line.text.substr(colon + 1)));
  const std::string word = head.takeWord();
  Options options(head);
  if (layerKinds.contains(word)) {
    effect.layers.push_back(readLayer(layerKinds.at(word), options, recipe));
  } else if (word == "all") {
    effect.effects.push_back(recipe);
  } else if (word == "then" && !effect.layers.empty()) {
    // Belongs to the layer read last, so the order of lines matters here, while an "all" line may
    // stand before, between or after the layers.
    effect.layers.back().effects.push_back(recipe);
  } else {
    line.fail("expected notes, drums, synth, all, or then after a layer");
  }
  options.finish();
}

Wave playNotes(const Layer& layer) {
  const SourceLine& recipe = layer.recipe;
  Phrase phrase = layer.patch.drums
                      ? readDrumSteps(recipe)
                      : readAbc({recipe.with("M:none"), recipe.with("L:1/8"), recipe.with("K:C")}, {recipe});
  for (Note& note : phrase.notes) {
    // Quarter notes become seconds: at tempo 120 a quarter lasts 0.5 s, so a note from 2 to 3
    // sounds from 1 s to 1.5 s. Drums keep octave 0, as readLayer reads that option for notes
    // alone.
    note.start *= 60 / layer.tempo;
    note.end *= 60 / layer.tempo;
    note.key += layer.octave * semitonesPerOctave;
  }
  return synthesize(layer.patch, phrase.notes, recipe.place);
}

Wave renderLayer(const Layer& layer) {
  Wave wave = layer.kind == Layer::Kind::Synth ? soxSynth(layer.recipe) : playNotes(layer);
  for (const SourceLine& effects : layer.effects) wave = soxEffects(std::move(wave), effects);
  pan(wave, layer.pan);
  // Comes after the effects and the panning, so that the layer's gain counts from a common
  // loudness whatever those did to the wave.
  balance(wave, Measure::Loudest, layer.gain, layer.recipe.place);
  return wave;
}

Wave render(const Effect& effect) {
  Wave mix;
  for (const Layer& layer : effect.layers) {
    const Wave wave = renderLayer(layer);
    for (const double start : layer.starts) addInto(mix, wave, toSamples(start));
  }
  for (const SourceLine& effects : effect.effects) mix = soxEffects(std::move(mix), effects);
  if (effect.loops) {
    foldTail(mix, toSamples(effect.length));
  } else if (effect.length > 0) {
    endAt(mix, toSamples(effect.length));
  } else {
    trimTail(mix);
  }
  setLevel(mix, effectLevel, effect.loops, effect.name.place);
  // Has to follow setLevel, which would cancel it. The heading allows at most 3 dB, which lifts
  // the ceiling of 0.55 to about 0.78, still below full scale.
  amplify(mix, fromDecibels(effect.gain));
  return mix;
}

}  // namespace

std::vector<Recording> planEffects(const std::string& file, std::string_view text) {
  std::vector<Effect> effects;
  for (const SourceLine& line : sourceLines(file, text)) {
    if (line.text.starts_with("effect ")) {
      effects.push_back(readHeading(line));
    } else if (effects.empty()) {
      line.fail("expected \"effect NAME\"");
    } else {
      readLine(effects.back(), line);
    }
    // Runs after the branches, so that a heading is hashed into the effect it opens and not into
    // the one before.
    effects.back().sources.add(line.text);
  }

  std::vector<Recording> recordings;
  for (const Effect& effect : effects) {
    recordings.push_back({effect.name.text, "", effect.name.place, effect.loops, effect.sources,
                          [effect] { return render(effect); }});
  }
  return recordings;
}

}  // namespace zv
