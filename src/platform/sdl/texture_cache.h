#pragma once

#include <cstdint>
#include <functional>
#include <future>
#include <map>
#include <optional>
#include <tuple>
#include <variant>
#include <vector>

#include "platform/library.h"
#include "platform/sdl/handles.h"
#include "platform/sdl/lettering.h"
#include "platform/sdl/viewport.h"

namespace zv::sdl {

// A baked picture as it is to be decoded.
// Known by its picture's name, not its address: a symbol that nobody holds is let go of, and a picture loaded
// later may come to lie where it lay.
struct PictureImage {
  const Picture* picture;  // good while it is drawn
  std::size_t key;         // of the picture's name
  PixelSize size;
  bool white;  // for a flat tint

  friend auto operator<=>(const PictureImage& a, const PictureImage& b) {
    return std::tie(a.key, a.size, a.white) <=> std::tie(b.key, b.size, b.white);
  }
  friend bool operator==(const PictureImage& a, const PictureImage& b) { return (a <=> b) == 0; }
};

using Image = std::variant<PictureImage, TextImage>;

// An image as the renderer gets it.
struct Fetched {
  SDL_Texture* texture;
  // A small picture of one colour, 0xAARRGGBB, is drawn as a filled box: stretched as a texture over the
  // screen, it would cost as much as a picture of the screen's size.
  std::optional<std::uint32_t> flat;
  // Where a large see-through picture draws anything, or nothing for all of it (see drawnParts).
  const std::vector<SDL_Rect>* parts = nullptr;
};

// The textures of what was shown lately. Those not shown for longest make room for new ones; only what
// a single frame shows, and the other frames of the animations that it plays, can go beyond the budget.
class TextureCache {
 public:
  TextureCache(SDL_Renderer& target, const Library& library, std::size_t budgetInBytes);

  // The textures of one frame's images, in the same order, good until the next call. Nothing while the
  // file of one of them has not arrived: those that have are decoded meanwhile. Where there are no threads,
  // nothing either while some are still to be decoded: each call decodes a share of them. In a browser with
  // threads, nothing while some are still being decoded beside: each call decodes those not yet begun.
  // Those of `coming` that are held are kept beyond the budget, by up to a quarter of it: a frame of an
  // animation that plays is not let go of to make room for the next, only to be decoded again when it comes
  // round.
  std::optional<std::vector<Fetched>> fetch(const std::vector<Image>& images,
                                            const std::vector<PictureImage>& coming = {});
  // Starts decoding, beside the game, those of the pictures that are neither held nor on their way, while
  // fewer than a few are: what the next frames are likely to show, decoded while the game waits for them.
  // Where there are no threads, nothing: a decode put off would only be done once it is shown.
  void prepare(const std::vector<PictureImage>& pictures);
  // The same for pictures that may be shown later, such as those of the next scene, the likeliest first, in
  // the room that those not shown for a while, and those less likely, leave under the budget. They are the
  // first to make room for what is shown. The first `coming` of them, those of a scene that the player has
  // picked to come next, whose switch lets go of what is shown now, may go beyond the budget by up to a
  // quarter of it: what is shown now often leaves too little room for them.
  void foresee(const std::vector<PictureImage>& pictures, std::size_t coming = 0);
  // Whether the last fetch came up short for a file on its way, and not only for pictures still to decode.
  bool awaitingFiles() const { return awaitingFiles_; }

  std::size_t bytesHeld() const { return held_; }

 private:
  struct Entry {
    Texture texture;
    std::optional<std::uint32_t> flat;
    std::vector<SDL_Rect> parts;
    std::size_t bytes = 0;
    std::uint64_t lastShown = 0;
    std::uint64_t lastComing = 0;  // as a frame to come of an animation that plays
    std::uint64_t lastForeseen = 0;
    std::size_t foreseenAs = 0;  // its place in the last list foreseen, the likeliest first
  };

  // A picture's pixels, and what drawing needs to know of them, which takes a look through them all.
  struct Examined {
    Surface pixels;
    std::optional<std::uint32_t> flat;
    std::vector<SDL_Rect> parts;
  };
  static Examined examined(Surface pixels);

  // A picture being decoded beside the renderer's thread: into its texture's pixels, which are locked until
  // it is done, or else into pixels of its own; and looked through there too.
  struct Decoding {
    const PictureImage* picture;
    Texture texture;
    std::future<Examined> pixels;  // its own, or a view of the texture's; done with before the texture
    bool foreseen = false;
  };
  // Beside, or else `here`, on the calling thread, once it is waited for.
  Decoding beginDecoding(const PictureImage& picture, bool here = false);
  Texture writableTexture(Uint32 format, PixelSize size);
  void finish(Decoding& decoding);
  // Keeps the pictures that `prepare` began and that are done, or those that `images` shows, done or not.
  void collectPrepared();
  void collectPrepared(std::vector<PictureImage>& images);
  // Each returns how many of the pictures, from the first, it decoded.
  std::size_t loadPictures(const std::vector<PictureImage>& pictures);
  std::size_t loadSideBySide(const std::vector<PictureImage>& pictures);
  std::size_t loadInTurn(const std::vector<PictureImage>& pictures);
  // Those that are done: the rest go on beside and are looked for again at the next call.
  std::size_t loadBeside(const std::vector<PictureImage>& pictures);
  void store(const Image& image, Surface pixels) { store(image, examined(std::move(pixels))); }
  void store(const Image& image, Examined pixels) {
    Texture texture = textureOf(pixels);
    keep(image, std::move(texture), std::move(pixels));
  }
  Texture textureOf(const Examined& pixels);
  // Makes room for it under the budget, and holds it.
  void keep(const Image& image, Texture texture, Examined pixels);
  // Holds it in the room already made for it.
  void hold(const Image& image, Texture texture, Examined pixels);
  void makeRoom(std::size_t bytes);
  // Makes room for a foreseen picture with those not shown for a while alone; false if they leave too little.
  bool roomForeseen(std::size_t bytes, std::size_t place, bool coming);
  // Lets go of the entry not shown for longest of those that are not to be kept; false if there is none.
  bool letGoOfOldest(const std::function<bool(const Entry&)>& kept);

  SDL_Renderer& target_;
  const Library& library_;
  Lettering lettering_;
  std::map<Image, Entry> entries_;
  std::size_t budget_;
  std::size_t held_ = 0;
  std::uint64_t frame_ = 0;
  bool awaitingFiles_ = false;
  const bool texturesAreWritable_;
  // A picture whose file is decoded and which is still to be resampled, where they are done in turn.
  struct HalfDecoded {
    PictureImage image;
    Surface pixels;
  };
  std::optional<HalfDecoded> halfDecoded_;
  std::map<PictureImage, Decoding> preparing_;
  // The writable textures let go of during one call, for the pictures that it decodes to take over; the
  // rest are freed as it returns, so none outlasts the room that it made.
  std::vector<Texture> spares_;
};

}  // namespace zv::sdl
