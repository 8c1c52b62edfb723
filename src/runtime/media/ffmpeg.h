/*
 * Opens three FFmpeg libraries at run time and offers the functions wanted from them as members,
 * so the program needs the headers to build but does not link to the libraries. Check isComplete
 * before calling any of them. The libraries are declared ahead of the functions because members
 * are initialised in order of declaration.
 */
#pragma once

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libswresample/swresample.h>
#include <libswscale/swscale.h>
}

#include <functional>
#include <memory>

#include "runtime/system/sharedLibrary.h"

namespace wz {

// FFmpeg's libraries, and the hundred others they bring, stay loaded only as long as this object lives.
struct Ffmpeg {
  // The deleter points into a loaded library, so everything owned must be released before the
  // Ffmpeg object goes.
  template <class T>
  using Owned = std::unique_ptr<T, std::function<void(T*)>>;

  // For all that FFmpeg frees through the address of its pointer.
  template <class T>
  static Owned<T> own(T* object, void (*release)(T**)) {
    // FFmpeg nulls the pointer whose address it gets; here that is only the lambda's own
    // parameter.
    return {object, [release](T* held) { release(&held); }};
  }

  bool isComplete() const { return format.isComplete() && scale.isComplete() && resample.isComplete(); }

  // The major version comes from the headers compiled against, since struct layouts may differ
  // between major versions. A major version of 60 gives libavformat.so.60.
  SharedLibrary format{"libavformat.so." AV_STRINGIFY(LIBAVFORMAT_VERSION_MAJOR)};
  SharedLibrary scale{"libswscale.so." AV_STRINGIFY(LIBSWSCALE_VERSION_MAJOR)};
  SharedLibrary resample{"libswresample.so." AV_STRINGIFY(LIBSWRESAMPLE_VERSION_MAJOR)};

  // The av_ and avcodec_ functions belong to libavutil and libavcodec, but are found through
  // libavformat, which depends on both.
  WZ_LIBRARY_FUNCTION(format, av_find_best_stream);
  WZ_LIBRARY_FUNCTION(format, av_find_input_format);
  WZ_LIBRARY_FUNCTION(format, av_frame_alloc);
  WZ_LIBRARY_FUNCTION(format, av_frame_free);
  WZ_LIBRARY_FUNCTION(format, av_free);
  WZ_LIBRARY_FUNCTION(format, av_log_set_level);
  WZ_LIBRARY_FUNCTION(format, av_malloc);
  WZ_LIBRARY_FUNCTION(format, av_packet_alloc);
  WZ_LIBRARY_FUNCTION(format, av_packet_free);
  WZ_LIBRARY_FUNCTION(format, av_packet_unref);
  WZ_LIBRARY_FUNCTION(format, av_read_frame);
  WZ_LIBRARY_FUNCTION(format, av_rescale_q);
  WZ_LIBRARY_FUNCTION(format, avcodec_alloc_context3);
  WZ_LIBRARY_FUNCTION(format, avcodec_free_context);
  WZ_LIBRARY_FUNCTION(format, avcodec_open2);
  WZ_LIBRARY_FUNCTION(format, avcodec_parameters_to_context);
  WZ_LIBRARY_FUNCTION(format, avcodec_receive_frame);
  WZ_LIBRARY_FUNCTION(format, avcodec_send_packet);
  WZ_LIBRARY_FUNCTION(format, avformat_alloc_context);
  WZ_LIBRARY_FUNCTION(format, avformat_close_input);
  WZ_LIBRARY_FUNCTION(format, avformat_open_input);
  // Its buffer must come from av_malloc, and FFmpeg may replace it, so free the one the context
  // holds at the end.
  WZ_LIBRARY_FUNCTION(format, avio_alloc_context);
  WZ_LIBRARY_FUNCTION(format, avio_context_free);
  // Takes the pointer itself, not its address, so `own` does not fit it.
  WZ_LIBRARY_FUNCTION(scale, sws_freeContext);
  WZ_LIBRARY_FUNCTION(scale, sws_getCachedContext);
  WZ_LIBRARY_FUNCTION(scale, sws_getCoefficients);
  WZ_LIBRARY_FUNCTION(scale, sws_scale);
  WZ_LIBRARY_FUNCTION(scale, sws_setColorspaceDetails);
  WZ_LIBRARY_FUNCTION(resample, swr_alloc);
  // Sets up a context that is not yet initialised from the frames it is given, so swr_init is not
  // needed.
  WZ_LIBRARY_FUNCTION(resample, swr_convert_frame);
  WZ_LIBRARY_FUNCTION(resample, swr_free);
};

}  // namespace wz
