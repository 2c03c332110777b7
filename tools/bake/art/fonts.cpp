#include "bake/art/fonts.h"

#include <fontconfig/fontconfig.h>

#include <mutex>

#include "bake/common/source_error.h"
#include "platform/symbol_file.h"

namespace zv {

std::map<std::string, std::filesystem::path> fontFiles() {
  return {{artfiles::font(Font::gamefont), ZELVANE_DISPLAY_FONT},
          {artfiles::font(Font::Plain), ZELVANE_PLAIN_FONT},
          {"fonts/gamefont-licence.txt", ZELVANE_DISPLAY_LICENCE},
          {"fonts/plain-licence.txt", ZELVANE_PLAIN_LICENCE}};
}

void useOnlyGameFonts() {
  static std::once_flag once;
  std::call_once(once, [] {
    FcConfig* config = FcConfigCreate();
    for (const char* file : {ZELVANE_DISPLAY_FONT, ZELVANE_PLAIN_FONT}) {
      if (!FcConfigAppFontAddFile(config, reinterpret_cast<const FcChar8*>(file))) {
        throw SourceError({file}, "cannot be read as a font");
      }
    }
    FcConfigSetCurrent(config);
    FcConfigDestroy(config);
  });
}

}  // namespace zv
