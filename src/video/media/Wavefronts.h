#pragma once

extern "C" {
#include <libavcodec/avcodec.h>
}

// Whether an HEVC stream codes its pictures in wavefronts (rows of coding blocks that decode in
// parallel, each two blocks behind the row above), as its picture parameter sets in the
// stream's header say. Such a stream decodes one picture on many threads at once, which holds
// no more pictures than a single thread does: where the memory budget allows only a few frame
// threads (4K), that is both the shorter way to a frame sought and the faster decode.
bool CodedInWavefronts(const AVCodecParameters *stream);
