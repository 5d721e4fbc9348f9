// A start-up line that says a command does not run as written.
#pragma once

namespace okav {

// On the screen among the start-up lines, and on standard error after
// "warning:", where a script that runs the program sees it; the run goes on
// and its exit status stays what it would be.
[[gnu::format(printf, 1, 2)]] void say_startup_warning(const char* format, ...);

}  // namespace okav
