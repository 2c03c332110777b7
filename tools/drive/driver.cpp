/*
 * Turns one line of text into one call on the session and one line of JSON. The first word picks a
 * row of the `commands` table, whose pattern is checked against the number of words left; then the
 * row's handler takes its arguments in order and either returns its answer or throws BadCommand.
 * Handlers with nothing special to tell answer with `progress`. State lives in the session, so
 * each command starts from where the previous one left the game.
 */
#include "drive/driver.h"

#include <algorithm>
#include <fstream>
#include <limits>

#include "drive/arguments.h"
#include "drive/reports.h"
#include "drive/walker.h"
#include "drive/walls.h"
#include "platform/record_format.h"
#include "platform/sdl/camera.h"
#include "platform/sdl/mp3_stream.h"
#include "platform/wav_file.h"
#include "shell/walk/walk_scene.h"
#include "shell/world_keys.h"

namespace zv {
namespace {

constexpr int mostFrames = std::numeric_limits<int>::max();
// Half an hour. `listen` holds the whole sound in memory until it writes the file, so its length
// needs a bound.
constexpr int longestRecording = 30 * 60 * framesPerSecond;

int sceneNumber(const Session& session) { return static_cast<int>(session.world().scene); }

// The answer of every command that has none of its own.
Json progress(const Session& session) {
  return {{"frame", session.platform().display.frameCount()}, {"scene", sceneNumber(session)}};
}

const WorldKey& worldKey(std::string_view name) {
  const WorldKey* key = findWorldKey(name);
  if (!key) throw BadCommand("the world has no field " + std::string(name));
  return *key;
}

Json frames(Session& session, Arguments& arguments) {
  session.frames(arguments.number(0, mostFrames));
  return progress(session);
}

// The touch is a template argument, not a parameter, so that each instance is a plain function
// that fits `Command::run`.
template <void (Session::*touch)(Point)>
Json pointer(Session& session, Arguments& arguments) {
  (session.*touch)(arguments.point());
  return progress(session);
}

Json release(Session& session, Arguments&) {
  session.release();
  return progress(session);
}

Json get(Session& session, Arguments& arguments) {
  const std::string_view name = arguments.word();
  // The lists come first because `reportList` answers nullopt for a name that it doesn't know;
  // only then is the name looked up as a world key, which throws if there is none.
  if (const std::optional<Json> list = reportList(session.world(), name)) return {{"value", *list}};
  return {{"value", Json::parse(encodeValue(worldKey(name).read(session.world())))}};
}

// The oracle's hints are balloon numbers, which may be given as decimal texts.
Value hintsAsNumbers(const Value& hints) {
  // Only a list of texts is converted; any other value passes through unchanged for the key itself
  // to take or refuse. The texts "3" and "12" become the numbers 3 and 12, while "0" or "x"
  // refuses the whole command.
  const auto* texts = std::get_if<std::vector<std::string>>(&hints);
  if (!texts) return hints;
  std::vector<int> numbers;
  for (const std::string& text : *texts)
    numbers.push_back(parseNumber(text, 1, std::numeric_limits<int>::max()));
  return numbers;
}

Json set(Session& session, Arguments& arguments) {
  const WorldKey& key = worldKey(arguments.word());
  // Takes all that is left of the line, not a single word, so the JSON may contain blanks.
  std::optional<Value> value = decodeValue(arguments.rest());
  if (value && key.name == "oraclespeech") value = hintsAsNumbers(*value);
  if (!value || !key.write(session.world(), *value))
    throw BadCommand(std::string(key.name) + " cannot hold that");
  if (key.name == "hasinstrument") session.world().rebuildPanel();
  return progress(session);
}

Json carry(Session& session, Arguments& arguments) {
  const auto item = static_cast<ItemId>(arguments.number(1, itemCount));
  session.carry(item, arguments.point());
  return progress(session);
}

Json enter(Session& session, Arguments& arguments) {
  const int number = arguments.number(static_cast<int>(SceneId::HouseInt), static_cast<int>(SceneId::Title));
  // The range check in `number` lets through numbers that have no registered scene, so the
  // registry is asked too, before anything in the world changes.
  const auto id = static_cast<SceneId>(number);
  const Point entry = arguments.point();
  if (!allScenes().find(id)) throw BadCommand("there is no scene " + std::to_string(number));
  // No switch in the game leads back to the title, so it has to believe that it never left.
  if (id == SceneId::Title) session.world().scene = id;
  session.enter(id, entry);
  return progress(session);
}

Json walk(Session& session, Arguments& arguments) {
  const Point from = arguments.point(), to = arguments.point();
  // Indexed by the value of `Stopped`, so the order here must follow that of its enumerators.
  constexpr const char* reasons[] = {"arrived", "scene", "balloon", "no way"};
  const Stopped stopped = walkInto(session, {from.x, from.y, to.x, to.y});
  // The walk may end in a scene that isn't a WalkScene and so has no `dood` to ask; the world's
  // return point stands in for the position then.
  const auto* scene = dynamic_cast<const WalkScene*>(&session.scene());
  const Point place = scene ? scene->dood.position() : session.world().returnPoint();
  return {{"stopped", reasons[static_cast<int>(stopped)]},
          {"scene", sceneNumber(session)},
          {"x", place.x},
          {"y", place.y}};
}

Json tree(Session& session, Arguments&) { return reportTree(session.platform().display.stage); }
Json sounds(Session& session, Arguments&) { return reportSounds(session.platform().audio); }

template <bool withWalls>
Json shot(Session& session, Arguments& arguments) {
  const std::string file(arguments.word());
  const double scale = arguments.empty() ? 1 : arguments.number(0.1, 4.0);
  sdl::Camera camera(session.platform().library, sdl::playAreaAt(scale));
  // The walls go on after the stage, so that they lie over the picture.
  camera.renderer().draw(session.platform().display.stage);
  if (withWalls) overlayWalls(camera.renderer(), session.scene());
  if (!camera.savePng(file)) throw BadCommand("cannot write " + file);
  return progress(session);
}

Json listen(Session& session, Arguments& arguments) {
  const std::string file(arguments.word());
  const int count = arguments.number(0, longestRecording);
  std::ofstream out(file, std::ios::binary);
  Mixer mixer(sdl::openMp3);
  Wave heard;
  // If the file didn't open, no frame is run and the game stays where it was; the write below then
  // fails as well and reports it.
  for (int frame = 0; out && frame < count; ++frame) {
    session.frames();
    // `lastFrame` is what the latest frame played, so each frame has to be mixed before the next
    // one runs. One mixer serves the whole recording.
    const Wave& mix = mixer.mix(session.platform().audio.lastFrame());
    heard.insert(heard.end(), mix.begin(), mix.end());
  }
  // The flush makes a failed write show here, before the command answers as if it had succeeded.
  if (!(out << wavFile(heard) << std::flush)) throw BadCommand("cannot write " + file);
  return progress(session);
}

struct Command {
  std::string_view name;
  std::string_view takes;  // "[...]" may be left out; JSON is the rest of the line
  Json (*run)(Session&, Arguments&);

