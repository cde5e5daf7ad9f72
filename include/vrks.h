/** @file
 *  vrks: one-dimensional signal-processing primitives. This header includes all the others.
 *
 *  Unless a family says otherwise:
 *  - a length counts elements and must be at least 1;
 *  - pointers are checked first (#StatusNullPointer), then lengths (#StatusBadLength), then the other arguments, and
 *    nothing is written when an error is returned;
 *  - arrays need only the alignment of their scalar type;
 *  - the destination of an element-wise operation may be one of its sources, but may not overlap one at an offset;
 *  - results assume the floating-point settings that a thread starts with (round to nearest, subnormals kept).
 *
 *  The library has no global state, so calls on different data may run on any number of threads.
 */
#ifndef VRKS_H
#define VRKS_H

#include "vrks/arith.h"
#include "vrks/convcorr.h"
#include "vrks/convert.h"
#include "vrks/dft.h"
#include "vrks/fft.h"
#include "vrks/fir.h"
#include "vrks/firmulti.h"
#include "vrks/frame.h"
#include "vrks/gen.h"
#include "vrks/iir.h"
#include "vrks/math.h"
#include "vrks/stats.h"
#include "vrks/status.h"
#include "vrks/types.h"
#include "vrks/xforms.h"

#endif
