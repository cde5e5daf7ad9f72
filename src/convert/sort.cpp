// Sorting: an in-place quicksort whose order of equal elements is fixed by its steps, and stable radix sorts.
#include <array>
#include <cmath>
#include <cstring>
#include <type_traits>
#include <utility>

#include "common/checks.h"
#include "common/entry.h"
#include "common/memory.h"
#include "vrks/convert.h"

namespace vrks {
namespace {

// The comparison sort. Equal elements end in an order that its exact steps decide, so they are kept as they are:
// selection below ten elements, a median-of-three partition in one of two schemes, and an explicit stack that holds
// the larger part. Each stacked part is at most half of the range it came from, so 32 entries always suffice.

/// The order of a sort: the comparisons of the ascending order, or all of them reversed.
template <bool Ascending>
struct Order {
  template <class T>
  static bool Less(T x, T y) {
    return Ascending ? x < y : y < x;
  }
  template <class T>
  static bool Greater(T x, T y) {
    return Ascending ? x > y : y > x;
  }
  template <class T>
  static bool LessEqual(T x, T y) {
    return Ascending ? x <= y : y <= x;
  }
  template <class T>
  static bool GreaterEqual(T x, T y) {
    return Ascending ? x >= y : y >= x;
  }
};

/// The array and, in the index forms, the index entries that move with it.
template <class T, bool Indexed>
struct Sorted {
  void Exchange(int i, int j) {
    std::swap(a[i], a[j]);
    if constexpr (Indexed) std::swap(index[i], index[j]);
  }

