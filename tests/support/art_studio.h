#pragma once

#include <memory>
#include <string>

#include "bake/art/bake_art.h"
#include "bake/common/files.h"
#include "platform/library.h"
#include "platform/temporary_folder.h"

namespace zv {

// A small project of its own, with the game's style, to write sources into and bake.
class ArtStudio {
 public:
  ArtStudio() { write("art/style.css", readFile(ZELVANE_SOURCES "/art/style.css")); }

  std::filesystem::path path(const std::string& file) const { return folder_.path() / file; }
  void write(const std::string& file, const std::string& text) const { writeFile(path(file), text); }
  // The body starts on line 2.
  void sheet(const std::string& name, const std::string& body, const std::string& kits = "") const {
    write("art/" + name + ".svg", "<svg data-kits='" + kits + "'>\n" + body + "</svg>");
  }

  Baked bake() {
    const Baked baked = bakeArt({folder_.path(), path("cache"), path("data")});
    library_ = std::make_unique<Library>(path("data"));
    return baked;
  }
  // What the bake says is wrong, with files named from the project's top.
  std::string complaint() {
    return complaintOf([this] { bake(); });
  }
  std::string complaintOf(auto work) const {
    try {
      work();
      return "no complaint";
    } catch (const std::runtime_error& failure) {
      std::string text = failure.what();
      const std::string top = path("");
      for (std::size_t at; (at = text.find(top)) != text.npos;) text.erase(at, top.size());
      return text;
    }
  }

  const Library& library() const { return *library_; }
  const Symbol& symbol(std::string_view name) const { return library_->symbol({name}); }
  const Frame& frame(std::string_view name, int number = 1) const {
    return symbol(name).frames.at(number - 1);
  }

 private:
  TemporaryFolder folder_;
  std::unique_ptr<Library> library_;
};

}  // namespace zv
