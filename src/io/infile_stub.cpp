// Temporary until the record layer lands.
#include "io/infile.hpp"
namespace okav::io {
InFile::~InFile() { close(); }
void InFile::close() { if (fp_) std::fclose(fp_); fp_ = nullptr; }
}  // namespace okav::io
