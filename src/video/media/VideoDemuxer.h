#pragma once

#include "FfmpegPointers.h"

#include <QString>

// The demuxer of a local video file with its stream information read and every stream but the
// video discarded: stream is the video stream's index, codec its decoder. Every reader of a
// video opens it this one way, so that each sees the same packets with the same timestamps.
// An interrupt, when given, ends any read it answers true for. Nothing, with the reason, when
// the file can't be opened as a video.
FormatContextPtr OpenVideoDemuxer(const QString &path, int *stream, const AVCodec **codec,
                                  QString *reason, const AVIOInterruptCB *interrupt = nullptr);
