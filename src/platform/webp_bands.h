#pragma once

#include <webp/demux.h>

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

// A large baked picture is stored as bands of rows, each a bitstream of its own, as the frames of one
// WebP, each placed at its band's top: one lossless bitstream can only be decoded from its first row to its
// last, and bands can be decoded side by side. A band that is wholly transparent is left out. Any other
// picture is a plain WebP, which is one band.
//
// Whoever includes this links libwebpdemux.

namespace zv {

struct WebpBand {
  std::span<const std::uint8_t> bitstream;
  int top = 0;
  int height = 0;
};

struct WebpBands {
  int width = 0;
  int height = 0;
  bool alpha = false;
  std::vector<WebpBand> bands;
};

// The bands of a file's bytes, which must outlive them; nothing if they are not a WebP.
inline std::optional<WebpBands> webpBandsOf(std::span<const std::uint8_t> file) {
  const WebPData data{file.data(), file.size()};
  WebPDemuxer* const demuxer = WebPDemux(&data);
  if (!demuxer) return std::nullopt;
  WebpBands bands{static_cast<int>(WebPDemuxGetI(demuxer, WEBP_FF_CANVAS_WIDTH)),
                  static_cast<int>(WebPDemuxGetI(demuxer, WEBP_FF_CANVAS_HEIGHT)),
                  (WebPDemuxGetI(demuxer, WEBP_FF_FORMAT_FLAGS) & ALPHA_FLAG) != 0,
                  {}};
  WebPIterator band;
  // Each band is decoded straight into its rows of the picture, so one of another width or beyond the
  // picture's rows is a damaged file.
  bool inPlace = true;
  if (WebPDemuxGetFrame(demuxer, 1, &band)) {
    do {
      bands.bands.push_back({{band.fragment.bytes, band.fragment.size}, band.y_offset, band.height});
      bands.alpha = bands.alpha || band.has_alpha;
      inPlace = inPlace && band.x_offset == 0 && band.width == bands.width && band.y_offset >= 0 &&
                band.y_offset + band.height <= bands.height;
    } while (WebPDemuxNextFrame(&band));
    WebPDemuxReleaseIterator(&band);
  }
  WebPDemuxDelete(demuxer);
  if (!inPlace || bands.bands.empty()) return std::nullopt;
  int covered = 0;
  for (const WebpBand& each : bands.bands) covered += each.height;
  // The rows of a band left out are transparent.
  bands.alpha = bands.alpha || covered < bands.height;
  return bands;
}

}  // namespace zv
