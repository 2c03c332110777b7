/*
 * Names the font files that go into the game's data, makes fontconfig see only those two fonts,
 * and measures text by shaping it with HarfBuzz. Listing, drawing and measuring start from the
 * same two font paths, so they agree with each other. useOnlyGameFonts changes the whole process
 * and has to run before text is drawn, while textWidth opens the files itself and needs no such
 * call.
 */
#include "bake/art/fonts.h"

#include <fontconfig/fontconfig.h>
#include <hb.h>

#include <mutex>

#include "bake/art/handle.h"
#include "bake/common/source_error.h"
#include "platform/symbol_file.h"

namespace zv {
namespace {

// Blob and face can go at the end of this function, since the font holds a reference to the face
// and the face to the blob.
Handle<hb_font_t, hb_font_destroy> openFont(const char* file) {
  const Handle<hb_blob_t, hb_blob_destroy> bytes(hb_blob_create_from_file(file));
  const Handle<hb_face_t, hb_face_destroy> face(hb_face_create(bytes.get(), 0));
  return Handle<hb_font_t, hb_font_destroy>(hb_font_create(face.get()));
}

}  // namespace

std::map<std::string, std::filesystem::path> fontFiles() {
  return {{artfiles::font(Font::gamefont), ZELVANE_DISPLAY_FONT},
          {artfiles::font(Font::Plain), ZELVANE_PLAIN_FONT},
          {"fonts/gamefont-licence.txt", ZELVANE_DISPLAY_LICENCE},
          {"fonts/plain-licence.txt", ZELVANE_PLAIN_LICENCE}};
}

void useOnlyGameFonts() {
  static std::once_flag once;
  // If the lambda throws, the flag stays unset and the next call tries again.
  std::call_once(once, [] {
    FcConfig* config = FcConfigCreate();
    for (const char* file : {ZELVANE_DISPLAY_FONT, ZELVANE_PLAIN_FONT}) {
      if (!FcConfigAppFontAddFile(config, reinterpret_cast<const FcChar8*>(file))) {
        throw SourceError({file}, "cannot be read as a font");
      }
    }
    FcConfigSetCurrent(config);
    // The current configuration keeps its own reference, so this drops only the one made here.
    FcConfigDestroy(config);
  });
}

// HarfBuzz also sets the letters when librsvg draws them, so this agrees with the picture.
std::optional<double> textWidth(std::string_view text, Font font) {
  static const auto display = openFont(ZELVANE_DISPLAY_FONT), plain = openFont(ZELVANE_PLAIN_FONT);
  hb_font_t* chosen = (font == Font::Plain ? plain : display).get();
  const Handle<hb_buffer_t, hb_buffer_destroy> buffer(hb_buffer_create());
  hb_buffer_add_utf8(buffer.get(), text.data(), static_cast<int>(text.size()), 0, -1);
  hb_buffer_guess_segment_properties(buffer.get());
  hb_shape(chosen, buffer.get(), nullptr, 0);

  unsigned count = 0;
  const hb_glyph_info_t* glyphs = hb_buffer_get_glyph_infos(buffer.get(), &count);
  const hb_glyph_position_t* places = hb_buffer_get_glyph_positions(buffer.get(), nullptr);
  double width = 0;
  for (unsigned index = 0; index < count; ++index) {
    // Glyph 0 is the font's mark for a letter that it lacks.
    if (glyphs[index].codepoint == 0) return std::nullopt;
    width += places[index].x_advance;
  }
  // No scale was set, so advances are in font units: 600 and 500 at 1000 units per em give 1.1.
  return width / hb_face_get_upem(hb_font_get_face(chosen));
}

}  // namespace zv
