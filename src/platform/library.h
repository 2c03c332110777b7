#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/data_files.h"
#include "platform/names.h"
#include "platform/symbol.h"

namespace zv {

// The baked pictures, by symbol name. It reads the index and the masks only; decoding images is the
// renderer's business, so a headless run decodes nothing. Missing or damaged data throws DataError.
class Library {
 public:
  explicit Library(std::shared_ptr<const DataFiles> data);
  explicit Library(const std::filesystem::path& dataFolder);
  // A library of symbols made in memory, whose pictures the caller keeps alive.
  explicit Library(std::vector<Symbol> symbols);
  ~Library();

  // Throws if any image, symbol or font file is absent or of the wrong size. It opens none of them, so
  // the game can afford it at launch and need not fail in the middle of play.
  void checkFiles() const;

  // Loaded on first use; the reference stays good for the library's life. For the tools and the tests.
  const Symbol& symbol(ArtName name) const;
  // Loaded on first use, and let go of once nobody holds it and it has not been asked for lately: play would
  // otherwise keep the mask of every picture that it ever showed.
  std::shared_ptr<const Symbol> share(ArtName name) const;
  std::vector<std::string> symbolNames() const;

  std::filesystem::path imageFile(const Picture& picture) const;
  // Whether the picture's image can be decoded now. Asking after one that is not here starts bringing it.
  bool hasArrived(const Picture& picture, DataFiles::Wanted wanted = DataFiles::Wanted::Now) const;
  std::filesystem::path fontFile(Font font) const;

 private:
  struct Contents;
  std::unique_ptr<Contents> contents_;
};

}  // namespace zv
