#pragma once
// The quick reader of the usual 7z archive: every entry a plain file or a
// folder, every data block (folder) one LZMA2 coder. Such a stream starts
// afresh (dictionary, state and properties reset) at points the encoder
// chose; the 7z program's threads write one every megabyte or so. Segments
// between those points decode apart, so they are decoded on several
// threads and handed out in file order, exactly the bytes one decoder
// makes of the whole stream. A segment's bytes are handed out a megabyte
// at a time as they decode, so the caller writes the start of a long one
// (an archive of one segment: one file packed at the 7z program's default
// level) while its decoding goes on.
//
// Only a shape this reader follows completely is taken: anything else in
// the headers (other coders, links, unknown records, a header that does not
// check) makes readLayout() answer nothing, and the caller reads the
// archive the plain way, which reports its faults as it always did. What
// the quick reader itself reports are faults of the data: a segment that
// does not decode to its stated size, an entry whose checksum fails.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace zelkor::sevenzip {

struct Entry {
  std::string name;        // UTF-8 as stored
  bool directory = false;  // a folder, or an entry without data that is no empty file
  uint64_t size = 0;
  bool hasData = false;    // false for folders and empty files
  size_t folder = 0;       // with hasData: its data block and where it starts there
  uint64_t offset = 0;
  std::optional<uint32_t> crc;
};

// A stretch of a data block that decodes on its own.
struct Segment {
  uint64_t packBegin = 0, packEnd = 0;  // in the archive file
  uint64_t begin = 0, end = 0;          // its decoded bytes within the block
};

struct Folder {
  uint32_t dictionary = 0;
  uint64_t size = 0;  // decoded
  std::vector<Segment> segments;
};

struct Layout {
  std::vector<Entry> entries;  // in stored order
  std::vector<Folder> folders;
};

// The layout of `archive` (its whole bytes) when it has the usual shape;
// nothing otherwise.
std::optional<Layout> readLayout(std::span<const char> archive);

// Decodes the segments of every block on up to `threads` threads a little
// ahead of the caller, who takes the entries' data in stored order.
class ParallelDecoder {
 public:
  // `archive` and `layout` must outlive this.
  ParallelDecoder(std::span<const char> archive, const Layout& layout, unsigned threads);
  ~ParallelDecoder();
  ParallelDecoder(const ParallelDecoder&) = delete;
  ParallelDecoder& operator=(const ParallelDecoder&) = delete;

  using Sink = std::function<void(uint64_t offset, const void* data, size_t n)>;
  // Hands entry `e`'s bytes to `sink` in order, offsets from the entry's
  // start. Entries must be asked for in increasing order; the data of
  // those passed over are decoded and dropped. Throws std::runtime_error
  // with the reason (for the caller's message) when a segment does not
  // decode or the entry's checksum fails; its last bytes may then have
  // reached the sink already.
  void entryData(size_t e, const Sink& sink);

 private:
  struct State;
  std::unique_ptr<State> s_;
};

}  // namespace zelkor::sevenzip
