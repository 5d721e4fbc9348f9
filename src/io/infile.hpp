// Sequential text input, line by line.
//
// Opening never creates a file, and only a regular file opens.  A UTF-8
// byte-order mark at the start is skipped.  Lines are returned without the
// line end (LF, CR LF or a lone CR); a line longer than 16 MiB
// ends the run naming the file and the line.  One line can be pushed back so the
// next read returns it again; a file can be rewound and re-skipped (used
// between simulation passes to go back to just after a file's header).
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>
#include <string_view>

namespace okav::io {

class InFile {
 public:
  // Largest read buffer: a file up to this size is read in one piece into a
  // buffer of its size, a larger one in loads of this size.
  static constexpr std::size_t kReadBuffer = std::size_t{1} << 14;

  InFile() = default;
  ~InFile();
  InFile(const InFile&) = delete;
  InFile& operator=(const InFile&) = delete;
  InFile(InFile&& other) noexcept;
  InFile& operator=(InFile&& other) noexcept;

  // Opens `path` for reading; false when it is missing, unreadable or not a
  // regular file (a directory, a device, a pipe).
  bool open(const std::string& path);
  // Opens `path` or ends the run naming it and `what` (e.g. "basin parameter file").
  void open_required(const std::string& path, std::string_view what);
  bool is_open() const { return fp_ != nullptr; }
  void close();

  // Reads the next line into `line`; false at end of file.
  bool next_line(std::string& line);
  // Reads the next line into current(); false at end of file.
  bool next_line();
  // The last line read.
  const std::string& current() const { return line_; }
  // The next read returns the last line read again (one line of push-back).
  void push_back();
  // Skips n lines; false when the file ended first.
  bool skip(int n);
  // Back to the start of the file.
  void rewind();
  // Back to the start, then skip n lines (false when the file ended first).
  bool rewind_and_skip(int n);

  // Number of the last line read (1 = first line of the file; 0 before any).
  int line_number() const { return line_no_; }
  // Name of the file last opened (or last tried, when the open failed).
  const std::string& name() const { return name_; }
  // A number that no other opening of a file in the process shares, 0 while
  // closed: what a note about the values read from a file (their lines,
  // their texts) is kept under, so that a note never passes to a file opened
  // later in the same object or at the same address.  It moves with the
  // open file.
  std::uint64_t opening() const { return opening_; }

 private:
  std::FILE* fp_ = nullptr;
  std::uint64_t opening_ = 0;
  std::string name_;
  std::string line_;
  int line_no_ = 0;
  bool pushed_ = false;
  // Read buffer: bytes beg_..end_ of buf_ are not yet consumed.
  std::unique_ptr<char[]> buf_;
  std::size_t cap_ = 0;  // bytes of buf_
  std::size_t beg_ = 0;
  std::size_t end_ = 0;
  bool eof_ = false;
  bool after_cr_ = false;  // the last line ended with a CR at the end of the buffer
  bool fill();
  void skip_bom();
  bool read_raw();
};

// The file whose current line `text` lies in, when it is the file last
// read from; else nullptr.
const InFile* file_holding(std::string_view text);

// The texts of the last real values read from the files, so that a message
// about a value shows it as the user wrote it ("1e-9", "-0.0"), not as the
// program prints the number it became.  The readers of the record layer note
// every real they read (`note_value_text`); `value_as_written` finds the
// text of the value `v` read on `line` of `f` among the last ones, false when
// it is no longer known.  Closing a file forgets its values.
void note_value_text(const InFile* f, float v, std::string_view text);
bool value_as_written(const InFile& f, int line, float v, std::string& text);

// Forgets the file last read from and the texts of the values read, as at
// program start (the state reset between runs in one process).
void forget_reads();

}  // namespace okav::io
