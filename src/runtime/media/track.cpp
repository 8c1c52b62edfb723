/*
 * Reads an MP4 from memory and decodes one of its streams. The constructor opens the container
 * over the read and seek callbacks and then the decoder; stream_ is set only if both succeed, and
 * read returns false without it. read takes frames from the decoder and calls feedDecoder whenever
 * it needs more input. The callbacks hold this object's address, so it must stay where it is.
 */
#include "runtime/media/track.h"

#include <algorithm>
#include <cstdio>

namespace wz {
namespace {

constexpr int kBufferBytes = 32 << 10;
constexpr std::int64_t kMostPixels = 4096 * 2304;
constexpr AVCodecID kCodecs[] = {AV_CODEC_ID_H264, AV_CODEC_ID_HEVC, AV_CODEC_ID_MPEG4, AV_CODEC_ID_AAC,
                                 AV_CODEC_ID_MP3};

// FFmpeg calls this when the container refers to another resource; the error makes that attempt
// fail.
int refuseToOpen(AVFormatContext*, AVIOContext**, const char*, int, AVDictionary**) { return AVERROR(EPERM); }

}  // namespace

Track::Track(const Ffmpeg& av, std::string_view file, AVMediaType type)
    : av_(av), file_(file), packet_(Ffmpeg::own(av.av_packet_alloc(), av.av_packet_free)) {
  if (openFile()) openDecoder(type);
}

bool Track::openFile() {
  auto* buffer = static_cast<unsigned char*>(av_.av_malloc(kBufferBytes));
  input_ = {av_.avio_alloc_context(buffer, kBufferBytes, 0, this, readBytes, nullptr, seekBytes),
            [this](AVIOContext* input) {
              // FFmpeg may have replaced the buffer since, so the current one is freed, not the
              // one allocated above.
              av_.av_free(input->buffer);
              av_.avio_context_free(&input);
            }};
  AVFormatContext* format = av_.avformat_alloc_context();
  format->pb = input_.get();
  format->io_open = refuseToOpen;
  // The format is named, never guessed: a playlist could point anywhere.
  if (av_.avformat_open_input(&format, "", av_.av_find_input_format("mp4"), nullptr) < 0) return false;
  // A failed opening has already freed the context, so it is owned only from here on. format_ is
  // declared after input_ and thus closes while its input still exists.
  format_ = Ffmpeg::own(format, av_.avformat_close_input);
  return true;
}

void Track::openDecoder(AVMediaType type) {
  const AVCodec* codec = nullptr;
  const int index = av_.av_find_best_stream(format_.get(), type, -1, -1, &codec, 0);
  if (index < 0 || std::ranges::count(kCodecs, codec->id) == 0) return;
  const AVStream* stream = format_->streams[index];
  decoder_ = Ffmpeg::own(av_.avcodec_alloc_context3(codec), av_.avcodec_free_context);
  // Set before opening, so that larger pictures are refused: 3840 by 2160 fits.
  decoder_->max_pixels = kMostPixels;
  decoder_->pkt_timebase = stream->time_base;
  if (av_.avcodec_parameters_to_context(decoder_.get(), stream->codecpar) < 0) return;
  if (av_.avcodec_open2(decoder_.get(), codec, nullptr) >= 0) stream_ = stream;
}

bool Track::read(AVFrame& frame) {
  if (!stream_) return false;
  for (;;) {
    const int result = av_.avcodec_receive_frame(decoder_.get(), &frame);
    // EAGAIN asks for more input; any other error, the end included, stops the reading.
    if (result != AVERROR(EAGAIN)) return result == 0;
    if (!feedDecoder()) return false;
  }
}

bool Track::feedDecoder() {
  while (av_.av_read_frame(format_.get(), packet_.get()) >= 0) {
    // Noted before the unref, which resets the packet.
    const bool isOurs = packet_->stream_index == stream_->index;
    const bool taken = isOurs && av_.avcodec_send_packet(decoder_.get(), packet_.get()) >= 0;
    av_.av_packet_unref(packet_.get());
    if (isOurs) return taken;
  }
  // Asks for the frames that the decoder still holds.
  return av_.avcodec_send_packet(decoder_.get(), nullptr) >= 0;
}

Ms Track::toMs(std::int64_t streamTime) const {
  // With a time base of 1/90000, 180000 becomes 2000 ms. Missing timestamps are negative and
  // become 0.
  return Ms(std::clamp<std::int64_t>(av_.av_rescale_q(streamTime, stream_->time_base, {1, 1000}), 0, Ms(24h).count()));
}

int Track::readBytes(void* track, std::uint8_t* buffer, int size) {
  auto& self = *static_cast<Track*>(track);
  // seekBytes accepts offsets past the end; reading there reports the end of the file.
  if (self.offset_ >= self.file_.size()) return AVERROR_EOF;
  const std::size_t count = self.file_.copy(reinterpret_cast<char*>(buffer), size, self.offset_);
  self.offset_ += count;
  return static_cast<int>(count);
}

std::int64_t Track::seekBytes(void* track, std::int64_t offset, int whence) {
  auto& self = *static_cast<Track*>(track);
  if (whence == AVSEEK_SIZE) return std::ssize(self.file_);
  if (whence != SEEK_SET || offset < 0) return AVERROR(EINVAL);
  self.offset_ = static_cast<std::size_t>(offset);
  return offset;
}

}  // namespace wz