  T* a;
  int* index;
};

struct Range {
  int first, last;
};

/// The largest element (in the sort's order) of a[first..last] goes to the end, and so on down. The plain forms take
/// the first of equal candidates, the index forms the last.
template <class O, bool Indexed, class T>
void SelectionSort(Sorted<T, Indexed> s, int first, int last) {
  for (; last > first; --last) {
    int chosen = first;
    for (int k = first + 1; k <= last; ++k) {
      if (Indexed ? O::GreaterEqual(s.a[k], s.a[chosen]) : O::Greater(s.a[k], s.a[chosen])) chosen = k;
    }
    if (chosen != last) s.Exchange(chosen, last);
  }
}

/// For the integer types.
template <bool Ascending, class O, class T, bool Indexed>
std::pair<int, int> PartitionIntegers(Sorted<T, Indexed> s, int first, int last) {
  T* a = s.a;
  const int mid = first + (last - first + 1) / 2;
  // The pair step compares as written in both orders.
  if constexpr (Ascending) {
    if (a[first] < a[first + 1]) s.Exchange(first, first + 1);
  } else {
    if (a[last] < a[last - 1]) s.Exchange(last, last - 1);
  }
  for (const auto& [x, y] : {std::pair{first, mid}, std::pair{first, last}, std::pair{mid, last}}) {
    if (O::Greater(a[x], a[y])) s.Exchange(x, y);
  }
  const T p = a[mid];
  int i = first + 1, j = last;
  for (;;) {
    while (i < j && O::LessEqual(a[i], p)) ++i;
    if (i < j) {
      while (j > i && O::Greater(a[j], p)) --j;
    }
    if (i == j) break;
    s.Exchange(i, j);
  }
  int k = i - 1;
  while (a[k] == p && k > first) --k;
  return {k, i};
}

/// For the floating-point types, which hold no NaN by now.
template <class O, class T, bool Indexed>
std::pair<int, int> PartitionFloats(Sorted<T, Indexed> s, int first, int last) {
  T* a = s.a;
  const int mid = first + (last - first + 1) / 2;
  for (const auto& [x, y] : {std::pair{first, last}, std::pair{mid, last}, std::pair{first, mid}}) {
    if (O::Greater(a[x], a[y])) s.Exchange(x, y);
  }
  const T p = a[mid];
  int i = first + 1, j = last;
  for (;;) {
    while (i < j && O::LessEqual(a[i], p)) ++i;
    if (i < j) {
      while (j > i && O::Greater(a[j], p)) --j;
    }
    if (i >= j) break;
    s.Exchange(i, j);
    ++i;
    --j;
  }
  while (i > first && O::GreaterEqual(a[i], p)) --i;
  while (j < last && O::LessEqual(a[j], p)) ++j;
  return {i, j};
}

template <bool Ascending, bool Indexed, class T>
void QuickSort(Sorted<T, Indexed> s, int len) {
  using O = Order<Ascending>;
  Range stack[32];
  int depth = 0;
  Range current = {0, len - 1};
  for (;;) {
    if (current.last - current.first + 1 <= 9) {
      SelectionSort<O>(s, current.first, current.last);
      if (depth == 0) return;
      current = stack[--depth];
      continue;
    }
    const auto [left, right] = std::floating_point<T> ? PartitionFloats<O>(s, current.first, current.last)
                                                      : PartitionIntegers<Ascending, O>(s, current.first, current.last);
    // The smaller part goes first; a part of one element is never stacked.
    if (left - current.first < current.last - right) {
      if (left != current.first) stack[depth++] = {right, current.last};
      current = left == current.first ? Range{right, current.last} : Range{current.first, left};
    } else {
      if (right != current.last) stack[depth++] = {current.first, left};
      current = right == current.last ? Range{current.first, left} : Range{right, current.last};
    }
  }
}

/// NaNs compare false with everything, which would stall a partition: they are first exchanged to the end.
template <bool Indexed, class T>
int MoveNaNsToEnd(Sorted<T, Indexed> s, int len) {
  int end = len;
  for (int i = 0; i < end; ++i) {
    if (!std::isnan(s.a[i])) continue;
    do --end;
    while (end > i && std::isnan(s.a[end]));
    if (end > i) s.Exchange(i, end);
  }
  return end;
}

template <bool Ascending, class T>
StatusCode Sort(T* array, int len) {
  if (StatusCode status = CheckVectors(len, array)) return status;
  if constexpr (sizeof(T) == 1) {
    if (len >= 128) {
      UInt32 counts[256] = {};
      for (int i = 0; i < len; ++i) ++counts[array[i]];
      size_t out = 0;
      for (int v = 0; v < 256; ++v) {
        const auto value = UInt8(Ascending ? v : 255 - v);
        std::memset(array + out, value, counts[value]);
        out += counts[value];
      }
      return StatusOk;
    }
  }
  Sorted<T, false> s{array, nullptr};
  if constexpr (std::floating_point<T>) len = MoveNaNsToEnd(s, len);
  if (len > 1) QuickSort<Ascending>(s, len);
  return StatusOk;
}

template <bool Ascending, class T>
StatusCode SortIndex(T* array, int* index, int len) {
  if (StatusCode status = CheckVectors(len, array, index)) return status;
  for (int k = 0; k < len; ++k) index[k] = k;
  Sorted<T, true> s{array, index};
  if constexpr (std::floating_point<T>) len = MoveNaNsToEnd(s, len);
  if (len > 1) QuickSort<Ascending>(s, len);
  return StatusOk;
}

// The radix sorts. Each element maps to an unsigned key whose order is the sort's: the float key orders all bit
// patterns, -NaN first and +NaN last, and a descending key is the complement of the ascending one.

template <class T, bool Ascending>
struct KeyMap {
  using Key = std::conditional_t<
      sizeof(T) == 1, UInt8,
      std::conditional_t<sizeof(T) == 2, UInt16, std::conditional_t<sizeof(T) == 4, UInt32, UInt64>>>;
  static constexpr Key Sign = Key(Key{1} << (8 * sizeof(T) - 1));

  static Key FromBits(Key bits) {
    Key key = bits;
    if constexpr (std::floating_point<T>) {
      key = bits & Sign ? Key(~bits) : Key(bits | Sign);
    } else if constexpr (std::is_signed_v<T>) {
      key = bits ^ Sign;
    }
    return Ascending ? key : Key(~key);
  }

