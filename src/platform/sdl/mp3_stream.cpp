#include "platform/sdl/mp3_stream.h"

#include <mpg123.h>

#include <cstdio>

#include "platform/data_error.h"
#include "platform/sdl/handles.h"

namespace zv::sdl {
namespace {

// An MP3 frame borrows bits from those before it, from many where the sound is quiet.
constexpr long framesBeforeSeek = 10;

class Mp3Stream : public SoundStream {
 public:
  explicit Mp3Stream(const Sound& sound) : file_(sound.file.string()) {
    require(decoder_ != nullptr);
    mpg123_param(decoder_.get(), MPG123_ADD_FLAGS, MPG123_GAPLESS | MPG123_QUIET | MPG123_NO_RESYNC, 0);
    mpg123_param(decoder_.get(), MPG123_PREFRAMES, framesBeforeSeek, 0);
    mpg123_format_none(decoder_.get());
    mpg123_format(decoder_.get(), samplesPerSecond, MPG123_STEREO, MPG123_ENC_FLOAT_32);
    if (mpg123_open(decoder_.get(), file_.c_str()) != MPG123_OK) throw DataError(file_, "is missing");
    require(mpg123_getformat(decoder_.get(), nullptr, nullptr, nullptr) == MPG123_OK);
    require(mpg123_length(decoder_.get()) == sound.samples);
  }

  void seek(int sample) override { require(mpg123_seek(decoder_.get(), sample, SEEK_SET) == sample); }

  void read(std::span<Stereo> samples) override {
    std::size_t bytes = 0;
    mpg123_read(decoder_.get(), samples.data(), samples.size_bytes(), &bytes);
    require(bytes == samples.size_bytes());
  }

 private:
  void require(bool holds) const {
    if (!holds) throw DataError(file_, "is damaged");
  }

  std::string file_;
  Handle<mpg123_handle, mpg123_delete> decoder_{mpg123_new(nullptr, nullptr)};
};

}  // namespace

std::unique_ptr<SoundStream> openMp3(const Sound& sound) { return std::make_unique<Mp3Stream>(sound); }

}  // namespace zv::sdl
