// The files a run reads and the outputs its inputs name, so that no output
// is ever written over an input.
//
// Every input the run opens is noted by its name (InFile::open notes it; the
// names of inputs opened later, such as the measured-weather files named on
// file.cio, are noted by the reader that reads the name).  An output that an
// input names (the save and concentration files of the configuration) is
// noted when its name is read, and refused when the run reads a file of that
// name, has an output of that name already, or gives it to one of the run's
// fixed outputs; an input named like such an output is refused where its
// name is read.
//
// While the run's inputs are read, output files are held: opening one
// creates nothing, and what is written to it is kept until
// `release_outputs`, which creates every held file in the order it was
// opened.  A run refused at start-up thus leaves every file as it found it.
#pragma once

#include <string>
#include <string_view>

namespace okav::io {

// Forgets every name noted and every held output, and holds outputs from now
// on (the start of a run).
void begin_run_files();

// Creates every held output file and writes what it holds; outputs opened
// afterwards are created at once.  A file that cannot be created ends the
// run naming it.
void release_outputs();

// True while outputs are held.
bool outputs_held();

// Forgets every name noted and drops every held output without creating it
// (between test cases; the state reset calls it).
void forget_run_files();

// The name as a file is opened under it: trailing blanks and any leading
// "./" removed.
std::string run_file_key(std::string_view name);

// Notes that the run reads the file `name`; `origin` says where it is named
// ("file.cio line 26, precipitation file name"), empty for a file noted on
// opening.  The first origin noted for a name is kept.
void note_input(std::string_view name, std::string_view origin);

// Where the input `name` is named, as noted by `note_input`, or nullptr
// when no reader noted where (a file noted on opening only).
const std::string* input_origin(std::string_view name);

// The origin of the configured output named `name` ("line 30 of fig.fig,
// save file 2"), or nullptr when no output has that name.
const std::string* configured_output(std::string_view name);

// Ends the run when the input `name`, read as `item` on `line` of `file`, has
// the name of one of the run's fixed outputs or of an output the inputs
// name.  A blank name passes (no file).
void refuse_output_as_input(std::string_view file, int line, std::string_view item,
                            std::string_view name);

// The extension of `name` (".rte") when it is that of one of the input kinds
// of a watershed, else empty.
std::string_view input_kind_extension(std::string_view name);

// Notes the output `name`, read as `item` on `line` of `file`; `slot`
// identifies the file object that will write it (a save file named again
// for the same slot replaces the earlier name).  Ends the run when the run
// reads a file of that name, when it is one of the run's fixed outputs, or
// when another output slot has it, or when it carries the extension of an
// input kind.
void note_configured_output(std::string_view file, int line, std::string_view item,
                            std::string_view name, const void* slot);

}  // namespace okav::io