  static Key ToBits(Key key) {
    if constexpr (!Ascending) key = Key(~key);
    if constexpr (std::floating_point<T>) return key & Sign ? Key(key ^ Sign) : Key(~key);
    if constexpr (std::is_signed_v<T>) return key ^ Sign;
    return key;
  }
};

/// The digits of a key, least significant first: bytes for 16 bits, 11, 11 and 10 bits for every 32.
template <size_t Bytes>
struct Digits;

template <>
struct Digits<1> {
  static constexpr std::array<int, 1> Width = {8};
};
template <>
struct Digits<2> {
  static constexpr std::array<int, 2> Width = {8, 8};
};
template <>
struct Digits<4> {
  static constexpr std::array<int, 3> Width = {11, 11, 10};
};
template <>
struct Digits<8> {
  static constexpr std::array<int, 6> Width = {11, 11, 10, 11, 11, 10};
};

/// One table of counters per digit, turned into the first output position of each digit value.
template <class Key>
class Histograms {
 public:
  static constexpr auto& Width = Digits<sizeof(Key)>::Width;
  static constexpr size_t Passes = Width.size();

  void Add(Key key) {
    for (size_t p = 0; p < Passes; ++p) ++Table(p)[key >> Shift[p] & Mask(p)];
  }

  /// Exclusive prefix sums. A digit that all `count` keys share needs no pass.
  void Finish(UInt32 count) {
    for (size_t p = 0; p < Passes; ++p) {
      UInt32* table = Table(p);
      UInt32 sum = 0;
      for (size_t v = 0; v <= Mask(p); ++v) {
        needed[p] = needed[p] || (table[v] != 0 && table[v] != count);
        sum += std::exchange(table[v], sum);
      }
    }
  }

  bool Needed(size_t p) const { return needed[p]; }
  static constexpr Key Mask(size_t p) { return Key((UInt64{1} << Width[p]) - 1); }
  UInt32* Table(size_t p) { return counters + Offset[p]; }

  /// Where keys go in pass p: the output position of the next key with each digit value.
  struct Pass {
    UInt32 Next(Key key) { return table[key >> shift & mask]++; }
    UInt32* table;
    int shift;
    Key mask;
  };
  Pass ForPass(size_t p) { return {Table(p), Shift[p], Mask(p)}; }

 private:
  static constexpr auto Sums(int step) {
    std::array<int, Passes> sums{};
    for (size_t p = 1; p < Passes; ++p) sums[p] = sums[p - 1] + (step ? 1 << Width[p - 1] : Width[p - 1]);
    return sums;
  }
  static constexpr std::array<int, Passes> Shift = Sums(0), Offset = Sums(1);
  static constexpr size_t Total = [] {
    size_t total = 0;
    for (const int w : Width) total += size_t{1} << w;
    return total;
  }();

