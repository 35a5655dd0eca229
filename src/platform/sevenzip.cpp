// The quick 7z reader.
//
//  1. The headers are untrusted: every count and size is checked against
//     the bytes that hold it before anything is allocated for it, both
//     header checksums are checked, and anything unexpected ends the
//     reading with no answer (the plain reader takes the archive then).
//  2. A segment starts only at a chunk that resets dictionary, state and
//     properties (control byte 0xE0 and above) or at the block's start, so
//     a fresh decoder makes of it exactly what one decoder of the whole
//     block makes there. The segments' stated sizes must add up to the
//     block's, and each segment must end at its stated size, neither short
//     nor long.
//  3. An entry's checksum is the combination of its parts' checksums,
//     worked out on the threads that decoded them.

#include "platform/sevenzip.h"

#include <lzma.h>
#include <zlib.h>

#include <algorithm>
#include <condition_variable>
#include <cstring>
#include <deque>
#include <mutex>
#include <stdexcept>
#include <thread>

namespace zelkor::sevenzip {

namespace {

// Thrown wherever the headers are damaged or use a feature this reader does not handle. readLayout
// catches it and answers nullopt, so callers never see it.
struct Unsupported {};

constexpr uint64_t kMaxItems = 1u << 20;       // files, folders, streams
constexpr uint64_t kSegmentTarget = 4u << 20;    // decoded bytes per segment, about
constexpr uint64_t kMaxSegment = 16u << 20;      // a block that restarts more rarely is read the plain way
constexpr uint64_t kAhead = 64u << 20;         // decoded bytes held ahead of the caller, about
constexpr uint64_t kMaxHeader = 64u << 20;     // decoded header bytes

enum Id : uint8_t {
  kEnd = 0x00, kHeader = 0x01, kArchiveProperties = 0x02, kAdditionalStreamsInfo = 0x03,
  kMainStreamsInfo = 0x04, kFilesInfo = 0x05, kPackInfo = 0x06, kUnpackInfo = 0x07,
  kSubStreamsInfo = 0x08, kSize = 0x09, kCRC = 0x0A, kFolder = 0x0B, kCodersUnpackSize = 0x0C,
  kNumUnpackStream = 0x0D, kEmptyStream = 0x0E, kEmptyFile = 0x0F, kAnti = 0x10, kName = 0x11,
  kWinAttributes = 0x15, kEncodedHeader = 0x17, kDummy = 0x19,
};

// A cursor over bytes it does not own: the buffer must outlive it. Reading past the end throws
// Unsupported, so the parsing code needs no length checks of its own.
class Bytes {
 public:
  Bytes(const uint8_t* p, size_t n) : p_(p), end_(p + n) {}
  size_t left() const { return size_t(end_ - p_); }
  uint8_t byte() {
    if (p_ == end_) throw Unsupported{};
    return *p_++;
  }
  // The leading one bits of the first byte tell how many bytes follow, lowest first; the bits
  // below them are the value's top part. So 0x81 0x23 reads 0x23 as the low byte, then adds the 1
  // left in 0x81 shifted by 8: 0x123.
  uint64_t number() {
    const uint8_t first = byte();
    uint8_t mask = 0x80;
    uint64_t value = 0;
    for (int i = 0; i < 8; ++i) {
      if (!(first & mask)) return value | (uint64_t(first & (mask - 1)) << (8 * i));
      value |= uint64_t(byte()) << (8 * i);
      mask >>= 1;
    }
    return value;
  }
  // A count of items each taking at least `bitsEach` bits of what is left.
  uint64_t count(unsigned bitsEach = 8) {
    const uint64_t n = number();
    // The cap is tested first, which keeps the product from overflowing. With 10 bytes left and 8
    // bits each, 11 items still pass and 12 do not. With bitsEach 0 only the cap applies, for
    // items that may take no bytes of their own.
    if (n > kMaxItems || n * bitsEach > uint64_t(left()) * 8 + 8) throw Unsupported{};
    return n;
  }
  uint32_t u32() {
    uint32_t v = 0;
    for (int i = 0; i < 4; ++i) v |= uint32_t(byte()) << (8 * i);
    return v;
  }
  const uint8_t* take(uint64_t n) {
    // Compared as a 64-bit count before the pointer moves, so a huge size from the header cannot
    // carry it past the end.
    if (n > left()) throw Unsupported{};
    const uint8_t* at = p_;
    p_ += n;
    return at;
  }
  void expect(uint8_t id) {
    if (byte() != id) throw Unsupported{};
  }

