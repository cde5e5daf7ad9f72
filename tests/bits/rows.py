#!/usr/bin/env python3
"""usage: tests/bits/rows.py <folder>...

Prints a row of exports.inc for each export of include/vrks/<folder>.h whose parameters are arrays and plain values:
the arrays are filled by the digest program, the values come from the parameter's name (see `value`). Exports that
carry a state, or whose values must lie in a range that these defaults miss, are left out and named on stderr; they
belong in the hand-written cases of bits.cpp."""
import os, re, sys
root = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..")
folders = sys.argv[1:]
filters = bool(set(folders) & {"fir", "firmulti", "convcorr", "xforms"})
rows = []
for folder in folders:
    text = open(os.path.join(root, "include", "vrks", folder + ".h")).read()
    for m in re.finditer(r"VRKS_API\s+[\w ]+?\**\s*VRKS_CALL\s+(vrks\w+)\(([^;]*?)\);", text):
        rows.append((m.group(1), folder, "f(" + " ".join(m.group(2).split()) + ")"))
skipname = re.compile(r"Malloc|Free|GetLibVersion|InitAlloc|GetSize|GetStateSize|GetBuf|Init(Q15)?$|Init_|InitQ15")
# The parameters of the filter and transform folders, whose counts and factors must fit each other.
FILTER_VALUES = {"numIters": "Length", "srcLen": "Length", "src1Len": "Length", "len1": "Length",
                 "src2Len": "Length / 4", "len2": "Length / 4", "dstLen": "Length", "lowLag": "-5", "bias": "0",
                 "tapsLen": "24", "upFactor": "3", "upPhase": "1", "downFactor": "2", "downPhase": "1",
                 "algType": "0", "maskSize": "5", "window": "2", "normalise": "1", "rLowFreq": "Scalar<%s>(0.1)",
                 "rHighFreq": "Scalar<%s>(0.3)", "relFreq": "Scalar<%s>(0.123)", "relFreqQ15": "Scalar<%s>(4000)"}
# Pointers that must hold an index or a count, or a specification: such calls are hand cases.
SKIP_POINTERS = re.compile(r"\b(pDlyLineIndex|pPhase|pDstLen|pOutLen|pTime|pNZTapPos|pSpec|pRelFreq\w*)$")
def value(t, n, name):
    if filters and n in FILTER_VALUES: return FILTER_VALUES[n] % t if "%s" in FILTER_VALUES[n] else FILTER_VALUES[n]
    if n == "len": return "Length"
    if t in ("int","Int32") and n == "tapsFactor": return "TF"
    if t in ("int","Int32") and n in ("scaleFactor","magnScaleFactor","phaseScaleFactor"): return "SF"
    if n == "rndMode": return "1"
    if n == "hint": return "0"
    if n == "relOp": return "ThresholdGreater"
    if n == "seed": return "12345u"
    if n in ("nChannels",): return "4"
    if n == "chanLen": return "Length / 4"
    if n == "order": return "4"
    if n == "phaseFixedPoint": return "13"
    if n == "zcType": return "1"
    if n == "strideBytes": return None
    if n in ("srcBitOffset","dstBitOffset"): return "3"
    if n in ("srcShiftRight",): return "2"
    if n == "numStates": return "16"
    if n == "tblLen": return "16"
    if n == "vDiv": return "Scalar<%s>(3)" % t
    if n in ("rFreq",): return "Scalar<%s>(0.0123)" % t
    if n in ("rFreqQ15",): return "Scalar<%s>(403)" % t
    if n in ("phaseQ15",): return "Scalar<%s>(1234)" % t
    if n in ("asymQ15","alphaQ15"): return "Scalar<%s>(2000)" % t
    if n == "alpha" and "Kaiser" in name: return "Scalar<%s>(0.05)" % t
    if n in ("alpha",): return "Scalar<%s>(0.41)" % t if "Float" in t else "Scalar<%s>(3)" % t
    if n in ("magn",): return "Scalar<%s>(100)" % t
    if n in ("asym",): return "Scalar<%s>(0.25)" % t
    if n in ("offset",): return "Scalar<%s>(3)" % t
    if n == "mask": return "5"
    if n in ("lowerBound",): return "-1000"
    if n in ("upperBound",): return "1000"
    if n in ("high",): return "Scalar<%s>(200)" % t
    if n in ("low",): return "Scalar<%s>(-100)" % t if not t.startswith("U") else "Scalar<%s>(10)" % t
    if n in ("stdDev",): return "Scalar<%s>(30)" % t
    if n in ("mean",): return "Scalar<%s>(5)" % t
    if n in ("levelLT","valueLT","level"): return "Scalar<%s>(0.6)" % t if "Float" in t else "Scalar<%s>(60)" % t
    if n in ("levelGT","valueGT"): return "Scalar<%s>(1.7)" % t if "Float" in t else "Scalar<%s>(900)" % t
    if n == "ripple": return "Scalar<%s>(0.5)" % t
    if n == "slope": return "Scalar<%s>(0.37)" % t
    return "Scalar<%s>(1.375)" % t
out = []
skipped = []
for name, folder, proto in rows:
    if folder not in folders: continue
    if skipname.search(name) or name.startswith("vrksIIR") or re.match(r"vrks(Tone|Triangle)_Direct", name): skipped.append(name); continue
    params = proto[proto.index("(")+1:proto.rindex(")")]
    if params.strip() == "void": skipped.append(name); continue
    ok = True; scal = []
    for p in params.split(","):
        p = p.strip()
        m = re.match(r"(.*?)\s*(\w+)$", p); t, n = m.group(1), m.group(2)
        if "*" in t:
            if "**" in t or re.search(r"State|Context|Spec", t) or (filters and SKIP_POINTERS.search(p)): ok = False
            continue
        v = value(t, n, name)
        if v is None: ok = False
        scal.append(v)
    if not ok: skipped.append(name); continue
    out.append("    Run(\"%s\", %s%s);" % (name, name, "".join(", " + s for s in scal)))
print("\n".join(out))
print("left out:", " ".join(skipped), file=sys.stderr)
