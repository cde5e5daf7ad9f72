// What the transform exports share: the checks, in their order, and the work buffer.
#pragma once

#include "common/checks.h"
#include "common/memory.h"
#include "fft/context.h"

namespace vrks::fft {

/// The context first, then the data pointers.
template <class P, class Context, class... Data>
StatusCode CheckTransform(const Context* context, Kind kind, const Data*... data) {
  if (!context) return StatusNullPointer;
  if (reinterpret_cast<const Spec<P>*>(context)->kind != kind) return StatusWrongContextKind;
  return AnyNull(data...) ? StatusNullPointer : StatusOk;
}

/// The work buffer of a transform on a context of any kind: the caller's, aligned, or a temporary one of the
/// context's work bytes.
template <class Header>
WorkBuffer TransformBuffer(const Header& header, UInt8* given) {
  return WorkBuffer(header.workBytes > 0 ? given : nullptr, header.workBytes);
}

}  // namespace vrks::fft