 private:
  const uint8_t* p_;
  const uint8_t* end_;
};

uint64_t le64(const uint8_t* p) {
  uint64_t v = 0;
  for (int i = 0; i < 8; ++i) v |= uint64_t(p[i]) << (8 * i);
  return v;
}
uint32_t le32(const uint8_t* p) { return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24; }

// The highest bit of a byte comes first: 0xA0 read for three items gives true, false, true. Unused
// low bits of the last byte are ignored.
std::vector<bool> bits(Bytes& r, uint64_t n) {
  std::vector<bool> v(n);
  uint8_t b = 0;
  for (uint64_t i = 0; i < n; ++i) {
    if (i % 8 == 0) b = r.byte();
    v[i] = b & (0x80 >> (i % 8));
  }
  return v;
}

std::vector<bool> definedBits(Bytes& r, uint64_t n) {
  // A nonzero first byte means that every item is defined and no bit list follows.
  if (r.byte()) return std::vector<bool>(n, true);
  return bits(r, n);
}

// The result has one place per item; those without a stored checksum stay nullopt and take no
// bytes in the header.
std::vector<std::optional<uint32_t>> digests(Bytes& r, uint64_t n) {
  const std::vector<bool> defined = definedBits(r, n);
  std::vector<std::optional<uint32_t>> out(n);
  for (uint64_t i = 0; i < n; ++i)
    if (defined[i]) out[i] = r.u32();
  return out;
}

enum class Method { Lzma, Lzma2 };

struct Coder {
  Method method = Method::Lzma2;
  std::vector<uint8_t> props;
};

// packSizes, coders, unpackSizes, folderCrcs and subCounts run in parallel, one element per
// folder. subSizes and subCrcs are flat lists over all folders in order, so finding a folder's
// streams means adding up the subCounts before it.
struct Streams {
  uint64_t packPos = 0;
  std::vector<uint64_t> packSizes;
  std::vector<Coder> coders;  // one per folder
  std::vector<uint64_t> unpackSizes;
  std::vector<std::optional<uint32_t>> folderCrcs;
  std::vector<uint64_t> subCounts;  // streams per folder
  std::vector<uint64_t> subSizes;
  std::vector<std::optional<uint32_t>> subCrcs;
};

Coder readFolder(Bytes& r) {
  if (r.number() != 1) throw Unsupported{};  // one coder, nothing bound
  const uint8_t flags = r.byte();
  // The low four bits are the length of the method id and 0x20 announces properties.
  if (flags & 0xD0) throw Unsupported{};  // complex coders, alternatives
  const uint8_t* id = r.take(flags & 0x0F);
  const size_t idSize = flags & 0x0F;
  Coder c;
  if (idSize == 1 && id[0] == 0x21)
    c.method = Method::Lzma2;
  else if (idSize == 3 && id[0] == 0x03 && id[1] == 0x01 && id[2] == 0x01)
    c.method = Method::Lzma;
  else
    throw Unsupported{};
  if (flags & 0x20) {
    const uint64_t n = r.number();
    const uint8_t* p = r.take(n);
    c.props.assign(p, p + n);
  }
  // dictionaryOf reads props[0] without a check of its own, so the size is settled here: one byte
  // for LZMA2, five for LZMA.
  if (c.props.size() != (c.method == Method::Lzma2 ? 1u : 5u)) throw Unsupported{};
  return c;
}

// Each section is optional, so `id` always holds the next unread marker: a branch that consumes a
// section must read one marker further before it leaves. The sections are accepted in this order
// only, and the list must close with kEnd.
Streams readStreams(Bytes& r) {
  Streams s;
  uint8_t id = r.byte();
  if (id == kPackInfo) {
    s.packPos = r.number();
    const uint64_t n = r.count();
    id = r.byte();
    if (id == kSize) {
      for (uint64_t i = 0; i < n; ++i) s.packSizes.push_back(r.number());
      id = r.byte();
    }
    if (id == kCRC) {
      // Read only to move past them; the checksums of the packed bytes are not used.
      digests(r, n);
      id = r.byte();
    }
    // The size list may be absent only when there are no packed streams, otherwise the lengths
    // differ and the archive is refused.
    if (id != kEnd || s.packSizes.size() != n) throw Unsupported{};
    id = r.byte();
  }
  if (id == kUnpackInfo) {
    r.expect(kFolder);
    const uint64_t n = r.count();
    if (r.byte() != 0) throw Unsupported{};  // external
    for (uint64_t i = 0; i < n; ++i) s.coders.push_back(readFolder(r));
    r.expect(kCodersUnpackSize);
    for (uint64_t i = 0; i < n; ++i) s.unpackSizes.push_back(r.number());
    id = r.byte();
    s.folderCrcs.assign(n, std::nullopt);
    if (id == kCRC) {
      s.folderCrcs = digests(r, n);
      id = r.byte();
    }
    if (id != kEnd) throw Unsupported{};
    id = r.byte();
  }
  const size_t folders = s.coders.size();
  if (s.packSizes.size() != folders) throw Unsupported{};  // one packed stream per folder
  // A folder holds one stream unless the counts below say otherwise.
  s.subCounts.assign(folders, 1);
  if (id == kSubStreamsInfo) {
    id = r.byte();
    if (id == kNumUnpackStream) {
      for (size_t f = 0; f < folders; ++f) s.subCounts[f] = r.count(0);
      id = r.byte();
    }
    uint64_t streams = 0;
    for (uint64_t c : s.subCounts) streams += c;
    if (streams > kMaxItems) throw Unsupported{};
    for (size_t f = 0; f < folders; ++f) {
      uint64_t sum = 0;
      // A folder's last size is not stored but is what the others leave: 100 bytes in three
      // streams with stored sizes 30 and 50 give a last one of 20. A folder with a single stream
      // therefore has no size here.
      for (uint64_t k = 1; k < s.subCounts[f]; ++k) {
        if (id != kSize) throw Unsupported{};
        const uint64_t size = r.number();
        // Keeps sum at or below the folder's size, so that neither this subtraction nor the one
        // for the last stream can wrap.
        if (size > s.unpackSizes[f] - sum) throw Unsupported{};
        sum += size;
        s.subSizes.push_back(size);
      }
      if (s.subCounts[f]) s.subSizes.push_back(s.unpackSizes[f] - sum);
    }
    // The loop above tests the kSize marker without moving past it, since the one marker covers
    // the sizes of all folders.
    if (id == kSize) id = r.byte();
    uint64_t unknown = 0;
    // A folder with one stream and a checksum of its own is not listed again, so the digest list
    // is shorter than the stream list. The loop that fills subCrcs must use the same condition, or
    // the checksums would shift to the wrong entries.
    for (size_t f = 0; f < folders; ++f)
      if (!(s.subCounts[f] == 1 && s.folderCrcs[f])) unknown += s.subCounts[f];
    std::vector<std::optional<uint32_t>> found;
    if (id == kCRC) {
      found = digests(r, unknown);
      id = r.byte();
    }
    if (id != kEnd) throw Unsupported{};
    id = r.byte();
    size_t next = 0;
    for (size_t f = 0; f < folders; ++f) {
      if (s.subCounts[f] == 1 && s.folderCrcs[f]) {
        s.subCrcs.push_back(s.folderCrcs[f]);
        continue;
      }
      for (uint64_t k = 0; k < s.subCounts[f]; ++k)
        s.subCrcs.push_back(next < found.size() ? found[next++] : std::nullopt);
    }
  } else {
    // Without substreams each folder is one stream, with the folder's own size and checksum.
    s.subSizes = s.unpackSizes;
    s.subCrcs = s.folderCrcs;
  }
  if (id != kEnd) throw Unsupported{};
  return s;
}

// Where each folder's packed stream starts in the archive.
std::vector<uint64_t> packStarts(const Streams& s, uint64_t archiveSize) {
  std::vector<uint64_t> at;
  // Positions count from the end of the 32-byte start header. The sum could wrap for a huge
  // packPos, but the next line throws before it is used.
  uint64_t pos = 32 + s.packPos;
  if (s.packPos > archiveSize) throw Unsupported{};
  for (uint64_t n : s.packSizes) {
    // The first test makes the subtraction in the second one valid; adding pos and n instead could
    // overflow.
    if (n > archiveSize || pos > archiveSize - n) throw Unsupported{};
    at.push_back(pos);
    pos += n;
  }
  return at;
}

uint32_t dictionaryOf(uint8_t prop) {
  if (prop > 40) throw Unsupported{};
  // Even values give powers of two and odd ones the step halfway between: 24 gives 2 << 23, 16
  // MiB, and 25 gives 3 << 23, 24 MiB. 40 stands for the largest 32-bit size, which the shift
  // could not express.
  return prop == 40 ? 0xFFFFFFFFu : (2u | (prop & 1u)) << (prop / 2 + 11);
}

// The whole of a small block (the encoded header) on this thread.
std::vector<uint8_t> decodeWhole(const Coder& c, const uint8_t* in, size_t inSize, uint64_t outSize) {
  // The size comes from the header, so it is limited before the output buffer is allocated.
  if (outSize > kMaxHeader) throw Unsupported{};
  lzma_options_lzma opt{};
  lzma_filter filters[2] = {{LZMA_VLI_UNKNOWN, nullptr}, {LZMA_VLI_UNKNOWN, nullptr}};
  if (c.method == Method::Lzma2) {
    // The preset fills in the remaining options; the dictionary size must be set after it, because
    // it would overwrite it.
    lzma_lzma_preset(&opt, 6);
    opt.dict_size = dictionaryOf(c.props[0]);
    filters[0] = {LZMA_FILTER_LZMA2, &opt};
  } else {
    filters[0].id = LZMA_FILTER_LZMA1;
    if (lzma_properties_decode(&filters[0], nullptr, c.props.data(), c.props.size()) != LZMA_OK) throw Unsupported{};
  }
  lzma_stream strm = LZMA_STREAM_INIT;
  const lzma_ret init = lzma_raw_decoder(&strm, filters);
  // lzma_properties_decode allocated these options with the default allocator, so they are
  // released with free, also when the decoder did not start. In the LZMA2 case the options are a
  // local variable and must not be freed.
  if (c.method == Method::Lzma) free(filters[0].options);
  if (init != LZMA_OK) throw Unsupported{};
  std::vector<uint8_t> out(outSize);
  strm.next_in = in;
  strm.avail_in = inSize;
  strm.next_out = out.data();
  strm.avail_out = out.size();
  lzma_ret ret = LZMA_OK;
  while (ret == LZMA_OK && strm.avail_out) {
    const size_t before = strm.avail_out + strm.avail_in;
    ret = lzma_code(&strm, LZMA_RUN);
    // A call that neither reads nor writes anything would be repeated without end on input that
    // stops short.
    if (strm.avail_out + strm.avail_in == before) break;
  }
  const bool full = strm.avail_out == 0 && (ret == LZMA_OK || ret == LZMA_STREAM_END);
  lzma_end(&strm);
  if (!full) throw Unsupported{};
  return out;
}

// The LZMA2 chunks of a packed stream, grouped into segments.
std::vector<Segment> segmentsOf(const uint8_t* base, uint64_t start, uint64_t size, uint64_t unpacked) {
  std::vector<Segment> segments;
  uint64_t pos = 0, out = 0;
  for (;;) {
    if (pos >= size) throw Unsupported{};
    const uint8_t c = base[start + pos];
    // The end mark is not counted into a segment's packEnd; State::decode supplies one itself for
    // every segment.
    if (c == 0) break;
    uint64_t head = 0, packed = 0, made = 0;
    if (c == 1 || c == 2) {
      if (size - pos < 3) throw Unsupported{};
      // Chunks stored uncompressed: sizes are kept less one, so 0x00 0x00 means one byte, and the
      // packed and unpacked sizes are the same.
      made = packed = ((uint64_t(base[start + pos + 1]) << 8) | base[start + pos + 2]) + 1;
      head = 3;
    } else if (c >= 0x80) {
      if (size - pos < 6) throw Unsupported{};
      // The control byte's low five bits are bits 16 to 20 of the unpacked size less one. The
      // chunk E1 00 00 12 34 makes 65536 + 1 = 65537 bytes from 0x1234 + 1 = 4661 packed ones.
      // From 0xC0 on, a properties byte lengthens the head to 6.
      made = (uint64_t(c & 0x1F) << 16) + (uint64_t(base[start + pos + 1]) << 8) + base[start + pos + 2] + 1;
      packed = (uint64_t(base[start + pos + 3]) << 8) + base[start + pos + 4] + 1;
      head = c >= 0xC0 ? 6 : 5;
    } else {
      throw Unsupported{};
    }
    if (packed > size - pos - head) throw Unsupported{};
    const bool fresh = c >= 0xE0;
    // A segment is closed only at a resetting chunk, and only once it has reached the target size;
    // until then further chunks extend it. It can thus grow well past the target where resets are
    // rare, which the check after the loop limits.
    if (segments.empty() || (fresh && segments.back().end - segments.back().begin >= kSegmentTarget))
      segments.push_back(Segment{start + pos, start + pos, out, out});
    pos += head + packed;
    out += made;
    segments.back().packEnd = start + pos;
    segments.back().end = out;
  }
  if (out != unpacked) throw Unsupported{};
  for (const Segment& p : segments)
    if (p.end - p.begin > kMaxSegment) throw Unsupported{};
  return segments;
}

// Units below 0x80 take one byte, below 0x800 two, the others three: 0x0219 becomes C8 99.
std::string utf8(const std::vector<uint16_t>& units) {
  std::string s;
  for (uint16_t u : units) {
    if (u >= 0xD800 && u <= 0xDFFF) throw Unsupported{};  // pairs: left to the plain reader
    if (u < 0x80) {
      s += char(u);
    } else if (u < 0x800) {
      s += char(0xC0 | (u >> 6));
      s += char(0x80 | (u & 0x3F));
    } else {
      s += char(0xE0 | (u >> 12));
      s += char(0x80 | ((u >> 6) & 0x3F));
      s += char(0x80 | (u & 0x3F));
    }
  }
  return s;
}

std::optional<Layout> layoutOf(const uint8_t* base, uint64_t size) {
  static const uint8_t kSignature[6] = {'7', 'z', 0xBC, 0xAF, 0x27, 0x1C};
  if (size < 32 || std::memcmp(base, kSignature, 6) != 0 || base[6] != 0) throw Unsupported{};
  // This checksum covers the 20 bytes that hold the offset, size and checksum of the main header,
  // so it is checked before any of them is used.
  if (lzma_crc32(base + 12, 20, 0) != le32(base + 8)) throw Unsupported{};
  const uint64_t nextOffset = le64(base + 12), nextSize = le64(base + 20);
  // The order matters: each comparison makes the subtraction in the next one valid, and together
  // they keep the header inside the archive.
  if (nextOffset > size - 32 || nextSize > size - 32 - nextOffset || nextSize == 0) throw Unsupported{};
  const uint8_t* header = base + 32 + nextOffset;
  if (lzma_crc32(header, nextSize, 0) != le32(base + 28)) throw Unsupported{};

  std::vector<uint8_t> decoded;
  Bytes r(header, nextSize);
  uint8_t id = r.byte();
  if (id == kEncodedHeader) {
    const Streams s = readStreams(r);
    if (s.coders.size() != 1) throw Unsupported{};
    const std::vector<uint64_t> at = packStarts(s, size);
    decoded = decodeWhole(s.coders[0], base + at[0], s.packSizes[0], s.unpackSizes[0]);
    if (!s.folderCrcs[0] || lzma_crc32(decoded.data(), decoded.size(), 0) != *s.folderCrcs[0]) throw Unsupported{};
    // From here on the cursor points into `decoded`, which is declared outside the block so that
    // it lives as long as the parsing. A header that is encoded twice fails the kHeader test
    // below.
    r = Bytes(decoded.data(), decoded.size());
    id = r.byte();
  }
  if (id != kHeader) throw Unsupported{};
  id = r.byte();
  if (id == kArchiveProperties || id == kAdditionalStreamsInfo) throw Unsupported{};
  Streams s;
  if (id == kMainStreamsInfo) {
    s = readStreams(r);
    id = r.byte();
  }
  // LZMA is accepted for the encoded header only: segments need the chunks of LZMA2, which can be
  // walked without decoding.
  for (const Coder& c : s.coders)
    if (c.method != Method::Lzma2) throw Unsupported{};
  const std::vector<uint64_t> at = packStarts(s, size);

  Layout layout;
  for (size_t f = 0; f < s.coders.size(); ++f) {
    Folder folder;
    folder.dictionary = dictionaryOf(s.coders[f].props[0]);
    folder.size = s.unpackSizes[f];
    folder.segments = segmentsOf(base, at[f], s.packSizes[f], folder.size);
    layout.folders.push_back(std::move(folder));
  }

  uint64_t files = 0;
  std::vector<bool> emptyStream, emptyFile;
  std::vector<std::string> names;
  std::vector<std::optional<uint32_t>> attributes;
  if (id == kFilesInfo) {
    files = r.count(0);
    for (;;) {
      const uint8_t type = r.byte();
      if (type == kEnd) break;
      const uint64_t n = r.number();
      // Each property is parsed through a cursor over its own bytes, while r has already moved to
      // the next one. A property can be skipped or read in part without disturbing those after it.
      Bytes p(r.take(n), n);
      switch (type) {
        case kEmptyStream: emptyStream = bits(p, files); break;
        case kEmptyFile: {
          // The empty-file bits have one place per entry without a stream, not one per entry.
          uint64_t empties = 0;
          for (bool e : emptyStream) empties += e;
          emptyFile = bits(p, empties);
          break;
        }
        case kAnti:
          for (bool a : bits(p, std::count(emptyStream.begin(), emptyStream.end(), true)))
            if (a) throw Unsupported{};
          break;
        case kName: {
          if (p.byte() != 0) throw Unsupported{};
          for (uint64_t i = 0; i < files; ++i) {
            std::vector<uint16_t> units;
            for (;;) {
              const uint16_t u = uint16_t(p.byte() | (p.byte() << 8));
              if (!u) break;
              units.push_back(u);
            }
            names.push_back(utf8(units));
          }
          break;
        }
        case kWinAttributes: {
          const std::vector<bool> defined = definedBits(p, files);
          if (p.byte() != 0) throw Unsupported{};
          for (uint64_t i = 0; i < files; ++i) attributes.push_back(defined[i] ? std::optional(p.u32()) : std::nullopt);
          break;
        }
        default:
          if (type > kDummy) throw Unsupported{};  // times, comments, start positions: not needed
          break;
      }
    }
    id = r.byte();
  }
  if (id != kEnd || names.size() != files) throw Unsupported{};
  // Without that property every entry has data.
  if (emptyStream.empty()) emptyStream.assign(files, false);

  // The entries carry no reference to their data: the n-th entry with a stream owns the n-th
  // stream. These counters walk folders, streams and entries without data side by side while the
  // entries go by in order.
  size_t folder = 0, stream = 0, empty = 0;
  uint64_t inFolder = 0, offset = 0;
  for (uint64_t i = 0; i < files; ++i) {
    Entry e;
    e.name = names[i];
    const uint32_t attr = i < attributes.size() && attributes[i] ? *attributes[i] : 0;
    if (attr & 0x400) throw Unsupported{};  // reparse points
    if (emptyStream[i]) {
      const bool isEmptyFile = empty < emptyFile.size() && emptyFile[empty];
      ++empty;
      // An entry without a stream is a folder unless it is marked as an empty file, and the
      // directory attribute overrides that mark.
      e.directory = !isEmptyFile || (attr & 0x10);
    } else {
      // A loop rather than a test, because folders without any stream have to be passed over too.
      while (folder < s.subCounts.size() && inFolder == s.subCounts[folder]) {
        ++folder;
        inFolder = 0;
        offset = 0;
      }
      if (folder == s.subCounts.size() || stream >= s.subSizes.size()) throw Unsupported{};
      e.hasData = true;
      e.folder = folder;
      e.offset = offset;
      e.size = s.subSizes[stream];
      e.crc = s.subCrcs[stream];
      offset += e.size;
      ++stream;
      ++inFolder;
      if (attr & 0x10) throw Unsupported{};  // a folder with data
    }
    if (attr & 0x8000) {  // a Unix mode in the high half
      // Only plain files and directories pass, and the mode must agree with what was found above;
      // a symbolic link, for one, is refused.
      const uint32_t type = (attr >> 16) & 0170000;
      if (type != (e.directory ? 0040000u : 0100000u)) throw Unsupported{};
    }
    layout.entries.push_back(std::move(e));
  }
  // Streams that no entry claims mean that the two lists do not belong together.
  if (stream != s.subSizes.size()) throw Unsupported{};
  return layout;
}

}  // namespace

// Any refusal, and a lack of memory as well, gives nullopt for the whole archive; there is no
// partial layout.
std::optional<Layout> readLayout(std::span<const char> archive) {
  try {
    return layoutOf(reinterpret_cast<const uint8_t*>(archive.data()), archive.size());
  } catch (const Unsupported&) {
    return std::nullopt;
  } catch (const std::bad_alloc&) {
    return std::nullopt;
  }
}

// ---- the decoder ----

namespace {

struct Job {
  size_t folder = 0;
  // Points into the caller's Layout, which must therefore stay alive and unchanged as long as the
  // decoder.
  const Segment* segment = nullptr;
};

struct Part {  // a segment's share of one entry
  size_t entry;
  uint64_t length;
  uint32_t crc;
};

// A segment's decoded bytes; the buffers go round again, unzeroed.
struct Buffer {
  std::unique_ptr<char[]> data;
  size_t capacity = 0;
};

struct Done {
  Buffer buffer;
  std::vector<Part> parts;
  std::string error;
  bool ready = false;
  // While the segment decodes: its buffer and the bytes decoded so far,
  // which the caller may take before the rest.
  const char* partial = nullptr;
  uint64_t decoded = 0;
};

constexpr uint64_t kStep = 1u << 20;  // decoded bytes a segment makes known at a time

}  // namespace

// A ring of segments between the threads and one caller. Threads take jobs in order, decode
// without the lock and put the result into the job's slot in `done`; the caller takes the front
// slot and pop() moves the window on. The lock guards nextJob, consumed, done, spare and stop; the
// other lists are complete before the first thread starts. A taken job k is below consumed +
// window, so its slot done[k - consumed] exists.
struct ParallelDecoder::State {
  std::span<const char> archive;
  const Layout& layout;
  std::vector<Job> jobs;
  std::vector<std::vector<size_t>> entriesOf;  // per folder, the entries with data, by offset
  size_t window = 0;