  bool accepts(std::size_t given) const {
    // The pattern is counted with the same word splitter as the command line. "FILE.png [SCALE]"
    // lists two words, so one or two are accepted; "NAME JSON" also lists two but accepts more,
    // since JSON may hold blanks.
    const std::size_t listed = Arguments(takes).count();
    if (takes.ends_with("JSON")) return given >= listed;
    return given == listed || (takes.ends_with(']') && given == listed - 1);
  }
};

constexpr Command commands[] = {
    {"frames", "N", frames},
    {"press", "X Y", pointer<&Session::press>},
    {"move", "X Y", pointer<&Session::move>},
    {"release", "", release},
    {"tap", "X Y", pointer<&Session::tap>},
    {"get", "NAME", get},
    {"set", "NAME JSON", set},
    {"carry", "ITEM DX DY", carry},
    {"enter", "ID X Y", enter},
    {"walk", "L T R B", walk},
    {"tree", "", tree},
    {"sounds", "", sounds},
    {"shot", "FILE.png [SCALE]", shot<false>},
    {"walls", "FILE.png [SCALE]", shot<true>},
    {"listen", "FILE.wav N", listen},
};

Json run(Session& session, Arguments arguments) {
  const std::string name(arguments.word());
  const Command* command = std::ranges::find(commands, name, &Command::name);
  if (command == std::end(commands)) throw BadCommand("there is no command \"" + name + '"');
  // The name has been taken already, so this counts the arguments alone.
  if (!command->accepts(arguments.count()))
    throw BadCommand("usage: " + name + ' ' + std::string(command->takes));
  return command->run(session, arguments);
}

}  // namespace

std::string drive(Session& session, std::string_view line) {
  Json answer;
  try {
    answer = run(session, Arguments(line));
  } catch (const BadCommand& refusal) {
    answer = {{"error", refusal.what()}};
  }
  // Without indentation the JSON stays on one line. Bytes that aren't valid UTF-8, perhaps echoed
  // from the command itself, are replaced, where the default would throw.
  return answer.dump(-1, ' ', false, Json::error_handler_t::replace);
}

}  // namespace zv
