// Sequential text input with its own read buffer: readers of the daily
// weather files fetch a line per station file every simulated day, so a line
// is cut from the buffer with memchr instead of character-by-character stdio.
// The buffer is as large as the file up to InFile::kReadBuffer bytes (a small
// parameter file costs no more memory than its size, a weather or record file
// kept open all run a modest fixed amount) and is freed when the file closes.
#include "io/infile.hpp"
#include "io/output_units.hpp"
#include "io/run_files.hpp"

#include <sys/stat.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <functional>
#include <string>
#include <utility>

#include "base/fatal.hpp"

namespace okav::io {

namespace {
// No input line of the model comes near this; a file without line ends (a
// binary file named by mistake) is refused instead of filling the memory.
constexpr std::size_t kMaxLine = std::size_t{1} << 24;

// The file last read from, for the message of a floating-point trap at
// start-up (a value read from it may be the one that overflowed); the file
// forgets it when it is destroyed, and a moved-from file is closed.
const InFile* g_last_read = nullptr;

// The openings counted so far (InFile::opening).  It only grows, so that
// every opening in the process has a number of its own.
std::uint64_t g_openings = 0;

const char* last_read_position(int& line) {
  const InFile* f = g_last_read;
  if (!f || !f->is_open()) return nullptr;
  line = f->line_number();
  return f->name().c_str();
}

[[noreturn]] void line_too_long(const std::string& name, int line) {
  fatal_input(name, line, "", "the line is longer than " + std::to_string(kMaxLine) +
                                  " characters; this is not a text input file");
}
}

const InFile* file_holding(std::string_view text) {
  const InFile* f = g_last_read;
  if (!f || !f->is_open() || text.data() == nullptr) return nullptr;
  const std::string& l = f->current();
  const char* first = l.data();
  const char* last = first + l.size();
  const std::less<const char*> before;
  if (!before(text.data(), first) && !before(last, text.data() + text.size())) return f;
  return nullptr;
}

namespace {

// The last real values read, whatever the file: enough for the values of a
// line that a reader checks after reading it.  Texts are kept up to a
// length no number needs; fixed storage, so the daily reads allocate nothing.
struct WrittenValue {
  std::uint64_t opening = 0;  // InFile::opening of the file; 0: none
  int line = 0;
  std::uint32_t bits = 0;
  unsigned char len = 0;
  char text[40] = {};
};
constexpr int kWrittenValues = 64;
WrittenValue g_written[kWrittenValues];
int g_written_next = 0;

std::uint32_t float_bits(float v) {
  std::uint32_t b = 0;
  std::memcpy(&b, &v, sizeof b);
  return b;
}

void forget_value_texts(std::uint64_t opening) {
  if (opening == 0) return;
  for (WrittenValue& w : g_written)
    if (w.opening == opening) w.opening = 0;
}

}  // namespace

void note_value_text(const InFile* f, float v, std::string_view text) {
  if (!f || f->opening() == 0) return;
  std::size_t b = 0, e = text.size();
  while (b < e && (text[b] == ' ' || text[b] == '\t')) ++b;
  while (e > b && (text[e - 1] == ' ' || text[e - 1] == '\t')) --e;
  WrittenValue& w = g_written[g_written_next];
  g_written_next = (g_written_next + 1) % kWrittenValues;
  w.opening = f->opening();
  w.line = f->line_number();
  w.bits = float_bits(v);
  const std::size_t n = std::min(e - b, sizeof w.text);
  w.len = static_cast<unsigned char>(n);
  std::memcpy(w.text, text.data() + b, n);
}

bool value_as_written(const InFile& f, int line, float v, std::string& text) {
  const std::uint32_t bits = float_bits(v);
  for (int k = 1; k <= kWrittenValues; ++k) {
    const WrittenValue& w = g_written[(g_written_next - k + kWrittenValues) % kWrittenValues];
    if (w.opening != 0 && w.opening == f.opening() && w.line == line && w.bits == bits &&
        w.len > 0) {
      text.assign(w.text, w.len);
      return true;
    }
  }
  return false;
}

void forget_reads() {
  g_last_read = nullptr;
  for (WrittenValue& w : g_written) w = WrittenValue{};
  g_written_next = 0;
}

InFile::~InFile() {
  close();
  if (g_last_read == this) g_last_read = nullptr;
}

InFile::InFile(InFile&& o) noexcept { *this = std::move(o); }

InFile& InFile::operator=(InFile&& o) noexcept {
  if (this != &o) {
    close();
    fp_ = std::exchange(o.fp_, nullptr);
    opening_ = std::exchange(o.opening_, 0);
    name_ = std::move(o.name_);
    line_ = std::move(o.line_);
    line_no_ = std::exchange(o.line_no_, 0);
    pushed_ = std::exchange(o.pushed_, false);
    buf_ = std::move(o.buf_);
    cap_ = std::exchange(o.cap_, 0);
    beg_ = std::exchange(o.beg_, 0);
    end_ = std::exchange(o.end_, 0);
    eof_ = std::exchange(o.eof_, false);
    after_cr_ = std::exchange(o.after_cr_, false);
    if (g_last_read == &o) g_last_read = this;
  }
  return *this;
}

bool InFile::open(const std::string& path) {
  close();
  // The name is kept even when the file cannot be opened, so the reader
  // that finds it closed can say which file is missing.
  name_ = path;
  forget_blank_line(path);
  // An input named like one of the run's output files would be truncated
  // when the outputs are opened (or already was): refused.
  if (is_run_output_name(path))
    fatal_input(path, 0, "input file",
                "this name is one of the run's output files; give the input a name of its own");
  if (const std::string* out = configured_output(path))
    fatal_input(path, 0, "input file",
                "this name is the output of " + *out +
                    ", which the run would overwrite; give the input a name of its own");
  // "rb": reading only, so a missing file is never created; the line ends
  // are handled here (CR LF and LF alike).
  std::FILE* fp = std::fopen(path.c_str(), "rb");
  if (!fp) return false;
  struct stat st;
  // Only a regular file: a directory reads as nothing, and a device or pipe
  // (a name such as /dev/zero) could deliver an endless line.
  if (fstat(fileno(fp), &st) != 0 || !S_ISREG(st.st_mode)) {
    std::fclose(fp);
    return false;
  }
  // Our own buffer does the buffering; stdio would only copy twice.
  std::setvbuf(fp, nullptr, _IONBF, 0);
  fp_ = fp;
  opening_ = ++g_openings;
  name_ = path;
  // An output named later must not have this name.
  note_input(path, "");
  // The buffer is never cleared: only bytes read into it are ever looked at.
  // One of the file's size (at least one byte) takes it in one read; a file
  // that grows while it is read is still read whole, a buffer load at a time.
  const auto file_size = static_cast<std::uintmax_t>(st.st_size > 0 ? st.st_size : 0);
  const std::size_t want =
      file_size < kReadBuffer ? std::max<std::size_t>(static_cast<std::size_t>(file_size), 1)
                              : kReadBuffer;
  buf_ = std::make_unique_for_overwrite<char[]>(want);
  cap_ = want;
  beg_ = end_ = 0;
  eof_ = false;
  line_.clear();
  line_no_ = 0;
  pushed_ = false;
  after_cr_ = false;
  skip_bom();
  return true;
}

void InFile::open_required(const std::string& path, std::string_view what) {
  if (!open(path)) {
    std::string detail = "the ";
    detail += what;
    detail += " cannot be opened (missing or unreadable)";
    // A file whose name an input gives is traced to the line that gives it.
    if (const std::string* origin = input_origin(path))
      detail += "; its name \"" + run_file_key(path) + "\" is given on " + *origin +
                ": name there a file the run directory holds";
    fatal_input(path, 0, what, detail);
  }
}

void InFile::close() {
  forget_value_texts(opening_);
  if (fp_) std::fclose(fp_);
  fp_ = nullptr;
  opening_ = 0;
  buf_.reset();
  cap_ = 0;
  beg_ = end_ = 0;
  eof_ = false;
  pushed_ = false;
  after_cr_ = false;
  line_no_ = 0;
}

// A UTF-8 byte-order mark written by some editors at the start of a file is
// not part of the first line.
void InFile::skip_bom() {
  if (!fill()) return;
  if (end_ - beg_ >= 3 && static_cast<unsigned char>(buf_[0]) == 0xEF &&
      static_cast<unsigned char>(buf_[1]) == 0xBB && static_cast<unsigned char>(buf_[2]) == 0xBF)
    beg_ = 3;
}

bool InFile::fill() {
  if (eof_ || !fp_) return false;
  // Keep nothing: the caller has already taken what it needed.
  beg_ = 0;
  end_ = std::fread(buf_.get(), 1, cap_, fp_);
  if (end_ == 0) {
    eof_ = true;
    return false;
  }
  return true;
}

// A line ends at LF, at CR LF or at a lone CR (files saved with the old
// Macintosh line ends); the line end is not part of the line.
bool InFile::read_raw() {
  if (!fp_) return false;
  // At the end of the file the last line read stays in hand (for push_back).
  if (beg_ == end_ && !fill()) return false;
  // The LF of a CR LF pair split across two buffer loads.
  if (after_cr_) {
    after_cr_ = false;
    if (buf_[beg_] == '\n') {
      ++beg_;
      if (beg_ == end_ && !fill()) return false;
    }
  }
  line_.clear();
  bool got = false;
  for (;;) {
    if (beg_ == end_ && !fill()) break;
    got = true;
    const char* start = buf_.get() + beg_;
    std::size_t avail = end_ - beg_;
    // The line ends at the first LF or CR: the first LF bounds the search
    // for a CR (the C library scans many bytes at a time).
    const auto* lf = static_cast<const char*>(std::memchr(start, '\n', avail));
    const std::size_t before_lf = lf ? static_cast<std::size_t>(lf - start) : avail;
    const auto* cr = static_cast<const char*>(std::memchr(start, '\r', before_lf));
    const std::size_t n = cr ? static_cast<std::size_t>(cr - start) : before_lf;
    if (n < avail) {
      if (line_.size() + n > kMaxLine) line_too_long(name_, line_no_ + 1);
      line_.append(start, n);
      beg_ += n + 1;
      if (start[n] == '\r') {
        if (beg_ < end_) {
          if (buf_[beg_] == '\n') ++beg_;
        } else {
          after_cr_ = true;
        }
      }
      return true;
    }
    if (line_.size() + avail > kMaxLine) line_too_long(name_, line_no_ + 1);
    line_.append(start, avail);
    beg_ = end_;
  }
  // Last line without a line end.
  return got;
}

bool InFile::next_line() {
  if (g_last_read != this) {
    if (!g_last_read) set_input_position_source(last_read_position);
    g_last_read = this;
  }
  if (pushed_) {
    pushed_ = false;
    ++line_no_;
    return true;
  }
  if (!read_raw()) return false;
  ++line_no_;
  return true;
}

bool InFile::next_line(std::string& line) {
  if (!next_line()) return false;
  line.assign(line_);
  return true;
}

void InFile::push_back() {
  if (pushed_ || line_no_ == 0) return;
  pushed_ = true;
  --line_no_;
}

bool InFile::skip(int n) {
  for (int k = 0; k < n; ++k)
    if (!next_line()) return false;
  return true;
}

void InFile::rewind() {
  if (!fp_) return;
  std::clearerr(fp_);
  std::fseek(fp_, 0, SEEK_SET);
  beg_ = end_ = 0;
  eof_ = false;
  pushed_ = false;
  after_cr_ = false;
  line_no_ = 0;
  line_.clear();
  skip_bom();
}

bool InFile::rewind_and_skip(int n) {
  rewind();
  return skip(n);
}

}  // namespace okav::io