  std::mutex lock;
  std::condition_variable changed;
  size_t nextJob = 0;      // the next job a thread takes
  size_t consumed = 0;     // jobs the caller is done with
  std::deque<Done> done;   // jobs consumed .. consumed + done.size()
  std::vector<Buffer> spare;
  bool stop = false;
  std::vector<std::thread> threads;

  State(std::span<const char> a, const Layout& l) : archive(a), layout(l) {}

  // `progress(n)`: the first n bytes of the segment are in its buffer.
  template <class Progress>
  void decode(const Job& job, Done& out, lzma_stream& strm, Progress&& progress) {
    const Segment& p = *job.segment;
    const Folder& f = layout.folders[job.folder];
    lzma_options_lzma opt{};
    lzma_lzma_preset(&opt, 6);
    // The stated dictionary may be smaller than the library accepts; a larger one decodes the same
    // data.
    opt.dict_size = std::max<uint32_t>(f.dictionary, LZMA_DICT_SIZE_MIN);
    lzma_filter filters[2] = {{LZMA_FILTER_LZMA2, &opt}, {LZMA_VLI_UNKNOWN, nullptr}};
    if (lzma_raw_decoder(&strm, filters) != LZMA_OK) {
      out.error = "the decoder does not start";
      return;
    }
    const uint64_t want = p.end - p.begin;
    Buffer& b = out.buffer;
    // A reused buffer may be larger than needed, so the limits below go by `want` and not by its
    // capacity.
    if (b.capacity < want + 1) {  // one more: a segment that runs long fails
      b.data.reset(new char[want + 1]);
      b.capacity = want + 1;
    }
    strm.next_out = reinterpret_cast<uint8_t*>(b.data.get());
    strm.next_in = reinterpret_cast<const uint8_t*>(archive.data() + p.packBegin);
    strm.avail_in = p.packEnd - p.packBegin;
    // A step at a time, each made known, so that the caller writes the
    // first bytes of a long segment while the rest decodes.
    const uint64_t room = want + 1;
    lzma_ret ret = LZMA_OK;
    while (ret == LZMA_OK && strm.avail_in > 0 && strm.total_out < room) {
      strm.avail_out = size_t(std::min<uint64_t>(kStep, room - strm.total_out));
      ret = lzma_code(&strm, LZMA_RUN);
      // Capped at `want`, so that the extra byte of an overlong segment is never offered to the
      // caller.
      if (ret == LZMA_OK || ret == LZMA_STREAM_END) progress(b.data.get(), std::min<uint64_t>(strm.total_out, want));
    }
    // The segment's bytes stop before the next chunk, so the decoder still waits for a control
    // byte. A single zero ends the stream, and only then can it report LZMA_STREAM_END.
    if (ret == LZMA_OK && strm.avail_in == 0) {
      static const uint8_t kEndMark = 0;
      strm.next_in = &kEndMark;
      strm.avail_in = 1;
      strm.avail_out = size_t(room - std::min(room, strm.total_out));
      ret = lzma_code(&strm, LZMA_FINISH);
    }
    if (ret != LZMA_STREAM_END || strm.total_out != want) {
      out.error = "its compressed data do not decode";
      return;
    }
    // The checksums of the entries' shares.
    const std::vector<size_t>& entries = entriesOf[job.folder];
    // Finds the first entry that starts after the segment's begin, then steps back to the one that
    // may reach into it. With entries at 0, 3 and 9 MiB and a segment from 4 to 8, the search
    // stops at 9 and the step back gives the entry at 3.
    auto first = std::upper_bound(entries.begin(), entries.end(), p.begin,
                                  [&](uint64_t at, size_t e) { return at < layout.entries[e].offset; });
    if (first != entries.begin()) --first;
    for (auto it = first; it != entries.end(); ++it) {
      const Entry& e = layout.entries[*it];
      if (e.offset >= p.end) break;
      const uint64_t from = std::max(e.offset, p.begin), to = std::min(e.offset + e.size, p.end);
      if (from >= to) continue;
      // Each share's checksum starts from 0, independent of the shares before it; entryData joins
      // them in order.
      const uLong crc = crc32_z(0, reinterpret_cast<const Bytef*>(b.data.get() + (from - p.begin)), to - from);
      out.parts.push_back(Part{*it, to - from, uint32_t(crc)});
    }
  }

