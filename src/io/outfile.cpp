// Output files of a run: text records, unformatted sequential records, and
// the check that keeps output names taken from input files inside the run
// directory.
#include "io/outfile.hpp"

#include <cstring>
#include <vector>

#include "base/fatal.hpp"

namespace okav::io {

namespace {
// Writes text and binary output either straight to disk or, while outputs are held, into memory
// until a release or a drop. An object is in one of three states: open (fp_ set), held (held_ set,
// bytes going to pending_) or neither, in which case writes are discarded. The list of held
// outputs ties these objects to the release, which creates the files in the order they were
// opened. Binary values gather in rec_ and reach the file or pending_ only when the record is
// ended.
constexpr std::size_t kOutBuf = 1 << 14;

std::FILE* create(const std::string& path, std::unique_ptr<char[]>& buf) {
  std::FILE* fp = std::fopen(path.c_str(), "wb");
  if (!fp) return nullptr;
  if (!buf) buf = std::make_unique<char[]>(kOutBuf);
  // setvbuf must come before any other operation on the stream, and the buffer must outlive it:
  // the owner of buf closes fp before freeing buf.
  std::setvbuf(fp, buf.get(), _IOFBF, kOutBuf);
  return fp;
}

[[noreturn]] void cannot_create(const std::string& path) {
  fatal("output file " + path + " cannot be created");
}

void close_checked(std::FILE*& fp, const std::string& name) {
  if (!fp) return;
  // The error flag is read first because fclose destroys the stream; fclose also writes out what
  // is still buffered, so it can fail on its own.
  bool failed = std::ferror(fp) != 0;
  if (std::fclose(fp) != 0) failed = true;
  fp = nullptr;
  // Output trouble does not stop a finished run, but must not pass unseen.
  if (failed) std::printf(" WARNING: writing output file %s failed; it is incomplete\n", name.c_str());
}
// Outputs opened while outputs are held, in the order they were opened: the
// file object while it is open, or the name and bytes of one closed again.
struct HeldOutput {
  OutFile* text = nullptr;
  BinFile* bin = nullptr;
  std::string name;
  std::string bytes;
  bool closed = false;
};

// Consulted only when a file is opened: one already open on disk keeps writing there after holding
// starts.
bool g_holding = false;

std::vector<HeldOutput>& held_outputs() {
  // Never deleted, so a file object destroyed during program exit can still find the list when its
  // destructor closes it.
  static auto* v = new std::vector<HeldOutput>;
  return *v;
}

// A held file object closed: its name and bytes wait for the release.
template <class F>
void close_held(F* f, std::string& pending) {
  // Opening closes first, so an object has at most one entry not yet closed. Its pointers are
  // cleared because the object may be gone before the release.
  for (HeldOutput& h : held_outputs())
    if (!h.closed && (h.text == static_cast<void*>(f) || h.bin == static_cast<void*>(f))) {
      h.bytes = std::move(pending);
      h.closed = true;
      h.text = nullptr;
      h.bin = nullptr;
    }
  pending.clear();
}

}  // namespace

void hold_output_files() { g_holding = true; }

bool output_files_held() { return g_holding; }

void drop_held_output_files() {
  for (HeldOutput& h : held_outputs()) {
    if (h.text) {
      // With held_ off and fp_ still null, later writes to this object are discarded and its close
      // finds nothing to do.
      h.text->held_ = false;
      h.text->pending_.clear();
    }
    if (h.bin) {
      h.bin->held_ = false;
      h.bin->pending_.clear();
    }
  }
  held_outputs().clear();
  g_holding = false;
}

void create_held_output_files() {
  g_holding = false;
  for (HeldOutput& h : held_outputs()) {
    if (h.closed) {
      std::unique_ptr<char[]> buf;
      std::FILE* fp = create(h.name, buf);
      if (!fp) cannot_create(h.name);
      // A name opened twice while held is created twice, in order; the later "wb" truncates the
      // earlier contents, as direct writing would.
      if (!h.bytes.empty()) std::fwrite(h.bytes.data(), 1, h.bytes.size(), fp);
      close_checked(fp, h.name);
      continue;
    }
    if (h.text) {
      OutFile& f = *h.text;
      f.held_ = false;
      f.fp_ = create(f.name_, f.iobuf_);
      if (!f.fp_) cannot_create(f.name_);
      // fp_ is set by now, so this goes to the file and not back into pending_.
      f.write(f.pending_);
      std::string().swap(f.pending_);
    } else if (h.bin) {
      BinFile& f = *h.bin;
      f.held_ = false;
      f.fp_ = create(f.name_, f.iobuf_);
      if (!f.fp_) cannot_create(f.name_);
      // pending_ already carries the length marks of each record, so it is written raw;
      // write_record would frame it again.
      if (!f.pending_.empty()) std::fwrite(f.pending_.data(), 1, f.pending_.size(), f.fp_);
      std::string().swap(f.pending_);
    }
  }
  held_outputs().clear();
}

std::string run_dir_output_name(std::string_view name, std::string_view what) {
  // The file system sees the name only up to a NUL: check what it will see.
  name = name.substr(0, name.find('\0'));
  while (!name.empty() && name.back() == ' ') name.remove_suffix(1);
  bool refused = !name.empty() && (name.front() == '/' || name.front() == '\\');
  // Any ".." component (either kind of separator) would leave the directory.
  std::size_t start = 0;
  // Running to i == size() checks the last component too. For "a/../b" the slice at i = 4 is ".."
  // and the name is refused, while "..x" passes.
  for (std::size_t i = 0; i <= name.size() && !refused; ++i) {
    if (i == name.size() || name[i] == '/' || name[i] == '\\') {
      if (name.substr(start, i - start) == "..") refused = true;
      start = i + 1;
    }
  }
  if (refused) {
    std::string m = "output file name \"";
    m += name;
    m += "\" given for ";
    m += what;
    m += " is refused: output files must stay inside the run directory";
    fatal(m);
  }
  return std::string(name);
}

// ---- OutFile ----

OutFile::~OutFile() { close(); }

bool OutFile::open(const std::string& path) {
  close();
  if (g_holding) {
    name_ = path;
    held_ = true;
    pending_.clear();
    held_outputs().push_back(HeldOutput{this, nullptr, path, {}, false});
    // Success here says nothing about the disk: a file that cannot be created ends the run at the
    // release instead.
    return true;
  }
  fp_ = create(path, iobuf_);
  if (!fp_) return false;
  name_ = path;
  return true;
}

void OutFile::open_required(const std::string& path) {
  if (!open(path)) cannot_create(path);
}

void OutFile::close() {
  if (held_) {
    held_ = false;
    close_held(this, pending_);
  }
  close_checked(fp_, name_);
}

void OutFile::flush() {
  if (fp_) std::fflush(fp_);
}

void OutFile::write(std::string_view s) {
  if (fp_ && !s.empty()) std::fwrite(s.data(), 1, s.size(), fp_);
  else if (held_) pending_ += s;
}

void OutFile::write_line(std::string_view s) {
  if (!fp_) {
    if (held_) {
      pending_ += s;
      pending_ += '\n';
    }
    return;
  }
  if (!s.empty()) std::fwrite(s.data(), 1, s.size(), fp_);
  std::fputc('\n', fp_);
}

// ---- BinFile ----

BinFile::~BinFile() { close(); }

bool BinFile::open(const std::string& path) {
  close();
  rec_.clear();
  if (g_holding) {
    name_ = path;
    held_ = true;
    pending_.clear();
    held_outputs().push_back(HeldOutput{nullptr, this, path, {}, false});
    return true;
  }
  fp_ = create(path, iobuf_);
  if (!fp_) return false;
  name_ = path;
  rec_.clear();
  return true;
}

void BinFile::open_required(const std::string& path) {
  if (!open(path)) cannot_create(path);
}

void BinFile::close() {
  if (held_) {
    held_ = false;
    close_held(this, pending_);
  }
  close_checked(fp_, name_);
}

namespace {
inline void put_le32(std::vector<unsigned char>& r, std::uint32_t v) {
  // Shifts fix the byte order, low byte first, whatever the machine's: 258 becomes 2, 1, 0, 0.
  for (int k = 0; k < 4; ++k) r.push_back(static_cast<unsigned char>(v >> (8 * k)));
}
}  // namespace

void BinFile::add(int v) { put_le32(rec_, static_cast<std::uint32_t>(v)); }

void BinFile::add(float v) {
  std::uint32_t u;
  std::memcpy(&u, &v, 4);
  put_le32(rec_, u);
}

void BinFile::add(double v) {
  std::uint64_t u;
  std::memcpy(&u, &v, 8);
  // Low word first, so the eight bytes together are little-endian as well.
  put_le32(rec_, static_cast<std::uint32_t>(u));
  put_le32(rec_, static_cast<std::uint32_t>(u >> 32));
}

// Only the characters are stored, with no length or padding.
void BinFile::add(std::string_view text) { rec_.insert(rec_.end(), text.begin(), text.end()); }

void BinFile::end_record() {
  write_record(rec_.data(), static_cast<std::uint32_t>(rec_.size()));
  rec_.clear();
}

// The byte count stands before and after the data, so a 12-byte record takes 20 bytes and an empty
// one takes 8.
void BinFile::write_record(const void* data, std::uint32_t bytes) {
  unsigned char len[4];
  for (int k = 0; k < 4; ++k) len[k] = static_cast<unsigned char>(bytes >> (8 * k));
  if (!fp_) {
    if (held_) {
      pending_.append(reinterpret_cast<const char*>(len), 4);
      if (bytes) pending_.append(static_cast<const char*>(data), bytes);
      pending_.append(reinterpret_cast<const char*>(len), 4);
    }
    return;
  }
  std::fwrite(len, 1, 4, fp_);
  if (bytes) std::fwrite(data, 1, bytes, fp_);
  std::fwrite(len, 1, 4, fp_);
}

}  // namespace okav::io
