// Shoots every registered scene, stage and replay at its first arrival, a few frames in, into one folder a
// land, and lays each land's pictures out on a sheet when ImageMagick's montage is at hand.
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <ranges>
#include <string>

#include "drive/arguments.h"
#include "drive/lands.h"
#include "drive/session.h"
#include "platform/sdl/camera.h"
#include "support/arrange.h"

namespace {

using namespace zv;

constexpr double thumbScale = 0.25;
// A second: the cast has come in, an entrance has played and the first balloon has opened.
constexpr int settlingFrames = 24;

void shoot(SceneId id, const std::filesystem::path& file) {
  Session session;
  pickStartingLineUps(session.world());
  // No switch in the game leads back to the title, so it has to believe that it never left.
  if (id == SceneId::Title) session.world().scene = id;
  session.enter(id, allScenes().find(id)->arrivals.front());
  session.frames(settlingFrames);
  sdl::Camera camera(session.platform().library, sdl::playAreaAt(thumbScale));
  camera.renderer().draw(session.platform().display.stage);
  if (!camera.savePng(file.string())) throw BadCommand("cannot write " + file.string());
}

std::string inQuotes(const std::filesystem::path& path) { return "'" + path.string() + "'"; }

}  // namespace

int main(int count, char** words) {
  if (count != 2) {
    std::cerr << "usage: zelvane-sheet FOLDER\n";
    return EXIT_FAILURE;
  }
  const std::filesystem::path folder = words[1];
  const bool canCompose = std::system("command -v montage >/dev/null 2>&1") == 0;
  try {
    for (std::size_t index = 0; index < sceneGroups().size(); ++index) {
      const SceneGroup& group = sceneGroups()[index];
      SceneRegistry scenes;
      group.add(scenes);
      const std::filesystem::path shots = folder / (std::to_string(index + 10) + '-' + group.name);
      std::filesystem::create_directories(shots);
      for (const SceneId id : scenes.all() | std::views::keys) {
        const int number = static_cast<int>(id);
        char name[16];
        std::snprintf(name, sizeof name, "%03d.png", number);
        shoot(id, shots / name);
      }
      std::cout << group.name << ": " << scenes.all().size() << " scenes\n";
      if (canCompose) {
        const std::string command = "montage -label '%t' -pointsize 11 -geometry +4+4 -tile 8x -title '" +
                                    std::string(group.name) + "' " + inQuotes(shots) + "/*.png " +
                                    inQuotes(shots.string() + ".png");
        if (std::system(command.c_str()) != 0) throw BadCommand("montage failed for " + shots.string());
      }
    }
    if (canCompose) {
      const std::string command = "convert " + inQuotes(folder) +
                                  "/[0-9][0-9]-*.png -background white -gravity west " + "-append " +
                                  inQuotes(folder / "sheet.png");
      if (std::system(command.c_str()) != 0) throw BadCommand("cannot stack the lands' sheets");
      std::cout << "sheet: " << (folder / "sheet.png").string() << '\n';
    }
    return EXIT_SUCCESS;
  } catch (const std::runtime_error& failure) {
    std::cerr << failure.what() << '\n';
    return EXIT_FAILURE;
  }
}