  void work() {
    // One stream per thread, initialised anew for each job so that the library can reuse its
    // memory, and released once at the end.
    lzma_stream strm = LZMA_STREAM_INIT;
    for (;;) {
      size_t k;
      {
        std::unique_lock<std::mutex> g(lock);
        // The window holds the threads back when the caller is slow, which bounds the decoded
        // bytes kept in memory.
        changed.wait(g, [&] { return stop || (nextJob < jobs.size() && nextJob < consumed + window); });
        if (stop) break;
        k = nextJob++;
      }
      Done d;
      {
        std::lock_guard<std::mutex> g(lock);
        if (!spare.empty()) {
          d.buffer = std::move(spare.back());
          spare.pop_back();
        }
      }
      auto progress = [&](const char* buffer, uint64_t decoded) {
        {
          std::lock_guard<std::mutex> g(lock);
          if (k < consumed) return;
          Done& slot = done[k - consumed];
          slot.partial = buffer;
          slot.decoded = decoded;
        }
        changed.notify_all();
      };
      try {
        decode(jobs[k], d, strm, progress);
      } catch (const std::bad_alloc&) {
        d.error = "there is not enough memory to decode it";
      }
      {
        std::lock_guard<std::mutex> g(lock);
        if (k >= consumed) {
          Done& slot = done[k - consumed];
          // This also clears partial and decoded, so front() must look at `ready` before it uses
          // them. The buffer's bytes keep their address when its owner moves, so a pointer the
          // caller is still reading stays valid.
          slot = std::move(d);
          slot.ready = true;
        }
      }
      changed.notify_all();
    }
    lzma_end(&strm);
  }

