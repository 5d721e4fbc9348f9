// Internal helpers of the record layer: decimal texts to numbers and the
// assignment of one value to a read item.  Not part of the public interface.
#pragma once

#include <string>
#include <string_view>

#include "io/listread.hpp"

namespace okav::io::detail {

// Reads an integer (optional sign, digits) from the whole of `s`; blanks are
// ignored when `skip_blanks`.  False for anything else or beyond 32 bits.
bool parse_int(std::string_view s, bool skip_blanks, int& out);

// Reads a real from the whole of `s`: optional sign, digits with an optional
// decimal point, optional exponent (E, D or Q with optional sign, or a sign
// alone).  Without a decimal point the last `implied_d` digits are decimals.
// Blanks are ignored when `skip_blanks`.  The result is the correctly rounded
// float or double of the decimal text; a value beyond the type's range is
// refused (false), one below it reads as zero.
bool parse_float(std::string_view s, bool skip_blanks, int implied_d, float& out);
bool parse_double(std::string_view s, bool skip_blanks, int implied_d, double& out);

// Why a numeric field's text is no number as written, or nullptr when it is
// not one of these mistakes: a decimal comma (a digit, a comma, a digit:
// "0,3" would read as 0 and pass its decimals on), and, in a fixed-column
// field (`fixed`), a blank between its characters ("5 10." would read as
// 510, the blank dropped: a value one column off).  Blanks before and after
// the number are the field's padding, and so are blanks after a leading
// sign ("+  1" is 1).  Free-format reads decide a comma by the line around
// it (listread.cpp): there a comma separates values.
const char* malformed_number(std::string_view s, bool fixed);

// A value that could not be read, as a message shows it: at most 40
// characters, control characters (a NUL, say) as '?'.
std::string shown_value(std::string_view s);

// Stores a text into a FixedText or String item (FixedText: truncated or
// padded with blanks to its length).
void assign_text(const ReadTarget& t, std::string_view s);

}  // namespace okav::io::detail
