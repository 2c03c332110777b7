/*
 * Decodes an MP3, from a file or from bytes held in memory, to stereo float samples through
 * mpg123. Both constructors set up the decoder, open the source and then check it against the
 * index, so a stream that exists has the expected length. After that, seek and read move one
 * shared decoder position, and a failure in either is thrown as DataError.
 */
#include "platform/sdl/mp3_stream.h"

#include <mpg123.h>

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "platform/data_error.h"
#include "platform/sdl/handles.h"

namespace zv::sdl {
namespace {

// An MP3 frame borrows bits from those before it, from many where the sound is quiet.
constexpr long framesBeforeSeek = 10;

using Bytes = std::shared_ptr<const std::vector<std::byte>>;

// A file's bytes in memory, read as mpg123 reads a file.
struct InMemory {
  Bytes bytes;
  off_t at = 0;

  // A read near the end is cut to what is left: with 100 bytes and at = 90, asking for 16 gives
  // 10, and the next read gives 0, which mpg123 takes as the end.
  static mpg123_ssize_t read(void* self, void* into, std::size_t size) {
    auto& file = *static_cast<InMemory*>(self);
    const auto count = std::min<off_t>(static_cast<off_t>(size), std::ssize(*file.bytes) - file.at);
    std::memcpy(into, file.bytes->data() + file.at, count);
    file.at += count;
    return count;
  }

  static off_t seek(void* self, off_t offset, int whence) {
    auto& file = *static_cast<InMemory*>(self);
    const off_t from = whence == SEEK_SET ? 0 : whence == SEEK_CUR ? file.at : std::ssize(*file.bytes);
    // Standing at the very end is allowed, and a refused seek leaves the position as it was, so at
    // stays within 0 and the size, as read needs.
    if (from + offset < 0 || from + offset > std::ssize(*file.bytes)) return -1;
    return file.at = from + offset;
  }
};

class Mp3Stream : public SoundStream {
 public:
  explicit Mp3Stream(const Sound& sound) : file_(sound.file.string()) {
    configure();
    if (mpg123_open(decoder_.get(), file_.c_str()) != MPG123_OK) throw DataError(file_, "is missing");
    check(sound);
  }

  Mp3Stream(const Sound& sound, Bytes bytes) : file_(sound.file.string()), memory_{std::move(bytes)} {
    configure();
    // The reader must be replaced before the handle is opened; mpg123 then passes &memory_ back as
    // self on each call.
    require(mpg123_replace_reader_handle(decoder_.get(), InMemory::read, InMemory::seek, nullptr) ==
            MPG123_OK);
    require(mpg123_open_handle(decoder_.get(), &memory_) == MPG123_OK);
    check(sound);
  }

  void seek(int sample) override { require(mpg123_seek(decoder_.get(), sample, SEEK_SET) == sample); }

  void read(std::span<Stereo> samples) override {
    std::size_t bytes = 0;
    mpg123_read(decoder_.get(), samples.data(), samples.size_bytes(), &bytes);
    // The count decides, not mpg123's result, so asking for samples past the end throws.
    require(bytes == samples.size_bytes());
  }

 private:
  void configure() {
    require(decoder_ != nullptr);
    mpg123_param(decoder_.get(), MPG123_ADD_FLAGS, MPG123_GAPLESS | MPG123_QUIET | MPG123_NO_RESYNC, 0);
    mpg123_param(decoder_.get(), MPG123_PREFRAMES, framesBeforeSeek, 0);
    // Clears the accepted formats, leaving only the one set next, which read stores straight into
    // Stereo.
    mpg123_format_none(decoder_.get());
    mpg123_format(decoder_.get(), samplesPerSecond, MPG123_STEREO, MPG123_ENC_FLOAT_32);
  }

  void check(const Sound& sound) const {
    require(mpg123_getformat(decoder_.get(), nullptr, nullptr, nullptr) == MPG123_OK);
    require(mpg123_length(decoder_.get()) == sound.samples);
  }

  void require(bool holds) const {
    if (!holds) throw DataError(file_, "is damaged");
  }

  std::string file_;
  InMemory memory_;  // before the decoder, which reads it until it is deleted
  Handle<mpg123_handle, mpg123_delete> decoder_{mpg123_new(nullptr, nullptr)};
};

}  // namespace

std::unique_ptr<SoundStream> openMp3(const Sound& sound) { return std::make_unique<Mp3Stream>(sound); }

std::unique_ptr<SoundStream> openMp3InMemory(const Sound& sound, Bytes bytes) {
  return std::make_unique<Mp3Stream>(sound, std::move(bytes));
}

}  // namespace zv::sdl