  UInt32 counters[Total] = {};
  bool needed[Passes] = {};
};

template <class T, bool Ascending>
StatusCode RadixSort(T* array, UInt8* buffer, int len) {
  if (AnyNull(array, buffer)) return StatusNullPointer;
  if (len < 1) return StatusBadLength;
  using Map = KeyMap<T, Ascending>;
  using Key = typename Map::Key;
  const size_t count = len;
  Histograms<Key> histograms;
  auto* keys = reinterpret_cast<UInt8*>(array);
  const auto read = [](const UInt8* at, size_t i) { return ReadUnaligned<Key>(at + i * sizeof(Key)); };
  const auto write = [](UInt8* at, size_t i, Key key) { WriteUnaligned(at + i * sizeof(Key), key); };

  // The array holds the keys while it is sorted.
  for (size_t i = 0; i < count; ++i) {
    const Key key = Map::FromBits(read(keys, i));
    write(keys, i, key);
    histograms.Add(key);
  }
  histograms.Finish(UInt32(count));
  if constexpr (sizeof(T) == 1) {
    size_t out = 0;
    for (size_t v = 0; v < 256; ++v) {
      const UInt32 end = v == 255 ? UInt32(count) : histograms.Table(0)[v + 1];
      std::memset(keys + out, Map::ToBits(Key(v)), end - out);
      out = end;
    }
    return StatusOk;
  }
  UInt8* from = keys;
  UInt8* to = buffer;
  for (size_t p = 0; p < histograms.Passes; ++p) {
    if (!histograms.Needed(p)) continue;
    auto pass = histograms.ForPass(p);
    for (size_t i = 0; i < count; ++i) {
      const Key key = read(from, i);
      write(to, pass.Next(key), key);
    }
    std::swap(from, to);
  }
  for (size_t i = 0; i < count; ++i) write(keys, i, Map::ToBits(read(from, i)));
  return StatusOk;
}

template <class T, bool Ascending>
StatusCode RadixSortIndex(const T* keys, int strideBytes, int* index, int* work, int len) {
  if (AnyNull(keys, index, work)) return StatusNullPointer;
  // The stride counts as unsigned, so a negative one passes and walks backwards.
  if (len < 1 || UInt32(strideBytes) < sizeof(T)) return StatusBadLength;
  using Map = KeyMap<T, Ascending>;
  using Key = typename Map::Key;
  const size_t count = len;
  const auto keyOf = [keys, step = uintptr_t(ptrdiff_t{strideBytes})](size_t k) {
    // NOLINTNEXTLINE(performance-no-int-to-ptr): the caller's keys, at its stride.
    return Map::FromBits(ReadUnaligned<Key>(reinterpret_cast<const void*>(Address(keys) + k * step)));
  };
  Histograms<Key> histograms;
  for (size_t k = 0; k < count; ++k) histograms.Add(keyOf(k));
  histograms.Finish(UInt32(count));

  size_t passes = 0;
  for (size_t p = 0; p < histograms.Passes; ++p) passes += histograms.Needed(p) || sizeof(T) == 1;
  if (passes == 0) {
    for (size_t k = 0; k < count; ++k) index[k] = int(k);
    return StatusOk;
  }
  // Chosen so that the last pass writes the index array.
  int* to = passes % 2 == 1 ? index : work;
  int* from = nullptr;
  for (size_t p = 0; p < histograms.Passes; ++p) {
    if (!histograms.Needed(p) && sizeof(T) != 1) continue;
    auto pass = histograms.ForPass(p);
    for (size_t i = 0; i < count; ++i) {
      const size_t k = from ? size_t(from[i]) : i;
      to[pass.Next(keyOf(k))] = int(k);
    }
    from = to;
    to = to == index ? work : index;
  }
  return StatusOk;
}

}  // namespace
}  // namespace vrks

VRKS_ENTRY(vrksSortAscend_8u_I, Sort<true>);
VRKS_ENTRY(vrksSortAscend_16s_I, Sort<true>);
VRKS_ENTRY(vrksSortAscend_16u_I, Sort<true>);
VRKS_ENTRY(vrksSortAscend_32s_I, Sort<true>);
VRKS_ENTRY(vrksSortAscend_32f_I, Sort<true>);
VRKS_ENTRY(vrksSortAscend_64f_I, Sort<true>);
VRKS_ENTRY(vrksSortDescend_8u_I, Sort<false>);
VRKS_ENTRY(vrksSortDescend_16s_I, Sort<false>);
VRKS_ENTRY(vrksSortDescend_16u_I, Sort<false>);
VRKS_ENTRY(vrksSortDescend_32s_I, Sort<false>);
VRKS_ENTRY(vrksSortDescend_32f_I, Sort<false>);
VRKS_ENTRY(vrksSortDescend_64f_I, Sort<false>);
VRKS_ENTRY(vrksSortIndexAscend_8u_I, SortIndex<true>);
VRKS_ENTRY(vrksSortIndexAscend_16s_I, SortIndex<true>);
VRKS_ENTRY(vrksSortIndexAscend_16u_I, SortIndex<true>);
VRKS_ENTRY(vrksSortIndexAscend_32s_I, SortIndex<true>);
VRKS_ENTRY(vrksSortIndexAscend_32f_I, SortIndex<true>);
VRKS_ENTRY(vrksSortIndexAscend_64f_I, SortIndex<true>);
VRKS_ENTRY(vrksSortIndexDescend_8u_I, SortIndex<false>);
VRKS_ENTRY(vrksSortIndexDescend_16s_I, SortIndex<false>);
VRKS_ENTRY(vrksSortIndexDescend_16u_I, SortIndex<false>);
VRKS_ENTRY(vrksSortIndexDescend_32s_I, SortIndex<false>);
VRKS_ENTRY(vrksSortIndexDescend_32f_I, SortIndex<false>);
VRKS_ENTRY(vrksSortIndexDescend_64f_I, SortIndex<false>);

