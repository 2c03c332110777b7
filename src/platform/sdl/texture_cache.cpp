#include "platform/sdl/texture_cache.h"

#include <algorithm>
#include <chrono>
#include <functional>
#include <future>
#include <iterator>
#include <limits>
#include <memory>
#include <string_view>
#include <utility>
#ifdef __GLIBC__
#include <malloc.h>
#endif

#include "platform/sdl/images.h"
#include "platform/sdl/side_by_side.h"
#include "platform/threads.h"

namespace zv::sdl {
namespace {

// Enough for a scene's three layers to be decoded side by side where each needs pixels of its own, which
// hold up to 20 MB while it works, beyond the budget: a fourth cost more in memory than it saved in time.
// One decoded straight into its texture holds nothing more than that, so any number of those go at once.
constexpr std::size_t decodersAtOnce = 3;

// In a browser the pictures are decoded beside the page on one thread, whose memory never shrinks: each
// picture decoded ahead there at once would keep its 20 MB touched for good, in a tab that a phone holds to
// 300 MB in all. So one at a time, which still has the next scene's layers ready long before the player
// leaves.
constexpr std::size_t aheadAtOnce = threadsBeginAtOnce ? decodersAtOnce : 1;

// A browser's page cannot sleep: a wait for another thread spins, on the processor that the sound's thread
// and the decoding need, and asks the time at each turn, which came to 5 MB of the page's script thrown away
// in 20 seconds of switches. So there the page never waits for a picture being decoded beside it: it decodes
// those that are still to be begun, and comes back for the rest at its next refresh.
constexpr bool pageWaitsForPictures = threadsBeginAtOnce;

// Without threads the pictures are decoded in turn on the one thread that also feeds the sound, as in a
// browser, where a scene's layers take a fifth of a second and the largest alone up to 100 ms. So a picture
// is decoded in two halves, its file and then its resampling, about as long as each other, and a call
// begins no half once this much of it is spent: the rest waits for the next call, and the page gets back
// to its sound between them. One half is always done, however long it takes.
constexpr auto decodingPerCall = std::chrono::milliseconds(10);

// Even a tiny texture counts for this much, which keeps the list of them short enough to search.
constexpr std::size_t leastBytesCounted = 16 * 1024;

std::size_t bytesOf(PixelSize size) {
  return std::max(leastBytesCounted, sizeof(std::uint32_t) * size.width * size.height);
}

// The second half of decoding a picture: the file's pixels brought to the size shown.
Surface finished(Surface decoded, const PictureImage& image) {
  Surface pixels = resampled(std::move(decoded), image.size);
  if (image.white) whiten(*pixels);
  return pixels;
}

// SDL keeps an error text for each thread, and frees it by itself only in threads of its own making.
struct ErrorText {
  ~ErrorText() { SDL_TLSCleanup(); }
};

// Only the software renderer's textures are the very pixels that it draws from: a graphics card's would
// keep a copy of them beside its own.
bool texturesAreWritable(SDL_Renderer& target) {
  SDL_RendererInfo info{};
  return SDL_GetRendererInfo(&target, &info) == 0 && std::string_view(info.name) == "software";
}

// glibc hands each large block back to the system, and getting fresh pages for the next picture takes
// three times as long as decoding it.
void reuseLargeBlocks() {
#ifdef __GLIBC__
  mallopt(M_MMAP_THRESHOLD, 32 << 20);
  mallopt(M_TRIM_THRESHOLD, 128 << 20);
  mallopt(M_ARENA_MAX, 1);
#endif
}

// The textures that stay pin the heap, and the holes that those which left and the decoders' buffers
// leave between them are kept by glibc however little of the top is free: with every scene the process
// grew by more than all the budget. After a decode the whole free pages go back, and enough for the next
// picture stays at the top.
void returnFreedPages() {
#ifdef __GLIBC__
  malloc_trim(32 << 20);
#endif
}

// Frees, as a call returns, the spare textures that it left unused.
struct FreesSpares {
  std::vector<Texture>& spares;
  ~FreesSpares() { spares.clear(); }
};

}  // namespace

TextureCache::Examined TextureCache::examined(Surface pixels) {
  std::optional<std::uint32_t> flat = flatColour(*pixels);
  std::vector<SDL_Rect> parts = drawnParts(*pixels);
  return {std::move(pixels), flat, std::move(parts)};
}

TextureCache::TextureCache(SDL_Renderer& target, const Library& library, std::size_t budgetInBytes)
    : target_(target),
      library_(library),
      lettering_(library),
      budget_(budgetInBytes),
      texturesAreWritable_(texturesAreWritable(target)) {
  reuseLargeBlocks();
}

std::optional<std::vector<Fetched>> TextureCache::fetch(const std::vector<Image>& images,
                                                        const std::vector<PictureImage>& coming) {
  const FreesSpares unused{spares_};
  ++frame_;
  // Before the pictures are looked for, so that one decoded ahead and done is found as any other.
  collectPrepared();
  for (const PictureImage& image : coming) {
    if (const auto found = entries_.find(image); found != entries_.end()) found->second.lastComing = frame_;
  }
  std::vector<Image> missing;
  for (const Image& image : images) {
    if (const auto found = entries_.find(image); found != entries_.end()) {
      found->second.lastShown = frame_;
    } else if (std::ranges::find(missing, image) == missing.end()) {
      missing.push_back(image);
    }
  }

  std::vector<PictureImage> pictures;
  bool allHere = true;
  for (const Image& image : missing) {
    if (const auto* text = std::get_if<TextImage>(&image)) {
      store(image, lettering_.set(*text));
    } else if (const auto& picture = std::get<PictureImage>(image); library_.hasArrived(*picture.picture)) {
      pictures.push_back(picture);
    } else {
      allHere = false;
    }
  }
  collectPrepared(pictures);
  // The largest first, so that the small ones fill the time that those take.
  std::ranges::sort(pictures, std::greater{}, [](const PictureImage& image) { return bytesOf(image.size); });
  const bool allDecoded = loadPictures(pictures) == pictures.size();
  awaitingFiles_ = !allHere;
  if (!allHere || !allDecoded) return std::nullopt;

  std::vector<Fetched> textures;
  for (const Image& image : images) {
    const Entry& entry = entries_.at(image);
    textures.push_back({entry.texture.get(), entry.flat, &entry.parts});
  }
  return textures;
}

std::size_t TextureCache::loadPictures(const std::vector<PictureImage>& pictures) {
  // Before decoding, so that the decoders can work in the memory that this frees.
  std::size_t needed = 0;
  for (const PictureImage& picture : pictures) needed += bytesOf(picture.size);
  makeRoom(needed);
  const std::size_t loaded = !hostHasThreads        ? loadInTurn(pictures)
                             : pageWaitsForPictures ? loadSideBySide(pictures)
                                                    : loadBeside(pictures);
  if (loaded > 0) returnFreedPages();
  return loaded;
}

// A picture of the size that its file has is decoded straight into its texture where the renderer allows:
// a layer of a scene at 1920 x 1280 would otherwise take fresh memory for its pixels, which the system
// clears, and then a copy of them. The file is read here, and only decoded beside: in a browser the files
// lie with the page, which another thread reaches only by way of the page's, once that is back in its loop.
TextureCache::Decoding TextureCache::beginDecoding(const PictureImage& picture, bool here) {
  const auto decoded = [here](auto work, auto... arguments) {
    return here ? std::async(std::launch::deferred, work, std::move(arguments)...)
                : inBackground(work, std::move(arguments)...);
  };
  auto encoded = std::make_shared<const EncodedImage>(library_.imageFile(*picture.picture));
  if (texturesAreWritable_ && !picture.white && encoded->size() == picture.size) {
    const auto [width, height] = picture.size;
    Texture texture = writableTexture(encoded->format(), picture.size);
    void* pixels = nullptr;
    int pitch = 0;
    if (SDL_LockTexture(texture.get(), nullptr, &pixels, &pitch) != 0)
      throw DataError("texture", SDL_GetError());
    Surface view(made(SDL_CreateRGBSurfaceWithFormatFrom(pixels, width, height, 32, pitch, encoded->format()),
                      "image"));
    // Into the pixels that the view shows, which are the texture's.
    const auto decodeInPlace = [](const std::shared_ptr<const EncodedImage>& from, Surface into) {
      const ErrorText errorText;
      from->decodeInto(*into);
      fitForFiltering(*into);
      return examined(std::move(into));
    };
    return {&picture, std::move(texture), decoded(decodeInPlace, std::move(encoded), std::move(view))};
  }
  const auto decode = [](const std::shared_ptr<const EncodedImage>& from, const PictureImage& image) {
    const ErrorText errorText;
    return examined(finished(from->decode(), image));
  };
  return {&picture, nullptr, decoded(decode, std::move(encoded), picture)};
}

// One let go of in this call, where there is one of that size and format: a new one for a scene's layer is
// cleared on the thread that draws, which took a millisecond, and several where the system had to find it
// fresh pages, while its decoding waited to begin.
Texture TextureCache::writableTexture(Uint32 format, PixelSize size) {
  const auto fits = [&](const Texture& spare) {
    Uint32 itsFormat = 0;
    PixelSize itsSize;
    SDL_QueryTexture(spare.get(), &itsFormat, nullptr, &itsSize.width, &itsSize.height);
    return itsFormat == format && itsSize == size;
  };
  if (const auto spare = std::ranges::find_if(spares_, fits); spare != spares_.end()) {
    Texture texture = std::move(*spare);
    spares_.erase(spare);
    return texture;
  }
  // The room that they were let go of to make is needed now.
  spares_.clear();
  return Texture(made(
      SDL_CreateTexture(&target_, format, SDL_TEXTUREACCESS_STREAMING, size.width, size.height), "texture"));
}

std::size_t TextureCache::loadSideBySide(const std::vector<PictureImage>& pictures) {
  std::vector<Decoding> decoding;
  const auto roomForAnother = [&] {
    return std::ranges::count_if(decoding, [](const Decoding& each) { return !each.texture; }) <
           static_cast<std::ptrdiff_t>(decodersAtOnce);
  };
  auto next = pictures.begin();
  while (next != pictures.end() || !decoding.empty()) {
    for (; next != pictures.end() && roomForAnother(); ++next) decoding.push_back(beginDecoding(*next));
    // Those that nothing took are no longer waited for.
    if (next == pictures.end()) spares_.clear();
    // Whichever is done, or else the one begun last and likely smallest: the small ones are stored while
    // the largest is still being decoded, and only that one is left to store when it is done.
    auto done = std::ranges::find_if(decoding, [](const Decoding& each) {
      return each.pixels.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
    });
    if (done == decoding.end()) {
      done = std::prev(decoding.end());
      // A thread that would only wait takes a share of the decoding, where it can.
      while (done->pixels.wait_for(std::chrono::seconds(0)) != std::future_status::ready &&
             helpInBackground()) {
      }
    }
    finish(*done);
    decoding.erase(done);
  }
  return pictures.size();
}

std::size_t TextureCache::loadBeside(const std::vector<PictureImage>& pictures) {
  // The first that is not yet on its way is decoded here once the rest are handed over: handed over too, it
  // would most often be taken by the other thread first, and the page would only come back for it at its
  // next refresh.
  std::optional<Decoding> here;
  for (const PictureImage& picture : pictures) {
    if (preparing_.contains(picture)) continue;
    if (!here) {
      here = beginDecoding(picture, true);
      continue;
    }
    const auto [begun, _] = preparing_.emplace(picture, beginDecoding(picture));
    begun->second.picture = &begun->first;
  }
  if (here) finish(*here);
  while (helpInBackground()) {
  }
  collectPrepared();
  return static_cast<std::size_t>(std::ranges::count_if(
      pictures, [&](const PictureImage& picture) { return entries_.contains(picture); }));
}

void TextureCache::finish(Decoding& decoding) {
  Examined pixels = decoding.pixels.get();
  if (decoding.texture) SDL_UnlockTexture(decoding.texture.get());
  Texture texture = decoding.texture ? std::move(decoding.texture) : textureOf(pixels);
  // A picture decoded ahead had its room made as it was begun, beyond the budget where its scene comes next:
  // room made again under the budget would let go of another picture of that scene.
  if (!decoding.foreseen) return keep(*decoding.picture, std::move(texture), std::move(pixels));
  hold(*decoding.picture, std::move(texture), std::move(pixels));
  Entry& entry = entries_.at(*decoding.picture);
  entry.lastShown = 0;
  entry.lastForeseen = frame_;
}

void TextureCache::prepare(const std::vector<PictureImage>& pictures) {
  if (!hostHasThreads) return;
  const FreesSpares unused{spares_};
  collectPrepared();
  for (const PictureImage& picture : pictures) {
    if (preparing_.size() >= aheadAtOnce) return;
    if (entries_.contains(picture) || preparing_.contains(picture) ||
        !library_.hasArrived(*picture.picture)) {
      continue;
    }
    makeRoom(bytesOf(picture.size));
    const auto [begun, _] = preparing_.emplace(picture, beginDecoding(picture));
    begun->second.picture = &begun->first;
  }
}

void TextureCache::foresee(const std::vector<PictureImage>& pictures, std::size_t coming) {
  if (!hostHasThreads) return;
  const FreesSpares unused{spares_};
  collectPrepared();
  for (std::size_t place = 0; place < pictures.size(); ++place) {
    if (const auto found = entries_.find(pictures[place]); found != entries_.end()) {
      found->second.lastForeseen = frame_;
      found->second.foreseenAs = place;
    }
  }
  for (std::size_t place = 0; place < pictures.size(); ++place) {
    const PictureImage& picture = pictures[place];
    if (preparing_.size() >= aheadAtOnce) return;
    if (entries_.contains(picture) || preparing_.contains(picture) ||
        !library_.hasArrived(*picture.picture, DataFiles::Wanted::Next)) {
      continue;
    }
    if (!roomForeseen(bytesOf(picture.size), place, place < coming)) return;
    const auto [begun, _] = preparing_.emplace(picture, beginDecoding(picture));
    begun->second.picture = &begun->first;
    begun->second.foreseen = true;
  }
}

// Beside what the scene shows, only what is likelier to be shown than the picture at `place` stays.
bool TextureCache::roomForeseen(std::size_t bytes, std::size_t place, bool coming) {
  // Two seconds: what the scene shows now stays, even what blinks.
  constexpr std::uint64_t aWhile = 48;
  for (const auto& [image, decoding] : preparing_) bytes += bytesOf(decoding.picture->size);
  // As far beyond as the frames of an animation that plays go, and no further.
  const std::size_t budget = coming ? budget_ + budget_ / 4 : budget_;
  while (held_ + bytes > budget) {
    if (!letGoOfOldest([&](const Entry& each) {
          const bool likelier = each.lastForeseen == frame_ && each.foreseenAs < place;
          return each.lastShown + aWhile >= frame_ || likelier || each.lastComing == frame_;
        })) {
      return false;
    }
  }
  return true;
}

void TextureCache::collectPrepared() {
  for (auto each = preparing_.begin(); each != preparing_.end();) {
    if (each->second.pixels.wait_for(std::chrono::seconds(0)) != std::future_status::ready) {
      ++each;
      continue;
    }
    finish(each->second);
    each = preparing_.erase(each);
  }
}

void TextureCache::collectPrepared(std::vector<PictureImage>& images) {
  std::erase_if(images, [&](const PictureImage& image) {
    const auto found = preparing_.find(image);
    if (found == preparing_.end()) return false;
    if (!pageWaitsForPictures &&
        found->second.pixels.wait_for(std::chrono::seconds(0)) != std::future_status::ready) {
      // Still on its way, and shown now when it comes.
      found->second.foreseen = false;
      return false;
    }
    finish(found->second);
    preparing_.erase(found);
    // Shown now, even if it was decoded ahead: the room made for the rest must not be made by letting it go.
    entries_.at(image).lastShown = frame_;
    return true;
  });
}

std::size_t TextureCache::loadInTurn(const std::vector<PictureImage>& pictures) {
  const auto began = std::chrono::steady_clock::now();
  bool begun = false;
  const auto mayBegin = [&] {
    return !std::exchange(begun, true) || std::chrono::steady_clock::now() - began < decodingPerCall;
  };
  // One that is no longer shown is finished all the same, before another is begun: a frame of an animation
  // that moved on while its file was decoded comes round again, and were each let go of, on a slow phone the
  // next frame's would be too, and the animation would stand still.
  if (halfDecoded_ && std::ranges::find(pictures, halfDecoded_->image) == pictures.end()) {
    mayBegin();
    store(halfDecoded_->image, finished(std::move(halfDecoded_->pixels), halfDecoded_->image));
    halfDecoded_.reset();
  }
  std::size_t loaded = 0;
  for (const PictureImage& picture : pictures) {
    if (!halfDecoded_ || halfDecoded_->image != picture) {
      if (!mayBegin()) break;
      halfDecoded_ = HalfDecoded{picture, decodeImage(library_.imageFile(*picture.picture))};
    }
    if (!mayBegin()) break;
    store(picture, finished(std::move(halfDecoded_->pixels), picture));
    halfDecoded_.reset();
    ++loaded;
  }
  return loaded;
}

Texture TextureCache::textureOf(const Examined& pixels) {
  return Texture(made(SDL_CreateTextureFromSurface(&target_, pixels.pixels.get()), "texture"));
}

void TextureCache::keep(const Image& image, Texture texture, Examined pixels) {
  makeRoom(bytesOf({pixels.pixels->w, pixels.pixels->h}));
  hold(image, std::move(texture), std::move(pixels));
}

void TextureCache::hold(const Image& image, Texture texture, Examined pixels) {
  const std::size_t bytes = bytesOf({pixels.pixels->w, pixels.pixels->h});
  SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
  entries_.emplace(image, Entry{std::move(texture), pixels.flat, std::move(pixels.parts), bytes, frame_});
  held_ += bytes;
}

void TextureCache::makeRoom(std::size_t bytes) {
  while (held_ + bytes > budget_) {
    // An animation of whole layers, a frame of which is a new picture of the screen's size, could hold
    // hundreds of megabytes: its frames make room for each other once they go this far beyond the budget.
    const bool keepComing = held_ + bytes <= budget_ + budget_ / 4;
    if (!letGoOfOldest([&](const Entry& each) {
          return each.lastShown == frame_ || (keepComing && each.lastComing == frame_);
        })) {
      return;
    }
  }
}

bool TextureCache::letGoOfOldest(const std::function<bool(const Entry&)>& kept) {
  const auto oldest = std::ranges::min_element(entries_, {}, [&](const auto& entry) {
    return kept(entry.second) ? std::numeric_limits<std::uint64_t>::max() : entry.second.lastShown;
  });
  if (oldest == entries_.end() || kept(oldest->second)) return false;
  held_ -= oldest->second.bytes;
  int access = 0;
  SDL_QueryTexture(oldest->second.texture.get(), nullptr, &access, nullptr, nullptr);
  if (access == SDL_TEXTUREACCESS_STREAMING) spares_.push_back(std::move(oldest->second.texture));
  entries_.erase(oldest);
  return true;
}

}  // namespace zv::sdl
