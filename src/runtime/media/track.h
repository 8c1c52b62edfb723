#pragma once

#include <string_view>

#include "runtime/core/time.h"
#include "runtime/media/ffmpeg.h"

namespace wz {

// The pictures or the sound of an MP4 file in memory, decoded frame by frame from the start. It reads those bytes and
// nothing else, whatever the file refers to.
class Track {
 public:
  // The library and the bytes must outlive it.
  Track(const Ffmpeg& av, std::string_view file, AVMediaType type);
  Track(const Track&) = delete;
  Track& operator=(const Track&) = delete;

  // False at the end, at damage, and when the file has no such track.
  bool read(AVFrame& frame);

  // Only after a frame has been read.
  Ms length() const { return toMs(stream_->duration); }
  Ms timeOf(const AVFrame& frame) const { return toMs(frame.best_effort_timestamp); }

 private:
  bool openFile();
  void openDecoder(AVMediaType type);
  bool feedDecoder();
  Ms toMs(std::int64_t streamTime) const;

  static int readBytes(void* track, std::uint8_t* buffer, int size);
  static std::int64_t seekBytes(void* track, std::int64_t offset, int whence);

  const Ffmpeg& av_;
  std::string_view file_;
  std::size_t offset_ = 0;
  Ffmpeg::Owned<AVIOContext> input_;
  Ffmpeg::Owned<AVFormatContext> format_;
  Ffmpeg::Owned<AVCodecContext> decoder_;
  Ffmpeg::Owned<AVPacket> packet_;
  const AVStream* stream_ = nullptr;  // null unless all is ready
};

}  // namespace wz
