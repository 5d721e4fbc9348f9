// Sequential output files: text written record by record, and unformatted
// sequential records for the binary copies of the main output files.
#pragma once

#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "io/format.hpp"

namespace okav::io {

// Checks that an output file name taken from an input file stays inside the
// run directory: an absolute name or one with a ".." component ends the run
// with a message naming `what`.  Returns the name with trailing blanks removed.
std::string run_dir_output_name(std::string_view name, std::string_view what);

class OutFile {
 public:
  OutFile() = default;
  ~OutFile();
  OutFile(const OutFile&) = delete;
  OutFile& operator=(const OutFile&) = delete;

  // Creates (or truncates) `path`; false when it cannot be created.  While
  // outputs are held (io/run_files.hpp) nothing is created yet: what is
  // written is kept until the held outputs are released.
  bool open(const std::string& path);
  // As open, ending the run with a message naming the file on failure.
  void open_required(const std::string& path);
  bool is_open() const { return fp_ != nullptr || held_; }
  void close();
  void flush();
  const std::string& name() const { return name_; }

  void write(std::string_view s);
  // Writes s and a line end.
  void write_line(std::string_view s);
  // Writes the records of a formatted write, each ended by a line end.
  template <class... T>
  void write_fmt(const Format& fmt, const T&... values) {
    buf_.clear();
    if constexpr (sizeof...(T) == 0) {
      format_items(buf_, fmt, nullptr, 0);
    } else {
      WriteItem it[] = {witem(values)...};
      format_items(buf_, fmt, it, static_cast<int>(sizeof...(T)));
    }
    write_line(buf_);
  }
  // The same with every F field kept in its columns (format_items_fitted).
  template <class... T>
  void write_fmt_fitted(const Format& fmt, const T&... values) {
    buf_.clear();
    WriteItem it[] = {witem(values)...};
    format_items_fitted(buf_, fmt, it, static_cast<int>(sizeof...(T)));
    write_line(buf_);
  }

 private:
  friend void create_held_output_files();
  friend void drop_held_output_files();
  std::FILE* fp_ = nullptr;
  std::string name_;
  std::string buf_;
  std::unique_ptr<char[]> iobuf_;  // stdio buffer
  bool held_ = false;               // opened while outputs are held
  std::string pending_;             // what was written while held
};

// Unformatted sequential file: each record is framed by its byte length as a
// 4-byte little-endian integer before and after the data.
class BinFile {
 public:
  BinFile() = default;
  ~BinFile();
  BinFile(const BinFile&) = delete;
  BinFile& operator=(const BinFile&) = delete;
  bool open(const std::string& path);
  void open_required(const std::string& path);
  bool is_open() const { return fp_ != nullptr || held_; }
  void close();

  // Building a record: add values, then end_record() writes it.
  void add(int v);
  void add(float v);
  void add(double v);
  void add(std::string_view text);
  void end_record();
  void write_record(const void* data, std::uint32_t bytes);

 private:
  friend void create_held_output_files();
  friend void drop_held_output_files();
  std::FILE* fp_ = nullptr;
  std::string name_;
  std::vector<unsigned char> rec_;
  std::unique_ptr<char[]> iobuf_;  // stdio buffer
  bool held_ = false;
  std::string pending_;
};

// Holding of the outputs while the run's inputs are read (see
// io/run_files.hpp, whose functions call these).
void hold_output_files();
void create_held_output_files();
void drop_held_output_files();
bool output_files_held();

}  // namespace okav::io