  // Hands the caller's current job's bytes [from, to) of its segment to
  // `sink` as they are decoded, then waits for the job's end; throws on
  // its failure (some bytes may have been handed by then).
  template <class Sink>
  Done& front(uint64_t from, uint64_t to, Sink&& sink) {
    std::unique_lock<std::mutex> g(lock);
    for (;;) {
      changed.wait(g, [&] { return done.front().ready || (from < to && done.front().decoded > from); });
      if (done.front().ready) break;
      const char* bytes = done.front().partial;
      const uint64_t until = std::min(to, done.front().decoded);
      if (from >= until) continue;
      // The sink runs without the lock so that slow writing does not stop the threads. The bytes
      // below `until` are finished, and the slot's buffer cannot be recycled before the caller
      // itself calls pop().
      g.unlock();
      sink(bytes + from, from, until - from);
      from = until;
      g.lock();
    }
    if (!done.front().error.empty()) throw std::runtime_error(done.front().error);
    // The job may end with bytes not yet handed over; they come from the finished buffer, and the
    // thread no longer writes to the slot.
    if (from < to) {
      Done& d = done.front();
      g.unlock();
      sink(d.buffer.data.get() + from, from, to - from);
    }
    return done.front();
  }
  // Waits for the caller's current job; throws on its failure.
  Done& front() {
    std::unique_lock<std::mutex> g(lock);
    changed.wait(g, [&] { return done.front().ready; });
    if (!done.front().error.empty()) throw std::runtime_error(done.front().error);
    return done.front();
  }
  void pop() {
    {
      std::lock_guard<std::mutex> g(lock);
      // Recycles the buffer, so a reference got from front() must not be used after this call.
      spare.push_back(std::move(done.front().buffer));
      done.pop_front();
      ++consumed;
      while (done.size() < std::min(window, jobs.size() - consumed)) done.emplace_back();
    }
    changed.notify_all();
  }
};

ParallelDecoder::ParallelDecoder(std::span<const char> archive, const Layout& layout, unsigned threads)
    : s_(std::make_unique<State>(archive, layout)) {
  // Jobs follow the order of folders and segments, which is the order in which entryData consumes
  // them.
  for (size_t f = 0; f < layout.folders.size(); ++f)
    for (const Segment& p : layout.folders[f].segments) s_->jobs.push_back(Job{f, &p});
  s_->entriesOf.resize(layout.folders.size());
  // layoutOf gives the entries of a folder rising offsets, so these lists are sorted as the search
  // in decode needs.
  for (size_t e = 0; e < layout.entries.size(); ++e)
    if (layout.entries[e].hasData) s_->entriesOf[layout.entries[e].folder].push_back(e);
  threads = std::max(1u, threads);
  // Segments decoded ahead of the caller: enough to keep every thread busy
  // while the caller writes, within some 64 MB.
  uint64_t largest = 1;
  for (const Job& j : s_->jobs) largest = std::max(largest, j.segment->end - j.segment->begin);
  // Eight threads and a largest segment of 5 MiB give min(16, 12) = 12 segments; with 16 MiB it is
  // 4. At least 2 are kept, so that one can decode while the caller writes another. `largest`
  // starts at 1 to avoid a division by zero.
  s_->window = std::clamp<size_t>(std::min<uint64_t>(2 * threads, kAhead / largest), 2, 16);
  s_->done.resize(std::min(s_->window, s_->jobs.size()));
  // Started last, since the threads use everything set up above.
  for (unsigned t = 0; t < threads && t < s_->jobs.size(); ++t) s_->threads.emplace_back([this] { s_->work(); });
}

ParallelDecoder::~ParallelDecoder() {
  {
    std::lock_guard<std::mutex> g(s_->lock);
    // Set under the lock, or a thread that has just tested the condition could go to sleep and
    // miss the wake-up. A thread in the middle of a segment finishes it before it stops.
    s_->stop = true;
  }
  s_->changed.notify_all();
  for (std::thread& t : s_->threads) t.join();
}

// Entries must be asked for in archive order from one thread, because consumed segments do not
// come back. Skipping entries is allowed, but their segments are still decoded and waited for, and
// a failure in one of them is thrown here.
void ParallelDecoder::entryData(size_t e, const Sink& sink) {
  const Entry& entry = s_->layout.entries.at(e);
  if (!entry.hasData) return;
  uint32_t crc = 0;
  uint64_t begin = entry.offset, end = entry.offset + entry.size;
  // Read without the lock: only this caller's thread changes it, in pop().
  while (s_->consumed < s_->jobs.size()) {
    const Job& job = s_->jobs[s_->consumed];
    // Jobs of earlier folders or wholly before the entry: passed over.
    const bool before = job.folder < entry.folder || (job.folder == entry.folder && job.segment->end <= begin);
    if (job.folder > entry.folder || (job.folder == entry.folder && job.segment->begin >= end)) break;
    const uint64_t from = std::max(begin, job.segment->begin), to = std::min(end, job.segment->end);
    Done& d = before || from >= to ? s_->front()
                                   : s_->front(from - job.segment->begin, to - job.segment->begin,
                                               [&](const char* bytes, uint64_t at, size_t n) {
                                                 // `at` counts from the segment's begin and the sink
                                                 // wants the place in the entry: for an entry at 3
                                                 // MiB and a segment at 4 MiB, byte 0 of the segment
                                                 // is 1 MiB into the entry.
                                                 sink(job.segment->begin + at - entry.offset, bytes, n);
                                               });
    if (!before) {
      for (const Part& part : d.parts)
        if (part.entry == e) crc = uint32_t(crc32_combine(crc, part.crc, z_off_t(part.length)));
    }
    // The segment may hold the next entry's start too: keep it for then.
    if (job.folder == entry.folder && job.segment->end > end) break;
    s_->pop();
  }
  // The sink has received all bytes by now, so the caller may rely on them only once this function
  // has returned without throwing.
  if (entry.crc && crc != *entry.crc) throw std::runtime_error("its checksum fails");
}

}  // namespace zelkor::sevenzip