VRKS_ENTRY(vrksSortRadixAscend_8u_I, RadixSort<UInt8, true>);
VRKS_ENTRY(vrksSortRadixAscend_16s_I, RadixSort<Int16, true>);
VRKS_ENTRY(vrksSortRadixAscend_16u_I, RadixSort<UInt16, true>);
VRKS_ENTRY(vrksSortRadixAscend_32s_I, RadixSort<Int32, true>);
VRKS_ENTRY(vrksSortRadixAscend_32u_I, RadixSort<UInt32, true>);
VRKS_ENTRY(vrksSortRadixAscend_32f_I, RadixSort<Float32, true>);
VRKS_ENTRY(vrksSortRadixAscend_64f_I, RadixSort<Float64, true>);
VRKS_ENTRY(vrksSortRadixDescend_8u_I, RadixSort<UInt8, false>);
VRKS_ENTRY(vrksSortRadixDescend_16s_I, RadixSort<Int16, false>);
VRKS_ENTRY(vrksSortRadixDescend_16u_I, RadixSort<UInt16, false>);
VRKS_ENTRY(vrksSortRadixDescend_32s_I, RadixSort<Int32, false>);
VRKS_ENTRY(vrksSortRadixDescend_32u_I, RadixSort<UInt32, false>);
VRKS_ENTRY(vrksSortRadixDescend_32f_I, RadixSort<Float32, false>);
VRKS_ENTRY(vrksSortRadixDescend_64f_I, RadixSort<Float64, false>);
VRKS_ENTRY(vrksSortRadixIndexAscend_8u, RadixSortIndex<UInt8, true>);
VRKS_ENTRY(vrksSortRadixIndexAscend_16s, RadixSortIndex<Int16, true>);
VRKS_ENTRY(vrksSortRadixIndexAscend_16u, RadixSortIndex<UInt16, true>);
VRKS_ENTRY(vrksSortRadixIndexAscend_32s, RadixSortIndex<Int32, true>);
VRKS_ENTRY(vrksSortRadixIndexAscend_32u, RadixSortIndex<UInt32, true>);
VRKS_ENTRY(vrksSortRadixIndexAscend_32f, RadixSortIndex<Float32, true>);
VRKS_ENTRY(vrksSortRadixIndexDescend_8u, RadixSortIndex<UInt8, false>);
VRKS_ENTRY(vrksSortRadixIndexDescend_16s, RadixSortIndex<Int16, false>);
VRKS_ENTRY(vrksSortRadixIndexDescend_16u, RadixSortIndex<UInt16, false>);
VRKS_ENTRY(vrksSortRadixIndexDescend_32s, RadixSortIndex<Int32, false>);
VRKS_ENTRY(vrksSortRadixIndexDescend_32u, RadixSortIndex<UInt32, false>);
VRKS_ENTRY(vrksSortRadixIndexDescend_32f, RadixSortIndex<Float32, false>);
